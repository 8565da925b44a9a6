#include "request/model/requestdocument.h"

#include "request/model/cegbejegyzesikerelem.h"
#include "request/model/jogikepviseloadatai.h"
#include "request/model/nevfoglalasikerelem.h"
#include "request/model/nyomtatvany.h"
#include "request/model/requestnodes.h"
#include "request/model/requestruleflags.h"
#include "request/model/valtozasbejegyzesikerelem.h"

#include "framework/boundmessages.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/kydocument.h"
#include "framework/kyparentednodehandler.h"
#include "framework/rovat.h"
#include "framework/usermessages.h"
#include "framework/valuelimits.h"
#include "framework/verstring.h"
#include "framework/visualdoccommon.h"
#include "framework/xmlreading.h"
#include "upgrade/changerequestfit.h"
#include "upgrade/kyupgrade.h"
#include "upgrade/upgradedoccommon.h"

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

TDocMode modeOf(TDocumentType type)
{
    switch (type) {
    case dtRegistration:
        return dmRegister;
    case dtChange:
        return dmChange;
    case dtReservation:
        return dmReserve;
    default:
        return dmNone;
    }
}

QString newTitle(TDocumentType type)
{
    switch (type) {
    case dtRegistration:
        return u"Új cégbejegyzési kérelem"_s;
    case dtChange:
        return u"Új változásbejegyzési kérelem"_s;
    default:
        return u"Új névfoglalási kérelem"_s;
    }
}

// The forms with which no new company can be registered any more.
bool registrable(TFirmTypeID firmTypeID)
{
    return firmTypeID != 1 && firmTypeID != 9 && firmTypeID != 12 && firmTypeID != 13;
}

} // namespace

// A request built off to the side, which replaces the open one only when it stands.
struct TRequestDocument::Loaded
{
    std::unique_ptr<TkyDocument> document;
    TDocumentType type = dtNone;
    QString fileName;
    QStringList history;
    xml::Node fileInfoNode;
    TkyNodeHandler *request = nullptr; // owned by the document
};

TRequestDocument::TRequestDocument() = default;

TRequestDocument::~TRequestDocument()
{
    ClearDocument();
}

// ---- building -----------------------------------------------------------------------------------

void TRequestDocument::BuildModel(Loaded &loaded, TFirmTypeID firmTypeID)
{
    BuildRequestHandlers(loaded, firmTypeID);
    if (OnModelCreated)
        OnModelCreated(modeOf(loaded.type), loaded.request);
}

void TRequestDocument::BuildRequestHandlers(Loaded &loaded, TFirmTypeID firmTypeID,
                                            bool checkHandled) const
{
    TkyDocument &document = *loaded.document;
    TkyNodeHandler *root = CheckRootElement(document);
    int position = 0;
    switch (loaded.type) {
    case dtRegistration:
        loaded.request = TkyNodeHandler::Construct<TCégbejegyzésiKérelem>(
            root, RequestElementName(dtRegistration), position, firmTypeID);
        break;
    case dtChange:
        loaded.request = TkyNodeHandler::Construct<TVáltozásbejegyzésiKérelem>(
            root, RequestElementName(dtChange), position, firmTypeID);
        break;
    case dtReservation:
        loaded.request = TkyNodeHandler::Construct<TNévfoglalásiKérelem>(
            root, RequestElementName(dtReservation), position);
        break;
    default:
        throw Exception(u"Hibás dokumentum-típus"_s);
    }
    // Nothing of the file may stay unread: it would be lost by the next save.
    if (checkHandled)
        CheckEveryElementHandled(document);
}

