/*
 * Builds the procedure data element in two passes. The base pass creates the three common
 * children, and each kind then puts its own children into the gaps between them. Positions are
 * therefore read back from the XML nodes, since every insertion shifts the nodes after it.
 */
#include "request/model/eljarasadatai.h"

#include "request/model/cegjegyzekszam2.h"
#include "request/model/handlerrules.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

void TEljárásAdataiBase::Build()
{
    TkyParentedNodeHandler::Build();
    int position = 0;
    NévfoglalásiHatározat =
        Construct<TCégbíróságiHatározatSzáma>(this, u"NévfoglalásiHatározat"_s, position);
    ÁtalakulásNapja = CreateYesNo(this, u"ÁtalakulásNapja"_s, position);
    OnlineEljárás = CreateYesNo(this, u"OnlineEljárás"_s, position);
}

void TEljárásAdataiBejegyzés::Build()
{
    TEljárásAdataiBase::Build();
    // The base Build must have run, as it sets the children used here as anchors. If they stand at
    // 0, 1 and 2, the two new children take 1 and 2, OnlineEljárás moves to 4, and the check for
    // unknown elements starts at 5.
    int position = NévfoglalásiHatározat->IndexOfXMLNode() + 1;
    Szerződésminta = CreateYesNo(this, u"Szerződésminta"_s, position);
    Cégjegyzékszám = Construct<TCégjegyzékszám2>(this, u"Cégjegyzékszám"_s, position);
    CheckNoUnreadChildNode(XMLNode(), OnlineEljárás->IndexOfXMLNode() + 1);
}

void TEljárásAdataiVáltozás::Build()
{
    TEljárásAdataiBase::Build();
    int position = NévfoglalásiHatározat->IndexOfXMLNode() + 1;
    IsmételtBenyújtás = CreateYesNo(this, u"IsmételtBenyújtás"_s, position);
    // Read only after IsmételtBenyújtás is in place: its insertion moves ÁtalakulásNapja from 1 to
    // 2, so the next four children start at 3.
    position = ÁtalakulásNapja->IndexOfXMLNode() + 1;
    RtTőzsdeiBevezetésCsakTőkeemelés =
        CreateYesNo(this, u"RtTőzsdeiBevezetésCsakTőkeemelés"_s, position);
    KftJegyzettTőke = CreateYesNo(this, u"KftJegyzettTőke"_s, position);
    RtTőzsdeiBevezetés = CreateYesNo(this, u"RtTőzsdeiBevezetés"_s, position);
    RtTőzsdeiBevezetésIgazolása = CreateYesNo(this, u"RtTőzsdeiBevezetésIgazolása"_s, position);
    CheckNoUnreadChildNode(XMLNode(), OnlineEljárás->IndexOfXMLNode() + 1);
}

} // namespace request
