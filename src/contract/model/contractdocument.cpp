#include "contract/model/contractdocument.h"

#include "contract/model/szerzodesminta.h"

#include "framework/boundmessages.h"
#include "framework/exception.h"
#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/kyparentednodehandler.h"
#include "framework/safefile.h"
#include "framework/usermessages.h"
#include "framework/valuelimits.h"
#include "framework/verstring.h"
#include "framework/visualdoccommon.h"
#include "upgrade/szmupgrade.h"
#include "upgrade/upgradedoccommon.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <typeinfo>

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

// A value (a text, a date, a plain element of the template) holds text, comments and processing
// instructions. An element inside it is unread: the next save would lose it, with the text
// around it. So such a file is damaged, as every element class of the template refuses a child
// it does not know ("Hibás XML elem"), and as a request or a founding document is.
bool isValueHandler(const TkyNodeHandler *handler)
{
    return dynamic_cast<const TkyParentedInputNH *>(handler) ||
           (handler && typeid(*handler) == typeid(TkyParentedNodeHandler));
}

void checkNoElementInsideValues(const TkyDocument &document, const xml::Node &element)
{
    const bool value = isValueHandler(document.GetHandler(element));
    for (xml::Node child = element.firstChild(); child; child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        if (value && !document.GetHandler(child))
            RaiseInvalidXMLElement(child.localName());
        checkNoElementInsideValues(document, child);
    }
}

bool storesCountersignatureInBase64(TkySZMType form)
{
    return form == kySZMKft || form == kySZM1szKft;
}

} // namespace

// A template built off to the side, which replaces the open one only when it stands.
struct TContractDocument::Loaded
{
    std::unique_ptr<TkyDocument> document;
    QString fileName;
    QStringList history;
    xml::Node fileInfoNode;
    TSzerződésminta *root = nullptr; // owned by the document
};

TContractDocument::TContractDocument()
    : UpgradeDocument(&UpgradeSZMDocument)
{}

TContractDocument::~TContractDocument()
{
    ClearDocument();
}

void TContractDocument::Install(Loaded &loaded)
{
    InstallDocument(std::move(loaded.document), loaded.fileName, loaded.history,
                    loaded.fileInfoNode);
    FSzerződésminta = loaded.root;
    WatchDocumentChanges();
    // Reading the root's state renumbers the lists (and moves the further shares behind the
    // fixed ones), so it runs before the saved state is taken.
    DocumentNodeTextChanged();
}

TkyNodeHandler *TContractDocument::RootHandler() const
{
    return FSzerződésminta;
}

// ---- new ----------------------------------------------------------------------------------------

void TContractDocument::NewEmptyDocument(TkySZMType form)
{
    Loaded loaded;
    loaded.document = std::make_unique<TkyDocument>(std::make_shared<xml::Document>());
    PrepareXMLDocument(*loaded.document->XMLDocument());
    loaded.root = NewSzerződésmintaModel(*loaded.document, GetSZMTypeText(form));
    if (storesCountersignatureInBase64(form))
        loaded.root->ÁltalánosAdatok->ZáróRendelkezések->Ellenjegyezte->SetBase64EncodeText(true);
    loaded.document->SetTitle(u"Új szerződésminta"_s);
    loaded.fileInfoNode = FindOrCreateFileInfoNode(*loaded.document->XMLDocument());
    if (OnModelCreated)
        OnModelCreated(form, loaded.root);
    Install(loaded);
    StoreCurrentXML();
}

// ---- opening ------------------------------------------------------------------------------------

TDocumentKind TContractDocument::OpenedKind() const
{
    return dkSzerződésminta;
}

