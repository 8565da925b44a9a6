#include "framework/kydocumentservice.h"

#include "framework/boundmessages.h"
#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/safefile.h"
#include "framework/usermessages.h"
#include "framework/valuelimits.h"
#include "framework/verstring.h"
#include "framework/visualdoccommon.h"
#include "framework/xml/domlimits.h"
#include "framework/xml/domvalues.h"
#include "framework/xmlreading.h"

#include <exception>
#include <vector>

using namespace Qt::Literals::StringLiterals;

// ---- TkyDocumentService -------------------------------------------------------------------------

TkyDocumentService::TkyDocumentService() = default;

TkyDocumentService::~TkyDocumentService() = default;

QString TkyDocumentService::Title() const
{
    return FkyDocument ? FkyDocument->Title() : QString();
}

TkyNodeHandler *TkyDocumentService::RootHandler() const
{
    return FkyDocument ? FkyDocument->DocumentElementHandler() : nullptr;
}

void TkyDocumentService::WatchDocumentChanges()
{
    if (FkyDocument)
        FkyDocument->OnNodeTextChanged = [this](TkyDocument *) { DocumentNodeTextChanged(); };
}

void TkyDocumentService::DocumentNodeTextChanged()
{
    if (TkyNodeHandler *root = RootHandler())
        (void)root->State();
    if (OnDocumentChanged)
        OnDocumentChanged();
}

bool TkyDocumentService::IsDocumentModified() const
{
    return FkyDocument && FkyDocument->IsDocumentModified();
}

void TkyDocumentService::StoreCurrentXML()
{
    if (FkyDocument)
        FkyDocument->StoreCurrentXML();
}

std::shared_ptr<xml::Document>
ReadFileToOpen(const std::function<std::shared_ptr<xml::Document>()> &read, bool &told,
               void (*tellTooLarge)(const QString &why))
{
    told = false;
    try {
        return read();
    } catch (const xml::TooLargeError &error) {
        told = true;
        tellTooLarge(error.Message());
    } catch (const EFileTooLarge &error) {
        told = true;
        tellTooLarge(error.Message());
    } catch (const std::exception &) {
    }
    return nullptr;
}

bool TkyDocumentService::OpenFile(const QString &fileName)
{
    // What a killed save of this file left beside it goes now, not at its next save.
    RemoveLeftSaveCopies(fileName);
    // The file is read once: what it holds is told from the same DOM that is then loaded.
    bool told = false;
    std::shared_ptr<xml::Document> dom =
        ReadFileToOpen([&] { return ReadDocumentFile(fileName); }, told);
    return !told && OpenParsedFile(fileName, std::move(dom));
}

bool TkyDocumentService::OpenParsedFile(const QString &fileName, std::shared_ptr<xml::Document> dom)
{
    // The file is checked before the open document is let go: the save question comes only for
    // a file that passes.
    TDocumentInformation info;
    if (!CheckParsedFile(dom.get(), info))
        return false;
    if (FkyDocument && !AskSaveChanges())
        return false;
    return LoadDocumentFile(fileName, std::move(dom), info);
}

bool TkyDocumentService::CheckParsedFile(xml::Document *dom, TDocumentInformation &info)
{
    try {
        if (dom)
            info = GetDocumentInformationFromXML(*dom);
    } catch (const std::exception &) {
        info = TDocumentInformation();
    }
    if (info.DocumentKind == dkUnknown) {
        ShowFileDamaged();
        return false;
    }
    if (info.DocumentKind != OpenedKind())
        return false; // the other kinds have editors of their own
    // A value longer than any field holds is damage, told before a control would lay it out.
    if (HasOverlongValue(*dom)) {
        ShowFileDamaged();
        return false;
    }
    return true;
}

std::shared_ptr<xml::Document> TkyDocumentService::ReadDocumentFile(const QString &fileName)
{
    return xml::Document::parse(ReadRegularFile(fileName, MaxFileSize()), DocumentReadOptions());
}