void TRequestDocument::Install(Loaded &loaded)
{
    InstallDocument(std::move(loaded.document), loaded.fileName, loaded.history,
                    loaded.fileInfoNode);
    FDocumentMode = modeOf(loaded.type);
    FCégbejegyzésiKérelem = dynamic_cast<TCégbejegyzésiKérelem *>(loaded.request);
    FVáltozásbejegyzésiKérelem = dynamic_cast<TVáltozásbejegyzésiKérelem *>(loaded.request);
    FNévfoglalásiKérelem = dynamic_cast<TNévfoglalásiKérelem *>(loaded.request);
    // Every change brings the states up to date from the root down, which keeps the displays of
    // the sections current.
    WatchDocumentChanges();
    DocumentNodeTextChanged();
}

void TRequestDocument::NewModel(TDocumentType type, TFirmTypeID firmTypeID)
{
    Loaded loaded;
    loaded.type = type;
    loaded.document = std::make_unique<TkyDocument>(std::make_shared<xml::Document>());
    loaded.document->SetXMLInputErrorsDisplayed(true);
    PrepareXMLDocument(*loaded.document->XMLDocument());
    CreateFormDocument(*loaded.document, type, firmTypeID);
    BuildModel(loaded, firmTypeID);
    loaded.fileInfoNode = FindOrCreateFileInfoNode(*loaded.document->XMLDocument());
    AddCreatedHistoryLine(loaded.history);
    loaded.document->SetTitle(newTitle(type));
    Install(loaded);
    StoreCurrentXML();
}

void TRequestDocument::OpenEmptyRegDocument(TFirmTypeID firmTypeID)
{
    NewModel(dtRegistration, firmTypeID);
}

void TRequestDocument::OpenEmptyChangeDocument(TFirmTypeID firmTypeID)
{
    NewModel(dtChange, firmTypeID);
}

void TRequestDocument::OpenEmptyNameResDocument()
{
    NewModel(dtReservation, 0);
}

// ---- opening ------------------------------------------------------------------------------------

TDocumentKind TRequestDocument::OpenedKind() const
{
    return dkKérelem;
}

std::shared_ptr<xml::Document> TRequestDocument::ReadDocumentFile(const QString &fileName)
{
    return LoadXmlFile(fileName);
}

bool TRequestDocument::LoadDocumentFile(const QString &fileName, std::shared_ptr<xml::Document> dom,
                                        const TDocumentInformation &info)
{
    if (info.KYDocumentType == dtRegistration && !registrable(info.FirmTypeID)) {
        ShowCompanyFormNotRegistrable();
        return false;
    }
    return LoadRequestFile(fileName, std::move(dom));
}

namespace {

// A section of the request below root with more items than it holds, and that bound: every
// section holds at most MaxRovatItems, one of the company form's own data MaxMemberRovatItems.
struct TOverlongSection
{
    TOverlongList list;
    int limit = 0;
    explicit operator bool() const { return bool(list); }
};

TOverlongSection FindOverlongSection(const xml::Node &root)
{
    // The form's own data stand in the request element: root itself or one of its children.
    // Their lower bound is looked at first, so that a section of theirs is always told its own
    // bound, however far past the other sections' it is.
    const auto firmDependentOf = [](const xml::Node &request) {
        for (xml::Node child = request.firstChild(); child; child = child.nextSibling())
            if (child.isElement() && child.localName() == u"CégformátólFüggőAdatok"_s)
                return child;
        return xml::Node();
    };
    xml::Node data = firmDependentOf(root);
    for (xml::Node request = root.firstChild(); request && !data; request = request.nextSibling())
        data = firmDependentOf(request);
    if (TOverlongList list = FindOverlongList(data, MaxMemberRovatItems))
        return {std::move(list), MaxMemberRovatItems};
    if (TOverlongList list = FindOverlongList(root, MaxRovatItems))
        return {std::move(list), MaxRovatItems};
    return {};
}

} // namespace

QString TRequestDocument::CaptionOfSection(const xml::Node &section, const QString &heading) const
{
    if (OnSectionCaption && section) {
        TDocumentInformation info;
        try {
            if (xml::Document *file = section.ownerDocument())
                info = GetDocumentInformationFromXML(*file);
        } catch (const std::exception &) {
            info = {};
        }
        if (const QString caption = OnSectionCaption(info, section); !caption.isEmpty())
            return caption;
    }
    return heading.isEmpty() && section ? section.localName() : heading;
}