namespace {

// A template's list as the lawyer knows it from the editor's chapters and frames, told by its
// element's name, or for a list of the common kinds ("Felsorolás", "Tagok") by its owner's. A
// list the table does not know is still a list past the bound: it is told so without a name of
// the file's.
QString knownTemplateListCaption(const QString &listName, const QString &ownerName)
{
    static const QHash<QString, QString> byList{
        {u"CégIdegenNeveÉsRövidNeve"_s, u"A társaság idegen nyelvű cégneve"_s},
        {u"CégSzékhelye"_s, u"A társaság székhelye"_s},
        {u"CégTelephelye"_s, u"A társaság telephelye(i)"_s},
        {u"CégFióktelepe"_s, u"A társaság fióktelepe(i)"_s},
        {u"MűködésBefejezése"_s, u"A társaság működésének időtartama"_s},
        {u"TagokTörzsbetétje"_s, u"Az egyes tagok vagyoni hozzájárulása"_s},
        {u"NemPénzbeliHozzájárulás"_s, u"A nem pénzbeli vagyoni hozzájárulás"_s},
        {u"KözkeresetiTársaságTagjai"_s, u"A társaság tagjai"_s},
        {u"BetétiTársaságBeltagja"_s, u"A társaság beltagja(i)"_s},
        {u"BetétiTársaságKültagja"_s, u"A társaság kültagja(i)"_s},
        {u"KftTagokAdatai"_s, u"A társaság tagjai"_s},
        {u"RészvényesekAdatai"_s, u"A társaság alapítói (részvényesei)"_s},
        {u"TársaságÜgyvezetője"_s, u"Az ügyvezetés és képviselet"_s},
        {u"IdőbeliKorlátozásNélkülJogosultak"_s, u"Az időbeli korlátozás nélkül jogosult tagok"_s},
        {u"HatározottIdeigJogosultak"_s, u"A határozott ideig jogosult tagok"_s},
        {u"KinevezettMunkavállaló"_s, u"Cégvezetőnek kinevezett munkavállaló(k)"_s},
        {u"Önálló"_s, u"Az önálló cégjegyzésre jogosultak"_s},
        {u"Együttes"_s, u"Az együttes cégjegyzési joggal rendelkezők"_s},
        {u"EgyüttJegyzők"_s, u"Az együttes cégjegyzési joggal rendelkezők"_s},
        {u"KépviseletreJogosultak"_s, u"Képviseletre jogosultak"_s},
        {u"SzavazatMegosztása"_s, u"Az egyes tagokat megillető szavazatok megoszlása"_s},
        {u"Üzletrészek"_s, u"Az üzletrészek megoszlása"_s},
        {u"FixÜzletrész"_s, u"Az üzletrészek megoszlása"_s},
        {u"Tulajdonosok"_s, u"Az üzletrész tulajdonosai"_s},
    };
    static const QHash<QString, QString> byOwner{
        {u"CégTevékenységiKöre"_s, u"A társaság tevékenységi köre(i)"_s},
        {u"SzavazatMegosztása"_s, u"Az egyes tagokat megillető szavazatok megoszlása"_s},
        {u"Készpénz"_s, u"A vagyoni hozzájárulás összetétele"_s},
        {u"NemPénzbeliHozzájárulás"_s, u"A vagyoni hozzájárulás összetétele"_s},
        {u"NyereségFelosztása"_s, u"A nyereség felosztása"_s},
        {u"Igazgatóság"_s, u"Az igazgatóság tagjai"_s},
        {u"FelügyelőBizottság"_s, u"A felügyelőbizottság tagjai"_s},
    };
    if (listName == u"Felsorolás"_s || listName == u"Tagok"_s) {
        if (const auto found = byOwner.constFind(ownerName); found != byOwner.cend())
            return *found;
    } else if (const auto found = byList.constFind(listName); found != byList.cend()) {
        return *found;
    }
    return {};
}

QString templateListCaption(const TOverlongList &list)
{
    const QString caption = knownTemplateListCaption(list.ListName, list.OwnerName);
    return caption.isEmpty() ? u"a szerződésminta egyik felsorolása"_s : caption;
}

TOverlongList FindOverlongTemplateList(const xml::Node &root)
{
    return FindOverlongList(
        root, std::min(MaxContractListItems, MaxContractMemberListItems),
        [](const QString &, const QString &listName) { return ContractListBound(listName); });
}

} // namespace

int ContractListBound(const QString &listName)
{
    static const QStringList members{u"KftTagokAdatai"_s, u"KözkeresetiTársaságTagjai"_s,
                                     u"BetétiTársaságBeltagja"_s, u"BetétiTársaságKültagja"_s,
                                     u"RészvényesekAdatai"_s};
    return members.contains(listName) ? MaxContractMemberListItems : MaxContractListItems;
}

TListName TContractDocument::CaptionOfList(const TOverlongList &list) const
{
    const QString caption = templateListCaption(list);
    if (!OnListCaption || !list.List)
        return {caption, false};
    TkySZMType form = kySZMUndefined;
    try {
        if (xml::Document *file = list.List.ownerDocument())
            form = GetDocumentInformationFromXML(*file).SZMDocumentType;
    } catch (const std::exception &) {
        form = kySZMUndefined;
    }
    const TListName shown = OnListCaption(form, list.List, caption);
    return shown.Caption.isEmpty() ? TListName{caption, false} : shown;
}