qint64 TkyDocumentService::MaxFileSize() const
{
    return MaxUserFileSize;
}

void TkyDocumentService::CheckOutputBounds(const xml::Document &output, qint64 byteCount) const
{
    CheckSavedDocumentBounds(output, byteCount, MaxFileSize(), 0,
                             [this](const xml::Node &value) { return FieldPlaceOf(value); });
}

namespace {

// The node of document at the place of value in a copy of it: the same names down from the
// document element, each element at the same position among its siblings of its name. Null
// where the document has no such node.
xml::Node nodeAtPlaceInDocument(const xml::Node &value, const xml::Document &document)
{
    struct Step
    {
        QString Name;
        int Position = 0;
    };
    std::vector<Step> steps;
    const xml::Node owner = value.isAttribute() ? value.parent() : value;
    for (xml::Node element = owner; element && element.isElement(); element = element.parent()) {
        int position = 0;
        const QString name = element.localName();
        for (xml::Node sibling = element.previousSibling(); sibling;
             sibling = sibling.previousSibling())
            if (sibling.isElement() && sibling.localName() == name)
                ++position;
        steps.push_back({name, position});
    }
    xml::Node found = document.documentElement();
    if (steps.empty() || !found || found.localName() != steps.back().Name)
        return {};
    for (auto step = std::next(steps.rbegin()); step != steps.rend() && found; ++step) {
        xml::Node child = found.firstChild();
        for (int position = 0; child; child = child.nextSibling())
            if (child.isElement() && child.localName() == step->Name &&
                position++ == step->Position)
                break;
        found = child;
    }
    if (!found || !value.isAttribute())
        return found;
    const QString name = value.localName();
    for (xml::Node attribute = found.attribute(0); attribute; attribute = attribute.nextAttribute())
        if (attribute.localName() == name)
            return attribute;
    return {};
}

} // namespace

TFieldPlace TkyDocumentService::FieldPlaceOf(const xml::Node &outputValue) const
{
    if (!FkyDocument || !FkyDocument->XMLDocument())
        return {};
    // The copy holds the document's values: the over-long one is found in the document at its
    // place in the copy, else as the document's own first over-long value of that name.
    xml::Node node = nodeAtPlaceInDocument(outputValue, *FkyDocument->XMLDocument());
    if (!node) {
        const xml::Node own =
            xml::FirstValueLongerThan(*FkyDocument->XMLDocument(), MaxDocumentValueLength);
        if (own && own.localName() == outputValue.localName())
            node = own;
    }
    if (!node)
        return {};
    TFieldPlace place = ListPlaceOf(node);
    // The value's own handler, or the nearest one above it.
    const TkyNodeHandler *field = nullptr;
    for (xml::Node at = node; at && !field; at = at.parent())
        field = FkyDocument->GetHandler(at);
    if (field && OnPlaceField)
        OnPlaceField(field, place);
    if (field && field->XMLNode() == node)
        if (IkyXMLInputControl *control = field->XMLInputControl())
            place.Label = control->FieldCaption();
    return place;
}

TFieldPlace TkyDocumentService::ListPlaceOf(const xml::Node &) const
{
    return {};
}

namespace {

quint64 gEmptyValueWalks = 0;

// The default values' lengths of the document's empty values that a save writes (mandatory or
// kept ones), elements and attributes: what the controls showing them may fill in.
qsizetype DefaultsOfEmptyKeptValues(const TkyDocument &document)
{
    ++gEmptyValueWalks;
    qsizetype total = 0;
    const auto count = [&](const xml::Node &node) {
        const TkyNodeHandler *handler = document.GetHandler(node);
        // An element's text is not read: reading would give an empty element a text node.
        const bool empty = node.isElement() ? !node.hasChildNodes() || (node.isTextElement() &&
                                                                        node.textEquals(QString()))
                                            : node.textEquals(QString());
        if (handler && !handler->DefaultValue().isEmpty() &&
            (handler->Mandatory() || handler->MustKeep()) && empty)
            total += handler->DefaultValue().size();
    };
    std::vector<xml::Node> pending{document.XMLDocument()->documentElement()};
    while (!pending.empty()) {
        const xml::Node element = pending.back();
        pending.pop_back();
        if (!element)
            continue;
        count(element);
        for (xml::Node attribute = element.attribute(0); attribute;
             attribute = attribute.nextAttribute())
            count(attribute);
        for (xml::Node child = element.firstChild(); child; child = child.nextSibling())
            if (child.isElement())
                pending.push_back(child);
    }
    return total;
}

} // namespace