void TRequestDocument::CheckOutputBounds(const xml::Document &output, qint64 byteCount) const
{
    TkyFileInfoDocumentService::CheckOutputBounds(output, byteCount);
    if (const TOverlongSection section = FindOverlongSection(output.documentElement()))
        throw EDocumentBound(
            ListTooLongToSaveMessage(CaptionOfSection(section.list.List, section.list.Heading),
                                     section.list.Count, section.limit));
}

TFieldPlace TRequestDocument::ListPlaceOf(const xml::Node &node) const
{
    // The elements from the request element down to the node's element.
    QList<xml::Node> path;
    for (xml::Node element = node.isAttribute() ? node.parent() : node;
         element && element.isElement(); element = element.parent())
        path.prepend(element);
    // A section: its heading, and the number of the item ("Alrovat") that holds the node.
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        const xml::Node heading = path.at(i).attributeNode(u"fejléc"_s);
        if (heading.isNull() || heading.text().isEmpty())
            continue;
        TFieldPlace place{{}, CaptionOfSection(path.at(i), heading.text()), 0};
        if (i + 1 < path.size() && path.at(i + 1).localName() == u"Alrovat"_s) {
            int item = 1;
            for (xml::Node sibling = path.at(i + 1).previousSibling(); sibling;
                 sibling = sibling.previousSibling())
                if (sibling.isElement() && sibling.localName() == u"Alrovat"_s)
                    ++item;
            place.Item = item;
        }
        return place;
    }
    // The data sheet's pages as the section list captions them, by what they show.
    const auto named = [&path](const QString &name) {
        for (const xml::Node &element : std::as_const(path))
            if (element.localName() == name)
                return true;
        return false;
    };
    const bool reservation = named(u"NévfoglalásiKérelem"_s);
    if (named(u"Névfoglalások"_s)) {
        TFieldPlace place{{}, u"A (leendő) cég lefoglalni kívánt elnevezése"_s, 0};
        for (qsizetype i = 0; i + 1 < path.size(); ++i)
            if (path.at(i).localName() == u"Névfoglalások"_s) {
                int item = 1;
                for (xml::Node sibling = path.at(i + 1).previousSibling(); sibling;
                     sibling = sibling.previousSibling())
                    if (sibling.isElement() && sibling.localName() == path.at(i + 1).localName())
                        ++item;
                place.Item = item;
            }
        return place;
    }
    if (named(u"Adatlap"_s)) {
        static const QList<std::pair<QString, QString>> sheets{
            {u"JogiKépviselőAdatai"_s, u"Jogi képviselő adatai"_s},
            {u"Mellékletek"_s, u"Mellékletek"_s},
            {u"EljárásAdatai"_s, u"Eljárás adatai"_s},
            {u"ÁFANyilatkozat"_s, u"ÁFA nyilatkozat"_s},
            {u"Cégjegyzékszám"_s, u"Cégjegyzékszám"_s},
            {u"Elnevezése"_s, u"Elnevezés"_s},
            {u"TagoltCím"_s, u"A cég székhelye"_s},
            {u"Név"_s, u"A cég elnevezése"_s},
            {u"IlletékÖsszeg"_s, u"Költségtérítés, illeték"_s},
            {u"KöltségtérítésÖsszeg"_s, u"Költségtérítés, illeték"_s},
        };
        for (const auto &[name, caption] : sheets)
            if (named(name)) {
                if (reservation && name == u"TagoltCím"_s)
                    return {{}, u"A cég (leendő) székhelye"_s, 0};
                return {{}, caption, 0};
            }
        return {{}, u"Adatlap"_s, 0};
    }
    if (named(u"CégformátólFüggőAdatok"_s))
        return {{}, u"Cégformától függő adatok"_s, 0};
    if (named(u"ÁltalánosAdatok"_s))
        return {{}, u"Általános adatok"_s, 0};
    return {};
}

