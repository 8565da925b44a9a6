/*
 * Builds the handler tree of a founding document over its XML DOM. TLétesítőOkirat::Build binds or
 * creates the root element, settles the document type and makes one mandatory type element, whose
 * CreateChildNodes makes the chapters. Types() supplies the type element's name and message, M()
 * the message of a mandatory chapter. The order of the chapter calls is the order of the elements
 * in the XML, because each call takes the next child position and moves it on. Person and firm
 * handlers reach the root's two lists through FindLOPersonRegistry, while FindLétesítőOkirat leads
 * from a handler back to the root.
 */
#include "founding/model/letesitookirat.h"

#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/kydocument.h"
#include "framework/registryschema.h"
#include "framework/xmlcleaner.h"

using namespace Qt::Literals::StringLiterals;

namespace founding {

namespace {

// The namespace and the schema location are both built from this one path, so moving to another
// schema version here changes the two together.
const QString &SchemaPath()
{
    static const QString path = u"/schema/szerzodes_minta/szerzodes_minta-20250301"_s;
    return path;
}

// The message of a chapter created mandatory.
QString M(const QString &element)
{
    // The keys are element names as the XML spells them, not field names: the field TörzsTőke is
    // looked up as "Törzstőke" and Taggyűlés as "TagGyűlés".
    static const QHash<QString, QString> messages = {
        {u"ÁltalánosAdatok"_s, u"Az általános adatok kitöltése kötelező."_s},
        {u"TevékenységiKörök"_s, u"A tevékenységi körök megadása kötelező."_s},
        {u"Főtevékenység"_s, u"A főtevékenység megadása kötelező."_s},
        {u"MűködésIdőtartama"_s, u"A működés időtartamának megadása kötelező."_s},
        {u"Törzstőke"_s, u"A társaság törzstőkéjének megadása kötelező."_s},
        {u"Vagyon"_s, u"A társaság vagyonának megadása kötelező."_s},
        {u"AlapTőke"_s, u"A társaság alaptőkéjének megadása kötelező."_s},
        {u"Tőke"_s, u"A társaság tőkéjének megadása kötelező."_s},
        {u"Részvény"_s, u"A kibocsátott részvények megadása kötelező."_s},
        {u"ÜzletrészÁtruházás"_s,
         u"Az üzletrészek átruházásának, felosztásának meghatározása kötelező."_s},
        {u"RészvényÁtruházás"_s, u"A részvényátruházás meghatározása kötelező."_s},
        {u"NyereségFelosztás"_s, u"A nyereségfelosztás megadása kötelező."_s},
        {u"TagokGyűlése"_s, u"A társasági tagok gyűlésének meghatározása kötelező."_s},
        {u"TagGyűlés"_s, u"A társaság taggyűlésének meghatározása kötelező."_s},
        {u"Közgyűlés"_s, u"A társaság közgyűlésének meghatározása kötelező."_s},
        {u"ÜgyvezetésKépviselet"_s, u"Az ügyvezetés és képviselet megadása kötelező."_s},
        {u"KözleményHelye"_s, u"A közlemény helyének megadása kötelező."_s},
        {u"Kelt"_s, u"A dokumentum keltezése kötelező."_s},
        {u"Beltagok"_s, u"A beltagok adatainak megadása kötelező."_s},
        {u"Kültagok"_s, u"A kültagok adatainak megadása kötelező."_s},
        {u"Tagok"_s, u"A tagok adatainak megadása kötelező."_s},
        {u"Részvényesek"_s, u"A részvényesek adatainak megadása kötelező."_s},
        {u"Részvényes"_s, u"A részvényes adatainak megadása kötelező."_s},
        {u"Alapító"_s, u"Az alapító adatainak megadása kötelező."_s},
        {u"Tag"_s, u"A tag adatainak megadása kötelező."_s},
    };
    // An element that has no entry gives an empty string, which MakeMandatory turns into the
    // default message. A new LO_M chapter therefore works without a row here, but with the general
    // wording.
    return messages.value(element);
}

// One row for a document type: the element that stands for it under the root, and the message of
// that element when it is missing or empty.
struct TypeInfo
{
    TLOType Type;
    QString Element;
    QString Message;
};

// TLétesítőOkirat::Build picks a row by position, as the type's numeric value less one, so the
// rows must keep the order of the TLOType values, beginning with value 1. A row out of place would
// give a document the element name of another type. LOTypeElementName searches by Type and does
// not depend on the order.
const std::array<TypeInfo, 9> &Types()
{
    static const std::array<TypeInfo, 9> types = {{
        {tlotBtTársaságiSzerződés, u"BtTársaságiSzerződés"_s, u"A társasági szerződés üres."_s},
        {tlotKftTársaságiSzerződés, u"KftTársaságiSzerződés"_s, u"A társasági szerződés üres."_s},
        {tlotEgyszemélyesKftAlapítóOkirat, u"ESzKftAlapítóOkirat"_s, u"Az alapító okirat üres."_s},
        {tlotZrtAlapszabály, u"ZrtAlapszabály"_s, u"Az alapszabály üres."_s},
        {tlotEgyszemélyesZrtAlapszabály, u"EszZrtAlapszabály"_s, u"Az alapszabály üres."_s},
        {tlotKKTTársaságiSzerződés, u"KKTTársaságiSzerződés"_s, u"A társasági szerződés üres."_s},
        {tlotEgyéniCégAlapítóOkirat, u"EgyéniCégAlapítóOkirat"_s, u"Az alapító okirat üres."_s},
        {tlotVégrehajtóiIrodaAlapítóOkirat, u"VégrehajtóiIrodaAlapítóOkirat"_s,
         u"Az alapító okirat üres."_s},
        {tlotEszVégrehajtóiIrodaAlapítóOkirat, u"EszVégrehajtóiIrodaAlapítóOkirat"_s,
         u"Az alapító okirat üres."_s},
    }};
    return types;
}

} // namespace

// The namespace is an identifier with the http scheme and a closing '#'. It has to match the files
// character by character, so it must not be aligned with the https form in LOSchemaLocation.
QString LONamespace()
{
    return u"http://"_s + QString::fromUtf16(RegistrySchemaHost) + SchemaPath() + u'#';
}

QString LOSchemaLocation()
{
    return u"https://"_s + QString::fromUtf16(RegistrySchemaHost) + SchemaPath() + u".xsd"_s;
}

QString LORootElementName()
{
    return u"LétesítőOkirat"_s;
}

// tlotUnknown has no row, so the loop runs out and the result is an empty string.
QString LOTypeElementName(TLOType type)
{
    for (const TypeInfo &info : Types())
        if (info.Type == type)
            return info.Element;
    return {};
}

// Chapters are made through these, so that each line reads like the schema's table.
#define LO_M(Class, element) MandatoryChild<Class>(u##element##_s, M(u##element##_s))
// An optional chapter gets its handler and element just as a mandatory one does; it only goes
// without the mandatory flag and message. The element is passed as a plain literal, and the
// pasting makes u"Kelt"_s out of "Kelt".
#define LO_O(Class, element) Child<Class>(u##element##_s)

// Each type calls this last, with *this, so that Type is deduced as the concrete class and the
// closing chapters follow its own. The template is defined in this source file, so only code here
// can instantiate it.
template<class Type>
void TLODocumentType::CreateClosingChapters(Type &type)
{
    FelügyelőBizottság = LO_O(TFelügyelőBizottság, "FelügyelőBizottság");
    Könyvvizsgáló = LO_O(TKönyvvizsgáló, "Könyvvizsgáló");
    // The test is made at compile time on the fields of the concrete type. Six types declare
    // KözleményHelye and get the chapter between Könyvvizsgáló and Kelt. For the other three the
    // branch is dropped, and such an element in their file is then refused as an unknown child.
    if constexpr (requires { type.KözleményHelye; })
        type.KözleményHelye = LO_M(TKözleményHelye, "KözleményHelye");
    Kelt = LO_M(TKelt, "Kelt");
    Ellenjegyzés = LO_O(TLOParentedNodeHandler, "Ellenjegyzés");
}

void TNyomtatványkitöltőAdatok::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    CégMegnevezése = LO_O(TCJSzovegCJSzöveg, "CégMegnevezése");
    AlkalmazásNeve = LO_O(TCJSzovegCJSzöveg, "AlkalmazásNeve");
    AlkalmazásVerziója = LO_O(TCJSzovegCJSzöveg, "AlkalmazásVerziója");
    XmlGenerálásIdőpontja = LO_O(TLOParentedNodeHandler, "XmlGenerálásIdőpontja");
    // SetMustKeep is set on each child as well as on the block itself, which the root marks in its
    // Build. The casts give the braced list a single element type; with two different handler
    // classes it could not be deduced.
    for (TkyNodeHandler *h : {static_cast<TkyNodeHandler *>(CégMegnevezése),
                              static_cast<TkyNodeHandler *>(AlkalmazásNeve),
                              static_cast<TkyNodeHandler *>(AlkalmazásVerziója),
                              static_cast<TkyNodeHandler *>(XmlGenerálásIdőpontja)})
        h->SetMustKeep(true);
}