quint64 TkyDocumentService::EmptyValueWalkCount()
{
    return gEmptyValueWalks;
}

bool TkyDocumentService::UntouchedSaveFits(
    const TkyDocument &document, const std::function<std::unique_ptr<xml::Document>()> &output,
    bool everyElementHandled, bool digestNext) const
{
    // The copy a save writes holds a subset of the document's nodes with their texts, and what
    // the copy adds of its own: the schema's location, the namespaces' declarations, the
    // program's stamp comment and stylesheet instruction, the stamps a founding document's save
    // writes anew. A document this far within the bounds needs no copy.
    constexpr qsizetype kAddedText = 4096;
    constexpr qsizetype kAddedNodes = 16;
    constexpr qsizetype kAddedAttributes = 512;
    bool unhandled = false;
    bool *unhandledFound = everyElementHandled ? &unhandled : nullptr;
    xml::DocumentTotals totals = digestNext
                                     ? document.XMLDocument()->totalsKeepingDigest(unhandledFound)
                                     : xml::TotalsOf(*document.XMLDocument(), unhandledFound);
    if (unhandled)
        CheckEveryElementHandled(document); // names the first element without a handler
    for (xml::Node node = document.XMLDocument()->documentNode().firstChild(); node;
         node = node.nextSibling())
        if (IsFileInfoNode(node))
            totals.Text -= node.nodeValue().size();
    // The editor's controls, shown, fill in their values of nothing entered (the "nem" of a box
    // left unticked): every empty value the save writes may come to hold its default. A document
    // within the bounds with every handler's default filled in needs no walk to find which.
    const qsizetype everyDefault = document.DefaultValuesLength();
    if (everyDefault >= 0 && totals.Text + everyDefault + kAddedText <= MaxDocumentTextLength &&
        totals.Nodes + kAddedNodes <= MaxDocumentElements &&
        totals.Attributes + kAddedAttributes <= MaxDocumentAttributes)
        return true;
    const qsizetype filledIn = DefaultsOfEmptyKeptValues(document);
    totals.Text += filledIn;
    if (totals.Text + kAddedText <= MaxDocumentTextLength &&
        totals.Nodes + kAddedNodes <= MaxDocumentElements &&
        totals.Attributes + kAddedAttributes <= MaxDocumentAttributes)
        return true;
    // Near a bound: the copy is made and read back as the save reads back what it writes.
    std::unique_ptr<xml::Document> copy;
    try {
        copy = output();
    } catch (const std::exception &) {
        return true; // a copy that cannot be made fails the save, not the open
    }
    if (!copy)
        return true;
    xml::Node top = copy->documentNode();
    for (xml::Node node = top.firstChild(); node;) {
        const xml::Node next = node.nextSibling();
        if (IsFileInfoNode(node))
            top.removeChild(node);
        node = next;
    }
    try {
        const xml::DocumentTotals written = xml::TotalsOf(*copy);
        if (written.Text + filledIn > MaxDocumentTextLength + SavedTextAllowanceOfFiles())
            throw xml::TooLargeError(
                u"A fájl túl nagy: szövegei együtt több mint %1 karaktert tesznek ki."_s.arg(
                    GroupedNumber(MaxDocumentTextLength)));
        xml::Document::checkParses(copy->toBytes(), DocumentReadOptions(),
                                   SavedTextAllowanceOfFiles());
    } catch (const xml::TooLargeError &error) {
        QString why = error.Message();
        const QString prefix = u"A fájl túl nagy: "_s;
        if (why.startsWith(prefix))
            why = prefix + u"a program mentéskor kitölti a hiányzó kötelező adatait, és így "_s +
                  why.mid(prefix.size());
        ShowFileTooLarge(why);
        return false;
    } catch (const std::exception &) {
        return true; // not a bound: the save tells its own fault
    }
    return true;
}