bool TRequestDocument::LoadRequestFile(const QString &fileName, std::shared_ptr<xml::Document> dom)
{
    // A valid file over the program's limit: not damaged, only too long to show.
    if (const TOverlongSection section = FindOverlongSection(dom->documentElement())) {
        ShowListTooLong(CaptionOfSection(section.list.List, section.list.Heading), section.limit);
        return false;
    }
    // The new request evaluates its rules while it is built; the open one keeps its flags.
    const RequestRuleFlags flags = RequestRuleFlags::Instance();
    try {
        NormaliseDocumentNamespace(dom);
        const TDocumentInformation info = GetDocumentInformationFromXML(*dom);
        const QString oldVersion = GetDocumentVersion(*dom);
        const bool upgraded = UpgradeKYDocument(*dom);

        Loaded loaded;
        loaded.document = std::make_unique<TkyDocument>(dom);
        loaded.document->SetXMLInputErrorsDisplayed(true);
        loaded.fileInfoNode = FindOrCreateFileInfoNode(*dom);
        loaded.history = ReadFileInfoHistory(loaded.fileInfoNode);
        if (upgraded)
            AddUpdatedHistoryLine(oldVersion, loaded.history);
        loaded.type = info.KYDocumentType;
        loaded.document->SetDocumentType(loaded.type);
        PrepareXMLDocument(*dom);
        // Before the editor builds its pages: a refused file leaves the open request and its
        // pages as they are.
        BuildRequestHandlers(loaded, info.FirmTypeID, false);
        // Nothing of the file may stay unread (checked in the same walk): it would be lost by
        // the next save.
        if (!UntouchedSaveFits(
                *loaded.document,
                [&loaded] {
                    std::unique_ptr<xml::Document> clean;
                    return CloneToCleanDocument(*loaded.document, clean, {}, false)
                               ? std::move(clean)
                               : std::unique_ptr<xml::Document>();
                },
                true, !upgraded)) {
            RequestRuleFlags::Instance() = flags;
            return false;
        }
        if (OnModelCreated)
            OnModelCreated(modeOf(loaded.type), loaded.request);
        loaded.fileName = fileName;
        loaded.document->SetTitle(fileName);
        Install(loaded);
        // An upgraded request differs from its file: it counts as modified until it is saved.
        if (!upgraded)
            StoreCurrentXML();
        return true;
    } catch (const EInvalidDocumentVersion &) {
        RequestRuleFlags::Instance() = flags; // the user has been told why
    } catch (const std::exception &) {
        RequestRuleFlags::Instance() = flags;
        ShowFileDamaged();
    }
    return false;
}

// ---- importing ----------------------------------------------------------------------------------