// ÜgyvezetésKépviselet is optional here and in TKKTTársaságiSzerződés, so the message that M()
// holds for it is not used. These two types also place EgyüttesKépviselet before Cégvezetők, while
// the other types that have both place it after.
void TBtTársaságiSzerződés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    ÁltalánosAdatok = LO_M(TÁltalánosAdatok, "ÁltalánosAdatok");
    // Beltagok and Kültagok are built by the same class; only the element name and the message
    // tell them apart.
    Beltagok = LO_M(TBTTagok, "Beltagok");
    Kültagok = LO_M(TBTTagok, "Kültagok");
    TevékenységiKörök = LO_M(TTevékenységiKörök, "TevékenységiKörök");
    MűködésIdőtartama = LO_M(TMűködésIdőtartama, "MűködésIdőtartama");
    Vagyon = LO_M(TVagyon, "Vagyon");
    Pótbefizetés = LO_O(TPótbefizetés, "Pótbefizetés");
    TagokGyűlése = LO_M(TTagokGyűlése, "TagokGyűlése");
    ÜgyvezetésKépviselet = LO_O(TMegbízatás, "ÜgyvezetésKépviselet");
    EgyüttesKépviselet = LO_O(TKépviselet, "EgyüttesKépviselet");
    Cégvezetők = LO_O(TCégvezetők, "Cégvezetők");
    CreateClosingChapters(*this);
}