bool TkyDocumentService::SaveFile()
{
    if (!FkyDocument)
        return false;
    if (FFilename.isEmpty())
        return SaveFileAsAskedName();
    return ConfirmSave() && Save();
}

bool TkyDocumentService::SaveFileAs(const QString &fileName)
{
    if (!FkyDocument || fileName.isEmpty())
        return false;
    return ConfirmSave() && SaveAs(fileName);
}

bool TkyDocumentService::SaveFileAsAskedName()
{
    if (!FkyDocument || !ConfirmSave())
        return false;
    const QString fileName = OnAskFileName ? OnAskFileName() : QString();
    return !fileName.isEmpty() && SaveAs(fileName);
}

bool TkyDocumentService::SaveAs(const QString &fileName)
{
    FFilename = fileName;
    FkyDocument->SetFilename(fileName);
    return Save();
}

bool TkyDocumentService::Save()
{
    bool written = false;
    try {
        written = WriteDocument();
    } catch (const EDocumentBound &e) {
        ShowError(e.Message()); // the file would not open again: nothing was written
        return false;
    } catch (const EDiskFull &) {
        ShowDiskFull();
        return false;
    } catch (const std::exception &) {
        written = false;
    }
    if (!written) {
        ShowFileNotSaved();
        return false;
    }
    FkyDocument->SetTitle(FFilename);
    AfterSave();
    return true;
}

void TkyDocumentService::InstallDocument(std::unique_ptr<TkyDocument> document,
                                         const QString &fileName)
{
    ClearDocument();
    FkyDocument = std::move(document);
    FFilename = fileName;
    FkyDocument->SetFilename(FFilename);
    OpenDocuments().SetReleaser(FkyDocument.get(), [this] { ClearDocument(); });
}

bool TkyDocumentService::AskSaveChanges()
{
    if (!IsDocumentModified())
        return true;
    return SaveChangesIfWanted(Title(), [this] { return SaveFile(); });
}

bool TkyDocumentService::CloseDocument()
{
    if (!AskSaveChanges())
        return false;
    ClearDocument();
    return true;
}

void TkyDocumentService::ClearDocument()
{
    std::unique_ptr<TkyDocument> document = std::move(FkyDocument);
    FFilename.clear();
    if (document && OnDocumentLetGo)
        OnDocumentLetGo(std::move(document));
}

// ---- TkyFileInfoDocumentService -----------------------------------------------------------------

void TkyFileInfoDocumentService::CheckOutputBounds(const xml::Document &output,
                                                   qint64 byteCount) const
{
    CheckSavedDocumentBounds(output, byteCount, MaxFileSize(), SavedTextAllowanceOfFiles(),
                             [this](const xml::Node &value) { return FieldPlaceOf(value); });
}

qsizetype TkyFileInfoDocumentService::SavedTextAllowanceOfFiles() const
{
    return SavedTextAllowance;
}

TDocumentInformation TkyFileInfoDocumentService::DocumentInformation() const
{
    if (!FkyDocument || !FkyDocument->XMLDocument())
        return {};
    return GetDocumentInformationFromXML(*FkyDocument->XMLDocument());
}

void TkyFileInfoDocumentService::InstallDocument(std::unique_ptr<TkyDocument> document,
                                                 const QString &fileName,
                                                 const QStringList &history,
                                                 const xml::Node &fileInfoNode)
{
    TkyDocumentService::InstallDocument(std::move(document), fileName);
    FHistory = history;
    FFileInfoNode = fileInfoNode;
}