bool TRequestDocument::OpenAndConvertFile(const QString &fileName, const TExtractConverter &convert,
                                          const TConversionPicker &pick,
                                          std::shared_ptr<xml::Document> extract)
{
    TDocumentKind kind = dkUnknown;
    if (!extract) {
        bool told = false;
        extract =
            ReadFileToOpen([&] { return ReadDocumentFile(fileName); }, told, ShowExtractTooLarge);
        if (told)
            return false;
    }
    try {
        if (extract)
            kind = GetDocumentInformationFromXML(*extract).DocumentKind;
    } catch (const std::exception &) {
        kind = dkUnknown;
    }
    if (kind != dkKiadmány) {
        ShowFileNotImportable();
        return false;
    }
    // The bound of every opened file: a value longer than any field holds is damage, told before
    // the conversion and the picker would carry it into a request.
    if (HasOverlongValue(*extract)) {
        ShowFileDamaged();
        return false;
    }
    const RequestRuleFlags flags = RequestRuleFlags::Instance();
    bool cancelled = false;
    try {
        Loaded loaded;
        loaded.type = dtChange;
        loaded.document = std::make_unique<TkyDocument>(std::make_shared<xml::Document>());
        loaded.document->SetXMLInputErrorsDisplayed(true);
        xml::Document &target = *loaded.document->XMLDocument();
        loaded.fileInfoNode = FindOrCreateFileInfoNode(target);
        loaded.document->SetDocumentType(dtChange);
        PrepareXMLDocument(target);
        const xml::Node root = CreateRootElement(target);

        TConversionDropRecorder dropped;
        if (!convert || !convert(*extract, target))
            throw Exception(u"A kivonat nem alakítható át."_s);
        // What the change request has no place for is left out before the lawyer picks; the
        // lawyer is told of that and of what the conversion itself dropped.
        const xml::Node requestElement = root.firstChild();
        const QList<TLeftOut> leftOut = FitToChangeRequest(requestElement, dropped.drops);
        if (pick && !pick(requestElement)) {
            cancelled = true;
            throw Exception(u"Az átvétel megszakítva."_s);
        }
        // What an open refuses, no import makes: a section holds no more items than the open takes.
        if (const TOverlongSection section = FindOverlongSection(requestElement)) {
            RequestRuleFlags::Instance() = flags;
            ShowImportListTooLong(CaptionOfSection(section.list.List, section.list.Heading),
                                  section.list.Count, section.limit);
            return false;
        }
        const TDocumentInformation info = GetDocumentInformationFromXML(target);
        // The model completes the tree it is built on: what the lawyer kept, as it was picked.
        const QString picked = target.toString();
        try {
            BuildModel(loaded, info.FirmTypeID);
        } catch (const std::exception &) {
            RequestRuleFlags::Instance() = flags;
            if (TUnimportableItem fault; FindUnimportableItem(picked, info.FirmTypeID, fault)) {
                ShowImportFailedAt(fault.section, fault.item, fault.reason);
                return false;
            }
            throw;
        }
        AddCreatedOnlineHistoryLine(loaded.history);
        loaded.document->SetTitle(newTitle(dtChange));
        Install(loaded);
        if (const QStringList lines = LeftOutLines(LeftOutOfKeptItems(leftOut, requestElement));
            !lines.isEmpty())
            ShowImportLeftOut(lines);
        return true;
    } catch (const std::exception &) {
        RequestRuleFlags::Instance() = flags;
    }
    if (!cancelled)
        ShowImportFailed();
    return false;
}

namespace {

// Calls f(group, section, item, sectionNode, itemNode) for every item of the request's sections,
// the data sheet aside; the numbers count from 0 within their parent. f returns true to stop.
template<class F>
bool ForEachSectionItem(const xml::Node &request, F &&f)
{
    int g = 0;
    for (const xml::Node &groupNode : ChildElements(request)) {
        if (groupNode.localName() == u"Adatlap"_s)
            continue;
        int s = 0;
        for (const xml::Node &sectionNode : ChildElements(groupNode)) {
            int i = 0;
            for (const xml::Node &itemNode : ChildElements(sectionNode)) {
                if (f(g, s, i, sectionNode, itemNode))
                    return true;
                ++i;
            }
            ++s;
        }
        ++g;
    }
    return false;
}

} // namespace

