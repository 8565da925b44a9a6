#include "founding/model/foundingdocument.h"

#include "founding/model/letesitookirat.h"

#include "framework/boundmessages.h"
#include "framework/exception.h"
#include "framework/kydocument.h"
#include "framework/kyparentednodehandler.h"
#include "framework/safefile.h"
#include "framework/usermessages.h"
#include "framework/valuelimits.h"
#include "framework/verstring.h"
#include "framework/xmlcleaner.h"
#include "framework/xmlreading.h"
#include "upgrade/loupgrade.h"
#include "upgrade/upgradedoccommon.h"

#include <QHash>

#include <algorithm>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace founding {

namespace {

// Every state at and below the node is worked out again on its next evaluation.
void InvalidateStates(const TkyDocument &document, const xml::Node &node)
{
    if (TkyNodeHandler *handler = document.GetHandler(node))
        handler->InvalidateState();
    for (xml::Node attribute = node.attribute(0); attribute; attribute = attribute.nextAttribute())
        if (TkyNodeHandler *handler = document.GetHandler(attribute))
            handler->InvalidateState();
    for (xml::Node child = node.firstChild(); child; child = child.nextSibling())
        if (child.isElement())
            InvalidateStates(document, child);
}

TXMLCleanerConfig CleanerConfig()
{
    TXMLCleanerConfig config;
    config.DocumentEncoding = u"UTF-8"_s;
    config.DocumentNamespace = LONamespace();
    config.XSDLocation = LOSchemaLocation();
    config.NamespacesListResource = u"letesitookirat_ns"_s;
    config.PathPrefixesResource = u"letesitookirat_pm"_s;
    return config;
}

// The filler data's element texts, written straight into the DOM without a change report.
struct FillerTexts
{
    QList<xml::Node> Nodes;
    QStringList Texts;

    static FillerTexts Of(TNyomtatványkitöltőAdatok *filler)
    {
        FillerTexts texts;
        for (TkyNodeHandler *h : {static_cast<TkyNodeHandler *>(filler->CégMegnevezése),
                                  static_cast<TkyNodeHandler *>(filler->AlkalmazásNeve),
                                  static_cast<TkyNodeHandler *>(filler->AlkalmazásVerziója),
                                  static_cast<TkyNodeHandler *>(filler->XmlGenerálásIdőpontja)}) {
            texts.Nodes.append(h->XMLNode());
            texts.Texts.append(h->XMLNode().peekText());
        }
        return texts;
    }
    void Write(const QStringList &texts) const
    {
        for (int i = 0; i < Nodes.size(); ++i) {
            xml::Node node = Nodes.at(i);
            if (node.isTextElement() || !node.hasChildNodes())
                node.setText(texts.at(i));
        }
    }
};

// The empty elements below root, before the model adds its own: those the file held.
void CollectEmptyElements(const xml::Node &root, QList<xml::Node> &empty)
{
    for (xml::Node child = root.firstChild(); child; child = child.nextSibling()) {
        if (!child.isElement())
            continue;
        if (child.firstChild())
            CollectEmptyElements(child, empty);
        else
            empty.append(child);
    }
}

// A list as the lawyer knows it from the deed's chapters, told by its items' element name; empty
// for elements of no list of a deed: so many of them make a damaged file, not a long list.
QString ListCaption(const QString &itemName)
{
    static const QHash<QString, QString> captions{
        {u"Tag"_s, u"Tagok"_s},
        {u"Részvényes"_s, u"Részvényesek"_s},
        {u"Telephely"_s, u"Telephelyek"_s},
        {u"Fióktelep"_s, u"Fióktelepek"_s},
        {u"TovábbiTevékenység"_s, u"További tevékenységi körök"_s},
        {u"Ügyvezető"_s, u"Ügyvezetők"_s},
        {u"Cégvezető"_s, u"Cégvezetők"_s},
        {u"Irodavezető"_s, u"Irodavezetők"_s},
        {u"FelügyelőBizottságiTag"_s, u"A felügyelőbizottság tagjai"_s},
        {u"NemPénzbeliVagyoniHozzájárulás"_s, u"Nem pénzbeli vagyoni hozzájárulások"_s},
        {u"Üzletrész"_s, u"Üzletrészek"_s},
        {u"Együttes"_s, u"Együttes cégjegyzés"_s},
        {u"MegtagadásOka"_s, u"A megtagadás okai"_s},
        {u"TagNév"_s, u"A tagok nevei"_s},
        {u"Név"_s, u"Együttesen cégjegyzésre jogosultak"_s},
    };
    return captions.value(itemName);
}

// The list of the document with more items than it holds (FoundingListBound), its caption as
// the lawyer knows it and its bound; an empty caption when there is none.
struct OverlongList
{
    xml::Node List;
    QString Name;
    int Count = 0;
    int Bound = 0;
};

OverlongList FindOverlongFoundingList(const xml::Node &root)
{
    const TOverlongList list = FindOverlongList(
        root, std::min(MaxFoundingListItems, MaxFoundingMemberListItems),
        [](const QString &itemName, const QString &) { return FoundingListBound(itemName); });
    if (!list)
        return {};
    const QString caption = ListCaption(list.ItemName);
    if (caption.isEmpty())
        return {};
    return {list.List, caption, list.Count, FoundingListBound(list.ItemName)};
}

} // namespace