// The calls follow the schema's order and must not be sorted to match another type: an element
// found further on in a loaded file is moved to the position of its call.
void TKftTársaságiSzerződés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    ÁltalánosAdatok = LO_M(TÁltalánosAdatok, "ÁltalánosAdatok");
    Tagok = LO_M(TKFTTagok, "Tagok");
    TevékenységiKörök = LO_M(TTevékenységiKörök, "TevékenységiKörök");
    MűködésIdőtartama = LO_M(TMűködésIdőtartama, "MűködésIdőtartama");
    TörzsTőke = LO_M(TTörzsTőke, "Törzstőke");
    Pótbefizetés = LO_O(TPótbefizetés, "Pótbefizetés");
    KözösÜzletrész = LO_O(TKözösÜzletrész, "KözösÜzletrész");
    ÜzletrészÁtruházás = LO_M(TÜzletrészÁtruházás, "ÜzletrészÁtruházás");
    NyereségFelosztás = LO_M(TNyereségFelosztás, "NyereségFelosztás");
    Taggyűlés = LO_M(TTaggyűlés, "TagGyűlés");
    ÜgyvezetésKépviselet = LO_M(TKFTÜgyvezetés, "ÜgyvezetésKépviselet");
    Cégvezetők = LO_O(TCégvezetőkKépviseletiJogMegadható, "Cégvezetők");
    EgyüttesKépviselet = LO_O(TKépviselet, "EgyüttesKépviselet");
    CreateClosingChapters(*this);
}

// Uses the same M() messages as TKftTársaságiSzerződés for the chapters they share, even where the
// class differs, as with NyereségFelosztás, because the message depends on the element name alone.
void TEgyszemélyesKftAlapítóOkirat::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    ÁltalánosAdatok = LO_M(TÁltalánosAdatok, "ÁltalánosAdatok");
    Alapító = LO_M(TEKFTTag, "Alapító");
    TevékenységiKörök = LO_M(TTevékenységiKörök, "TevékenységiKörök");
    MűködésIdőtartama = LO_M(TMűködésIdőtartama, "MűködésIdőtartama");
    TörzsTőke = LO_M(TTörzsTőke, "Törzstőke");
    NyereségFelosztás = LO_M(TEgyszemélyesNyereségFelosztás, "NyereségFelosztás");
    ÜgyvezetésKépviselet = LO_M(TKFTÜgyvezetés, "ÜgyvezetésKépviselet");
    Cégvezetők = LO_O(TCégvezetőkKépviseletiJogMegadható, "Cégvezetők");
    EgyüttesKépviselet = LO_O(TKépviselet, "EgyüttesKépviselet");
    CreateClosingChapters(*this);
}