bool TRequestDocument::FindUnimportableItem(const QString &picked, TFirmTypeID firmTypeID,
                                            TUnimportableItem &fault) const
{
    const std::unique_ptr<xml::Document> target =
        xml::Document::parse(picked, DocumentReadOptions());
    const RequestRuleFlags flags = RequestRuleFlags::Instance();
    // Tries a copy of target that holds only the item at (group, section, item); -1 for none.
    const auto tryItem = [&](int group, int section, int item, QString &reason) {
        try {
            Loaded trial;
            trial.type = dtChange;
            trial.document = std::make_unique<TkyDocument>(std::shared_ptr<xml::Document>(
                xml::Document::parse(picked, DocumentReadOptions())));
            // As the import itself builds it: some sections tell a change request by its type.
            trial.document->SetDocumentType(dtChange);
            const xml::Node request = trial.document->XMLDocument()->documentElement().firstChild();
            ForEachSectionItem(request, [&](int g, int s, int i, const xml::Node &sectionNode,
                                            const xml::Node &itemNode) {
                if (g != group || s != section || i != item)
                    xml::Node(sectionNode).removeChild(itemNode);
                return false;
            });
            BuildRequestHandlers(trial, firmTypeID);
            RequestRuleFlags::Instance() = flags;
            return true;
        } catch (const std::exception &e) {
            RequestRuleFlags::Instance() = flags;
            reason = QString::fromUtf8(e.what());
            return false;
        }
    };
    QString reason;
    if (!tryItem(-1, -1, -1, reason))
        return false; // the fault is not in one item
    return ForEachSectionItem(
        target->documentElement().firstChild(),
        [&](int g, int s, int i, const xml::Node &sectionNode, const xml::Node &itemNode) {
            if (tryItem(g, s, i, reason))
                return false;
            fault = {SectionCaption(sectionNode), ItemCaption(itemNode), reason};
            return true;
        });
}

// ---- saving -------------------------------------------------------------------------------------

bool TRequestDocument::HasErrors() const
{
    TkyNodeHandler *root = FkyDocument ? FkyDocument->DocumentElementHandler() : nullptr;
    if (!root)
        return false;
    const TkyState state = root->State();
    return state == kysWarning || state == kysError;
}

bool TRequestDocument::ConfirmSave()
{
    return !HasErrors() || ConfirmSaveWithErrors();
}

bool TRequestDocument::SaveFileAs()
{
    return SaveFileAsAskedName();
}

std::unique_ptr<xml::Document> TRequestDocument::BuildOutputCopy()
{
    std::unique_ptr<xml::Document> clean;
    // OutputBytes parses the bytes it writes: the copy is not parsed twice.
    if (!CloneToCleanDocument(*FkyDocument, clean, {}, false))
        return {};
    return clean;
}

void TRequestDocument::AfterSave()
{
    if (OnSaved)
        OnSaved();
}

QString TRequestDocument::SaverInfo() const
{
    return BuildSaverInfo();
}

QString TRequestDocument::BuildSaverInfo() const
{
    const TJogiKépviselőAdatai *képviselő = JogiKépviselőAdatai();
    const QString név = képviselő ? CurrentText(képviselő->Név) : QString();
    const QString kamarai = képviselő ? CurrentText(képviselő->KamaraiAzonosítóSzám) : QString();
    return Base64EncodeString(név + u"\r\n\r\n"_s + kamarai + u"\r\n"_s, true);
}

// ---- the open request ---------------------------------------------------------------------------

TJogiKépviselőAdatai *TRequestDocument::JogiKépviselőAdatai() const
{
    try {
        if (!FkyDocument)
            return nullptr;
        const TkyNodeHandler *request = ChildHandler(
            FkyDocument->DocumentElementHandler(), RequestElementName(FkyDocument->DocumentType()));
        return dynamic_cast<TJogiKépviselőAdatai *>(
            ChildHandler(ChildHandler(request, u"Adatlap"_s), u"JogiKépviselőAdatai"_s));
    } catch (const std::exception &) {
        return nullptr;
    }
}

// ---- closing ------------------------------------------------------------------------------------

void TRequestDocument::ClearDocument()
{
    if (FkyDocument && OnClearing)
        OnClearing();
    FCégbejegyzésiKérelem = nullptr;
    FVáltozásbejegyzésiKérelem = nullptr;
    FNévfoglalásiKérelem = nullptr;
    FDocumentMode = dmNone;
    TkyFileInfoDocumentService::ClearDocument();
}

} // namespace request