int FoundingListBound(const QString &itemName)
{
    return itemName == u"Tag"_s ? MaxFoundingMemberListItems : MaxFoundingListItems;
}

// A document built off to the side, which replaces the open one only when it stands.
struct TFoundingDocument::Built
{
    std::unique_ptr<TkyDocument> Document;
    TLétesítőOkirat *Root = nullptr; // owned by the document
    QString FileName;
};

TFoundingDocument::TFoundingDocument()
    : UpgradeDocument(&UpgradeLODocument)
{}

TFoundingDocument::~TFoundingDocument()
{
    ClearDocument();
}

QString TFoundingDocument::NewTitle(TLOType type)
{
    switch (type) {
    case tlotBtTársaságiSzerződés:
    case tlotKftTársaságiSzerződés:
        return u"Új társasági szerződés"_s;
    case tlotEgyszemélyesKftAlapítóOkirat:
        return u"Új alapító okirat"_s;
    case tlotZrtAlapszabály:
        return u"Új ZRT alapszabály"_s;
    case tlotEgyszemélyesZrtAlapszabály:
        return u"Új eZRT alapszabály"_s;
    case tlotKKTTársaságiSzerződés:
        return u"Új KKT társasági szerződés"_s;
    case tlotEgyéniCégAlapítóOkirat:
        return u"Új EC alapító okirat"_s;
    case tlotVégrehajtóiIrodaAlapítóOkirat:
        return u"Új VI alapító okirat"_s;
    case tlotEszVégrehajtóiIrodaAlapítóOkirat:
        return u"Új eVI alapító okirat"_s;
    default:
        return {};
    }
}

// ---- new ----------------------------------------------------------------------------------------

bool TFoundingDocument::NewEmptyDocument(TLOType type)
{
    FLastError.clear();
    try {
        if (type == tlotUnknown)
            throw Exception(u"A dokumentum típusát meg kell adni."_s);
        Built built;
        built.Document = std::make_unique<TkyDocument>(std::make_shared<xml::Document>());
        PrepareXMLDocument(*built.Document->XMLDocument());
        built.Root = TkyNodeHandler::Construct<TLétesítőOkirat>(built.Document.get(), type);
        built.Document->SetTitle(NewTitle(type));
        if (OnModelCreated)
            OnModelCreated(type, built.Root);
        Install(built);
        return true;
    } catch (const std::exception &e) {
        FLastError = QString::fromUtf8(e.what());
        return false;
    }
}

// ---- opening ------------------------------------------------------------------------------------

TDocumentKind TFoundingDocument::OpenedKind() const
{
    return dkLétesítőOkirat;
}

qint64 TFoundingDocument::MaxFileSize() const
{
    return MaxFoundingDocumentFileSize;
}