// Pótbefizetés comes after both AlapTőke and Részvény here, whereas in the Kft type it follows
// directly after the capital chapter.
void TZrtAlapszabály::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    ÁltalánosAdatok = LO_M(TÁltalánosAdatok, "ÁltalánosAdatok");
    Részvényesek = LO_M(TZRTTagok, "Részvényesek");
    TevékenységiKörök = LO_M(TTevékenységiKörök, "TevékenységiKörök");
    MűködésIdőtartama = LO_M(TMűködésIdőtartama, "MűködésIdőtartama");
    AlapTőke = LO_M(TAlapTőke, "AlapTőke");
    Részvény = LO_M(TRészvény, "Részvény");
    Pótbefizetés = LO_O(TPótbefizetés, "Pótbefizetés");
    RészvényÁtruházás = LO_M(TRészvényÁtruházás, "RészvényÁtruházás");
    NyereségFelosztás = LO_M(TNyereségFelosztás, "NyereségFelosztás");
    Közgyűlés = LO_M(TKözgyűlés, "Közgyűlés");
    ÜgyvezetésKépviselet = LO_M(TZRTÜgyvezetés, "ÜgyvezetésKépviselet");
    Cégvezetők = LO_O(TCégvezetőkKépviseletiJogMegadható, "Cégvezetők");
    EgyüttesKépviselet = LO_O(TKépviselet, "EgyüttesKépviselet");
    CreateClosingChapters(*this);
}

// The element is "Részvényes" in this type and "Részvényesek" in TZrtAlapszabály. Each has its own
// message, and exchanging them would leave the file's own element unread.
void TEgyszemélyesZrtAlapszabály::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    ÁltalánosAdatok = LO_M(TÁltalánosAdatok, "ÁltalánosAdatok");
    Részvényes = LO_M(TEZRTTag, "Részvényes");
    TevékenységiKörök = LO_M(TTevékenységiKörök, "TevékenységiKörök");
    MűködésIdőtartama = LO_M(TMűködésIdőtartama, "MűködésIdőtartama");
    AlapTőke = LO_M(TEZRTAlapTőke, "AlapTőke");
    Részvény = LO_M(TEZRTRészvény, "Részvény");
    NyereségFelosztás = LO_M(TEgyszemélyesNyereségFelosztás, "NyereségFelosztás");
    ÜgyvezetésKépviselet = LO_M(TZRTÜgyvezetés, "ÜgyvezetésKépviselet");
    Cégvezetők = LO_O(TCégvezetőkKépviseletiJogMegadható, "Cégvezetők");
    EgyüttesKépviselet = LO_O(TKépviselet, "EgyüttesKépviselet");
    CreateClosingChapters(*this);
}

// Apart from the member chapter, the sequence is that of TBtTársaságiSzerződés, so a change in the
// schema's shared part has to be made in both.
void TKKTTársaságiSzerződés::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    ÁltalánosAdatok = LO_M(TÁltalánosAdatok, "ÁltalánosAdatok");
    Tagok = LO_M(TKKTTagok, "Tagok");
    TevékenységiKörök = LO_M(TTevékenységiKörök, "TevékenységiKörök");
    MűködésIdőtartama = LO_M(TMűködésIdőtartama, "MűködésIdőtartama");
    Vagyon = LO_M(TVagyon, "Vagyon");
    Pótbefizetés = LO_O(TPótbefizetés, "Pótbefizetés");
    TagokGyűlése = LO_M(TTagokGyűlése, "TagokGyűlése");
    ÜgyvezetésKépviselet = LO_O(TMegbízatás, "ÜgyvezetésKépviselet");
    EgyüttesKépviselet = LO_O(TKépviselet, "EgyüttesKépviselet");
    Cégvezetők = LO_O(TCégvezetők, "Cégvezetők");
    CreateClosingChapters(*this);
}