void TContractDocument::CheckOutputBounds(const xml::Document &output, qint64 byteCount) const
{
    TkyFileInfoDocumentService::CheckOutputBounds(output, byteCount);
    if (const TOverlongList list = FindOverlongTemplateList(output.documentElement()))
        throw EDocumentBound(ListTooLongToSaveMessage(CaptionOfList(list), list.Count,
                                                      ContractListBound(list.ListName)));
}

TFieldPlace TContractDocument::ListPlaceOf(const xml::Node &node) const
{
    // The innermost list of the editor that holds the node, and the number of its item there.
    for (xml::Node item = node.isAttribute() ? node.parent() : node; item && item.isElement();
         item = item.parent()) {
        const xml::Node list = item.parent();
        if (!list || !list.isElement())
            break;
        const xml::Node owner = list.parent();
        const QString caption = knownTemplateListCaption(
            list.localName(), owner && owner.isElement() ? owner.localName() : QString());
        if (caption.isEmpty())
            continue;
        int number = 1;
        for (xml::Node sibling = item.previousSibling(); sibling;
             sibling = sibling.previousSibling())
            if (sibling.isElement() && sibling.localName() == item.localName())
                ++number;
        return {{}, caption, number};
    }
    return {};
}

bool TContractDocument::LoadDocumentFile(const QString &fileName,
                                         std::shared_ptr<xml::Document> dom,
                                         const TDocumentInformation &)
{
    // A valid file over the program's limit: not damaged, only too long to show.
    if (const TOverlongList list = FindOverlongTemplateList(dom->documentElement())) {
        ShowListTooLong(CaptionOfList(list), ContractListBound(list.ListName));
        return false;
    }
    try {
        const QString oldVersion = GetDocumentVersion(*dom);
        const bool upgraded = UpgradeDocument ? UpgradeDocument(*dom) : false;

        Loaded loaded;
        loaded.document = std::make_unique<TkyDocument>(dom);
        loaded.fileInfoNode = FindOrCreateFileInfoNode(*dom);
        loaded.history = ReadFileInfoHistory(loaded.fileInfoNode);
        if (upgraded)
            AddUpdatedHistoryLine(oldVersion, loaded.history);
        PrepareXMLDocument(*dom);
        loaded.root = OpenSzerződésmintaModel(*loaded.document);
        checkNoElementInsideValues(*loaded.document, dom->documentElement());
        const TkySZMType form =
            SZMTypeFromText(loaded.root->ÁltalánosAdatok->CégTípus->XMLNode().peekText());
        if (storesCountersignatureInBase64(form))
            loaded.root->ÁltalánosAdatok->ZáróRendelkezések->Ellenjegyezte->SetBase64EncodeText(
                true);
        if (!UntouchedSaveFits(*loaded.document, [&loaded] {
                auto output = std::make_unique<xml::Document>();
                return PrepareSzerződésmintaForSave(*loaded.document, *output)
                           ? std::move(output)
                           : std::unique_ptr<xml::Document>();
            }))
            return false;
        if (OnModelCreated)
            OnModelCreated(form, loaded.root);
        loaded.fileName = fileName;
        loaded.document->SetTitle(fileName);
        Install(loaded);
        // An upgraded template differs from its file: it counts as modified until it is saved.
        if (!upgraded)
            StoreCurrentXML();
    } catch (const EInvalidDocumentVersion &) {
        return false; // the user has been told why
    } catch (const std::exception &) {
        ShowFileDamaged();
        return false;
    }
    ShowOldOwnFormatNotice();
    return true;
}

// ---- saving -------------------------------------------------------------------------------------

std::unique_ptr<xml::Document> TContractDocument::BuildOutputCopy()
{
    auto output = std::make_unique<xml::Document>();
    if (!PrepareSzerződésmintaForSave(*FkyDocument, *output))
        return {};
    return output;
}

// ---- closing ------------------------------------------------------------------------------------

void TContractDocument::ClearDocument()
{
    if (FkyDocument && OnClearing)
        OnClearing();
    FSzerződésminta = nullptr;
    TkyFileInfoDocumentService::ClearDocument();
}

} // namespace contract