QByteArray TkyFileInfoDocumentService::OutputBytes(xml::Document &output,
                                                   const TAddFileInfo &addFileInfo)
{
    const QString encoding = output.encoding();
    if (!encoding.isEmpty() && encoding.compare(u"UTF-8"_s, Qt::CaseInsensitive) != 0 &&
        encoding.compare(u"UTF8"_s, Qt::CaseInsensitive) != 0) {
        QString text = output.toString();
        if (ReadsBackWhatItWrites())
            text = xml::Document::parse(text, DocumentReadOptions(true))->toString();
        addFileInfo(text);
        return output.toBytes();
    }
    // In UTF-8 the copy is serialised once: its text is what the hash is taken of (read back
    // first where the kind asks it: the text of that parse written out is these bytes again),
    // and the file is the same bytes with the file information after them.
    const QByteArray bytes = output.toBytes();
    if (ReadsBackWhatItWrites()) // the file information follows
        xml::Document::checkParses(bytes, DocumentReadOptions(), SavedTextAllowance);
    const xml::Node info = addFileInfo(QString::fromUtf8(bytes));
    return bytes + "\r\n" + info.xml().toUtf8();
}

bool TkyFileInfoDocumentService::WriteDocument()
{
    xml::Document &dom = *FkyDocument->XMLDocument();
    if (!FFileInfoNode)
        FFileInfoNode = FindOrCreateFileInfoNode(dom);
    // The copy must not carry the old file information; it goes back whatever happens.
    xml::Node top = dom.documentNode();
    const int index = top.indexOf(FFileInfoNode);
    if (index >= 0)
        top.removeChild(index);
    std::unique_ptr<xml::Document> output;
    try {
        output = BuildOutputCopy();
    } catch (const xml::TooLargeError &error) {
        // The copy's read-back found it past a whole document's bounds: the lawyer is told which.
        if (index >= 0)
            top.insertChild(index, FFileInfoNode);
        throw EDocumentBound(u"A dokumentum nem menthető. "_s + error.Message());
    } catch (...) {
        if (index >= 0)
            top.insertChild(index, FFileInfoNode);
        throw;
    }
    if (index >= 0)
        top.insertChild(index, FFileInfoNode);
    if (!output)
        return false;

    // The history and the live comment change only once the file is in place, so a failed save
    // leaves no "Mentés" line behind.
    QStringList history = FHistory;
    AddHistoryLine(u"Mentés: "_s + GetProgramVersion(), history);
    xml::Node outputTop = output->documentNode();
    for (xml::Node node = outputTop.firstChild(); node;) {
        const xml::Node next = node.nextSibling();
        if (IsFileInfoNode(node))
            outputTop.removeChild(node); // a second comment of a damaged file
        node = next;
    }
    // The values and the whole text before the bytes are made and read back: a document past them
    // is told what is too large (the file's size is checked once the bytes stand).
    CheckOutputBounds(*output, 0);
    xml::Node info;
    const QByteArray bytes = OutputBytes(*output, [&](const QString &hashedText) {
        info = output->createComment(QString());
        WriteFileInfo(SHA1HexOfString(hashedText), SaverInfo(), EncodeFileInfoHistory(history),
                      info);
        outputTop.appendChild(info);
        return info;
    });
    if (!info)
        return false; // the comment must never be left out of a file
    CheckOutputBounds(*output, bytes.size());
    WriteFileAtomically(FFilename, bytes, BeforeRename);

    FHistory = history;
    FFileInfoNode.setText(info.nodeValue());
    FkyDocument->StoreCurrentXML();
    return true;
}

void TkyFileInfoDocumentService::ClearDocument()
{
    FFileInfoNode = {};
    FHistory.clear();
    TkyDocumentService::ClearDocument();
}