// ÜgyvezetésKépviselet is mandatory here although Cégvezetők and EgyüttesKépviselet after it are
// optional.
void TEgyéniCégAlapítóOkirat::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    ÁltalánosAdatok = LO_M(TÁltalánosAdatok, "ÁltalánosAdatok");
    Tag = LO_M(TECTag, "Tag");
    TevékenységiKörök = LO_M(TTevékenységiKörök, "TevékenységiKörök");
    MűködésIdőtartama = LO_M(TMűködésIdőtartama, "MűködésIdőtartama");
    Tőke = LO_M(TECTőke, "Tőke");
    NyereségFelosztás = LO_M(TECNyereségFelosztás, "NyereségFelosztás");
    ÜgyvezetésKépviselet = LO_M(TECÜgyvezetés, "ÜgyvezetésKépviselet");
    Cégvezetők = LO_O(TCégvezetők, "Cégvezetők");
    EgyüttesKépviselet = LO_O(TKépviselet, "EgyüttesKépviselet");
    CreateClosingChapters(*this);
}

// Főtevékenység takes a single TTevékenység directly, so there is no list around it as there is
// with TevékenységiKörök.
void TVégrehajtóiIrodaAlapítóOkirat::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    ÁltalánosAdatok = LO_M(TVHIÁltalánosAdatok, "ÁltalánosAdatok");
    Tagok = LO_M(TVHITagok, "Tagok");
    Főtevékenység = LO_M(TTevékenység, "Főtevékenység");
    TörzsTőke = LO_M(TTörzsTőke, "Törzstőke");
    Pótbefizetés = LO_O(TPótbefizetés, "Pótbefizetés");
    KözösÜzletrész = LO_O(TKözösÜzletrész, "KözösÜzletrész");
    ÜzletrészÁtruházás = LO_M(TÜzletrészÁtruházás, "ÜzletrészÁtruházás");
    NyereségFelosztás = LO_M(TNyereségFelosztás, "NyereségFelosztás");
    TagGyűlés = LO_M(TVHITaggyűlés, "TagGyűlés");
    ÜgyvezetésKépviselet = LO_M(TVHIÜgyvezetés, "ÜgyvezetésKépviselet");
    Cégvezetők = LO_O(TCégvezetők, "Cégvezetők");
    EgyüttesKépviselet = LO_O(TKépviselet, "EgyüttesKépviselet");
    CreateClosingChapters(*this);
}

// After Cégvezetők the closing chapters follow at once, so an EgyüttesKépviselet element in such a
// file is refused as an unknown child.
void TEszVégrehajtóiIrodaAlapítóOkirat::CreateChildNodes()
{
    TLOParentedNodeHandler::CreateChildNodes();
    ÁltalánosAdatok = LO_M(TVHIÁltalánosAdatok, "ÁltalánosAdatok");
    Alapító = LO_M(TEVHITag, "Alapító");
    Főtevékenység = LO_M(TTevékenység, "Főtevékenység");
    TörzsTőke = LO_M(TTörzsTőke, "Törzstőke");
    NyereségFelosztás = LO_M(TEgyszemélyesNyereségFelosztás, "NyereségFelosztás");
    ÜgyvezetésKépviselet = LO_M(TeVHIÜgyvezetés, "ÜgyvezetésKépviselet");
    Cégvezetők = LO_O(TCégvezetők, "Cégvezetők");
    CreateClosingChapters(*this);
}

#undef LO_M
#undef LO_O

// ---- the root -----------------------------------------------------------------------------------

TLétesítőOkirat::TLétesítőOkirat(TkyDocument *document, TLOType documentType)
    : FDocument(document)
    , FLOType(documentType)
    , FTermészetesSzemélyekNHList(std::make_unique<TNodeHandlerList>(document))
    , FNemTermészetesSzemélyekNHList(std::make_unique<TNodeHandlerList>(document))
{}

// Destroying the two unique_ptr lists needs the complete type of TNodeHandlerList wherever this
// destructor is defined.
TLétesítőOkirat::~TLétesítőOkirat() = default;

// Reached through ILOPersonRegistry, so a person handler needs no knowledge of this class. The
// list follows the order in which the handlers add themselves.
void TLétesítőOkirat::AddNaturalPerson(TkyNodeHandler *handler)
{
    FTermészetesSzemélyekNHList->append(handler);
}

void TLétesítőOkirat::AddFirm(TkyNodeHandler *handler)
{
    FNemTermészetesSzemélyekNHList->append(handler);
}