bool TFoundingDocument::LoadDocumentFile(const QString &fileName,
                                         std::shared_ptr<xml::Document> dom,
                                         const TDocumentInformation &info)
{
    // A valid file over the program's limit: not damaged, only too long to show.
    if (const OverlongList list = FindOverlongFoundingList(dom->documentElement());
        !list.Name.isEmpty()) {
        ShowListTooLong(CaptionOfList(list.List, list.Name), list.Bound);
        return false;
    }
    try {
        const bool upgraded = UpgradeDocument ? UpgradeDocument(*dom) : false;
        Built built;
        built.Document = std::make_unique<TkyDocument>(dom);
        built.Document->SetDocumentType(info.KYDocumentType);
        QList<xml::Node> emptyRead;
        CollectEmptyElements(dom->documentElement(), emptyRead);
        PrepareXMLDocument(*dom);
        built.Root =
            TkyNodeHandler::Construct<TLétesítőOkirat>(built.Document.get(), info.LODocumentType);
        // A file without its type element has nothing to edit, and its save would write no deed.
        if (!built.Root->TypeElement() || built.Root->LOType() == tlotUnknown)
            throw Exception(u"A dokumentum típusa hiányzik."_s);
        // An empty element the file held (a branch's <Név/>) is written back by every save until
        // the lawyer deletes what holds it: the save of an untouched document writes what it
        // read, whichever rows the editor made.
        for (const xml::Node &element : std::as_const(emptyRead))
            if (TkyNodeHandler *handler = built.Document->GetHandler(element))
                handler->SetMustKeep(true);
        if (!UntouchedSaveFits(*built.Document, [&built] { return SavedCopy(built); }))
            return false;
        if (OnModelCreated)
            OnModelCreated(built.Root->LOType(), built.Root);
        built.FileName = fileName;
        built.Document->SetTitle(fileName);
        Install(built);
        // An upgraded document differs from its file: it counts as modified until it is saved.
        if (!upgraded)
            StoreCurrentXML();
        return true;
    } catch (const EInvalidDocumentVersion &) {
        // the user has been told why
    } catch (const std::exception &) {
        ShowFileDamaged();
    }
    return false;
}

void TFoundingDocument::Install(Built &built)
{
    InstallDocument(std::move(built.Document), built.FileName);
    FLétesítőOkirat = built.Root;
    FkyDocument->SetXMLInputErrorsDisplayed(true);
    // The editor bound its controls, and they showed their states, while the errors were not yet
    // displayed: every state is worked out again, so each control marks what is missing from the
    // start. Only the displays change, never the document.
    InvalidateStates(*FkyDocument, FkyDocument->XMLDocument()->documentElement());
    WatchDocumentChanges();
    (void)FLétesítőOkirat->State();
}

TkyNodeHandler *TFoundingDocument::RootHandler() const
{
    return FLétesítőOkirat;
}

// ---- closing ------------------------------------------------------------------------------------

void TFoundingDocument::ClearDocument()
{
    if (FkyDocument && OnClearing)
        OnClearing();
    FLétesítőOkirat = nullptr;
    FStoredState = kysIrrelevant;
    TkyDocumentService::ClearDocument();
}

// ---- saving -------------------------------------------------------------------------------------

void TFoundingDocument::CheckOutputBounds(const xml::Document &output, qint64 byteCount) const
{
    TkyDocumentService::CheckOutputBounds(output, byteCount);
    if (const OverlongList list = FindOverlongFoundingList(output.documentElement());
        !list.Name.isEmpty())
        throw EDocumentBound(
            ListTooLongToSaveMessage(CaptionOfList(list.List, list.Name), list.Count, list.Bound));
}

TListName TFoundingDocument::CaptionOfList(const xml::Node &list, const QString &caption) const
{
    if (!OnListCaption || !list)
        return {caption, false};
    TLOType type = tlotUnknown;
    try {
        if (xml::Document *file = list.ownerDocument())
            type = GetDocumentInformationFromXML(*file).LODocumentType;
    } catch (const std::exception &) {
        type = tlotUnknown;
    }
    const TListName shown = OnListCaption(type, list, caption);
    return shown.Caption.isEmpty() ? TListName{caption, false} : shown;
}