// Works in two modes. A DOM with a root element is bound, and the type read from it replaces the
// one given to the constructor; an empty DOM gets a new root for the constructor's type. From
// there on both modes share the same code, since the child handlers bind an element that exists
// and create one that does not.
void TLétesítőOkirat::Build()
{
    TkyNodeHandler::Build();
    xml::Document &dom = *FDocument->XMLDocument();
    xml::Node root = dom.documentElement();
    if (root) {
        // Only the local name is compared, so a loaded file may use another prefix than the lo:
        // that new documents get.
        if (root.localName() != LORootElementName())
            RaiseInvalidXMLElement(root.localName());
        FLOType = GetLOType(dom);
    } else {
        // Thrown before an element is created, so the DOM is still empty when the call fails.
        if (FLOType == tlotUnknown)
            throw Exception(u"Hibás dokumentum típus."_s);
        root = dom.createElement(u"lo:"_s + LORootElementName(), LONamespace());
        dom.documentNode().appendChild(root);
        // The xsi prefix is declared first because the name of the next attribute uses it. The
        // value of that attribute is a pair, the namespace and the schema file, separated by a
        // space.
        root.declareNamespace(u"xsi"_s, XMLSchemaInstanceNamespace());
        root.setAttribute(u"xsi:schemaLocation"_s, LONamespace() + u' ' + LOSchemaLocation());
    }
    // The children made below name this handler as their parent, so it is tied to its element
    // first.
    FDocument->RegisterNode(root, this);
    SetMandatory(true);

    // Counts the root's child nodes as they are bound. In a new document the form-filler block
    // takes position 0 and the type element position 1, so the final check starts at 2.
    int position = 0;
    NyomtatványkitöltőAdatok = TLOParentedNodeHandler::Create<TNyomtatványkitöltőAdatok>(
        this, u"NyomtatványkitöltőAdatok"_s, position);
    NyomtatványkitöltőAdatok->SetMustKeep(true);
    // T is deduced from the field passed in, so the field's declared class decides which handler
    // is made. Value 1 takes row 0 of Types() and value 9 row 8. tlotUnknown does not come here,
    // which keeps the subtraction from running below the first row.
    auto make = [this, &position]<class T>(T *&field) {
        const TypeInfo &info = Types()[size_t(FLOType) - 1];
        field = TLOParentedNodeHandler::CreateAsMandatory<T>(this, info.Element, position,
                                                             info.Message);
        FTypeElement = field;
    };
    // A new document type needs a case here, a row in Types() and a field in the root. For
    // tlotUnknown no type element is made and FTypeElement stays null.
    switch (FLOType) {
    case tlotUnknown:
        break;
    case tlotBtTársaságiSzerződés:
        make(BtTársaságiSzerződés);
        break;
    case tlotKftTársaságiSzerződés:
        make(KftTársaságiSzerződés);
        break;
    case tlotEgyszemélyesKftAlapítóOkirat:
        make(ESzKftAlapítóOkirat);
        break;
    case tlotZrtAlapszabály:
        make(ZrtAlapszabály);
        break;
    case tlotEgyszemélyesZrtAlapszabály:
        make(EgyszemélyesZrtAlapszabály);
        break;
    case tlotKKTTársaságiSzerződés:
        make(KKTTársaságiSzerződés);
        break;
    case tlotEgyéniCégAlapítóOkirat:
        make(EgyéniCégAlapítóOkirat);
        break;
    case tlotVégrehajtóiIrodaAlapítóOkirat:
        make(VégrehajtóiIrodaAlapítóOkirat);
        break;
    case tlotEszVégrehajtóiIrodaAlapítóOkirat:
        make(EszVégrehajtóiIrodaAlapítóOkirat);
        break;
    }
    // Whatever stands after the type element is refused, a second type element for instance.
    CheckNoUnreadChildNode(root, position);
}

// The search starts with the handler itself, so the root finds itself and a null handler gives
// null. The const_cast is needed because the walk goes over const pointers while callers get a
// root they can change.
TLétesítőOkirat *FindLétesítőOkirat(const TkyNodeHandler *handler)
{
    for (const TkyNodeHandler *h = handler; h; h = h->ParentNode())
        if (auto *root = dynamic_cast<const TLétesítőOkirat *>(h))
            return const_cast<TLétesítőOkirat *>(root);
    return nullptr;
}

} // namespace founding