TFieldPlace TFoundingDocument::ListPlaceOf(const xml::Node &node) const
{
    // The innermost list of the deed that holds the node: an element of items of one name that
    // the deed's chapters caption, and the number of the node's item there.
    for (xml::Node item = node.isAttribute() ? node.parent() : node; item && item.isElement();
         item = item.parent()) {
        const QString caption = ListCaption(item.localName());
        const xml::Node list = item.parent();
        if (caption.isEmpty() || !list || !list.isElement())
            continue;
        bool onlyItems = true;
        int number = 0;
        bool counted = false;
        for (xml::Node child = list.firstChild(); child; child = child.nextSibling()) {
            if (!child.isElement())
                continue;
            if (child.localName() != item.localName())
                onlyItems = false;
            else if (!counted)
                ++number;
            if (child == item)
                counted = true;
        }
        if (onlyItems)
            return {{}, caption, number};
    }
    return {};
}

void TFoundingDocument::StoreCurrentXML()
{
    if (!FkyDocument || !FLétesítőOkirat)
        return;
    FkyDocument->StoreCurrentXML();
    FStoredState = FLétesítőOkirat->State();
}

bool TFoundingDocument::DocumentSaved() const
{
    return !FFilename.isEmpty() && FkyDocument && !FkyDocument->IsDocumentModified();
}

void TFoundingDocument::DocumentInformation(TDocumentInformation &info) const
{
    if (!FkyDocument)
        return;
    info = GetDocumentInformationFromXML(*FkyDocument->XMLDocument());
    info.FileName = FFilename;
}

std::unique_ptr<xml::Document> TFoundingDocument::SavedCopy(Built &built)
{
    // As WriteDocument makes it, with the filler's texts of a save, which go back afterwards.
    const FillerTexts filler = FillerTexts::Of(built.Root->NyomtatványkitöltőAdatok);
    filler.Write(SaveFillerTexts());
    std::unique_ptr<xml::Document> clean;
    try {
        TXMLCleanerConfig config = CleanerConfig();
        config.CheckReadsBack = false;
        TXMLCleaner cleaner(config);
        if (!cleaner.CloneToCleanXMLDocument(*built.Document, clean) || !clean)
            clean.reset();
        else
            StampGeneratorComment(*clean);
    } catch (...) {
        filler.Write(filler.Texts);
        throw;
    }
    filler.Write(filler.Texts);
    return clean;
}

QStringList TFoundingDocument::SaveFillerTexts()
{
    return {u"Ilmo Kft"_s, u"Quintaro"_s, GetProgramVersion(), UTCTimeStamp()};
}

bool TFoundingDocument::WriteDocument()
{
    bool written = false;
    FillerTexts filler;
    bool fillerWritten = false;
    try {
        // The copy is serialised once: the bytes written are the bytes parsed again (only a copy
        // that reads back is saved).
        TXMLCleanerConfig config = CleanerConfig();
        config.CheckReadsBack = false;
        TXMLCleaner cleaner(config);
        filler = FillerTexts::Of(FLétesítőOkirat->NyomtatványkitöltőAdatok);
        filler.Write(SaveFillerTexts());
        fillerWritten = true;
        std::unique_ptr<xml::Document> clean;
        if (cleaner.CloneToCleanXMLDocument(*FkyDocument, clean) && clean) {
            StampGeneratorComment(*clean);
            const QByteArray bytes = clean->toBytes();
            // The bounds first, so that a document past them is told why, then the read-back.
            CheckOutputBounds(*clean, bytes.size());
            xml::Document::checkParses(bytes, DocumentReadOptions());
            WriteFileAtomically(FFilename, bytes, BeforeRename);
            StoreCurrentXML();
            written = true;
        }
    } catch (const EDocumentBound &) {
        filler.Write(filler.Texts);
        throw;
    } catch (const std::exception &) {
        written = false;
    }
    // The live document goes back to what it was, so a failed save changes nothing.
    if (!written && fillerWritten)
        filler.Write(filler.Texts);
    return written;
}

} // namespace founding
