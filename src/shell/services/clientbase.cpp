/*
 * Keeps the user's clients, persons and firms, as entries of one enciphered XML document held in
 * memory. Load reads the file or starts an empty one, then registers the base with the holder
 * through which the rest of the program reaches it. SaveParty and Import change the document first
 * and write it afterwards; when writing fails they undo the change or reload, so that memory and
 * file stay equal. A client is recognized by its kind and display text, and its tax key only
 * decides whether an existing entry is to be overwritten.
 */
#include "shell/services/clientbase.h"

#include "framework/childorcreate.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/usermessages.h"
#include "framework/verstring.h"
#include "framework/xml/domlimits.h"
#include "shell/services/storedsettings.h"

#include <QDir>
#include <QSet>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

const QString Személymutató = u"Személymutató"_s;
const QString Cégmutató = u"Cégmutató"_s;

// Loops over the root's children use this to pass over text nodes and other elements.
bool isParty(const xml::Node &node)
{
    return node.isElement() && (node.localName() == Személymutató || node.localName() == Cégmutató);
}

// Reading the document's elements never creates anything in them.
QString textOf(const xml::Node &parent, const QString &name)
{
    // A missing element and an empty one both read as an empty string.
    const xml::Node child = FindChildElement(parent, name);
    return child.isNull() ? QString() : child.peekText();
}

// A name the source lacks is written as empty text, so old text in dest does not survive.
// copyAddress differs in this.
void copyTexts(const xml::Node &source, const xml::Node &dest, const QStringList &names)
{
    for (const QString &name : names)
        ChildOrCreate(dest, name).setText(textOf(source, name));
}

// Every part the source address has, in its order; parts it lacks keep their text in dest.
void copyAddress(const xml::Node &source, const xml::Node &dest)
{
    // A null source gives a null first part, so the loop does not run and dest keeps its address.
    for (xml::Node part = source.isNull() ? xml::Node() : source.firstChild(); part;
         part = part.nextSibling())
        if (part.isElement())
            ChildOrCreate(dest, part.localName()).setText(part.peekText());
}

// Counts the texts built by all bases together, since building them is the costly part of a
// search; DisplayTextsBuilt reads it.
qint64 displayTextsBuilt = 0;

QString displayText(const xml::Node &party)
{
    ++displayTextsBuilt;
    return party.localName() == Személymutató ? PersonNodeToText(party) : FirmNodeToText(party);
}

// What tells a client apart: its kind and its display text.
QString identityOf(const xml::Node &party)
{
    // The kind is part of the key, so a person and a firm with the same display text remain two
    // clients.
    return party.localName() + u'\n' + displayText(party);
}

} // namespace

ClientBase::ClientBase(QObject *parent)
    : EncipheredStore(parent)
{}

ClientBase::~ClientBase()
{
    // The holder must not keep a pointer to a base that is being destroyed.
    request::ClientBaseHolder::Instance().RemoveClientBase(this);
}

void ClientBase::Load()
{
    const QString fileName = StoredSettings::ConfigFolder() + u"Cb.dat"_s;
    // When there is nothing to read, the base starts empty and its file is written at once, unless
    // the base is to live in memory only.
    if (!ReadStore(fileName)) {
        StartEmpty(fileName, EmptyDocument());
        if (!InMemoryOnly()) {
            try {
                Save();
            } catch (const Exception &) {
                // The next change reports the failure to write.
            }
        }
    }
    // Comes last, so the base others find through the holder already has its content.
    request::ClientBaseHolder::Instance().SetClientBase(this);
}

void ClientBase::Save()
{
    if (!IsLoaded())
        throw Exception(u"Az ügyféladatbázis nincs betöltve."_s);
    WriteStore();
}

std::unique_ptr<xml::Document> ClientBase::EmptyDocument() const
{
    auto document = std::make_unique<xml::Document>();
    document->setDeclaration(u"1.0"_s, u"UTF-8"_s);
    document->setDocumentElement(document->createElement(u"Ügyféladatbázis"_s));
    return document;
}

QString ClientBase::WriteText()
{
    // Each write stamps the program's version on the root of the document in memory, not on a
    // copy.
    xml::Node root = DocumentElement();
    root.setAttribute(u"Verzió"_s, GetProgramVersion());
    return Document()->toString();
}

QString ClientBase::WhatIsWritten() const
{
    return u"Az ügyféladatbázis („%1”)"_s.arg(QDir::toNativeSeparators(FileName()));
}

void ClientBase::FoldIn(const xml::Document &base, const xml::Document &theirs)
{
    FoldInByElementText(DocumentElement(), base.documentElement(), theirs.documentElement());
}

void ClientBase::Clear()
{
    ClearStore();
}

// Changes not yet written are lost. Import uses this to get rid of entries it has already
// appended.
void ClientBase::Reload()
{
    Clear();
    Load();
}

void ClientBase::Import(const QString &fileName)
{
    try {
        // The whole file is read before the base is touched, so an unreadable file adds nothing.
        const auto imported = ReadEncipheredXML(fileName);
        // The clients of the base and those appended so far, found by their identity: each
        // entry's display text is built once, not once for every entry imported after it.
        QSet<QString> known;
        for (xml::Node entry = DocumentElement().firstChild(); entry; entry = entry.nextSibling())
            if (isParty(entry))
                known.insert(identityOf(entry));
        const xml::Node root = imported->documentElement();
        // The key stored is that of the appended entry, which holds only the fields CopyParty
        // takes over. Storing it also catches repeats within the file: of two equal persons the
        // first is appended and the second skipped.
        for (xml::Node child = root.firstChild(); child; child = child.nextSibling())
            if (isParty(child) && !known.contains(identityOf(child)))
                known.insert(identityOf(AppendParty(child)));
        // Has its own handler because a failure to write the base is not a fault of the imported
        // file and gets its own message.
        try {
            Save();
        } catch (const Exception &e) {
            Reload(); // the base stays as its file holds it
            ShowError(e.Message());
            return;
        }
    } catch (const std::exception &e) {
        // Some entries may already be appended when the error comes, so the base is read back from
        // its file. If that fails too, it is emptied rather than left half imported.
        try {
            Reload();
        } catch (const Exception &) {
            Clear();
        }
        // A sound base larger than the program reads is told as such, as at the start.
        if (const auto *tooLarge = dynamic_cast<const xml::TooLargeError *>(&e))
            ShowError(
                u"A(z) „%1” fájlt a program nem tudja betölteni, mert túl sok adatot "
                u"tartalmaz.\r\n%2"_s.arg(QDir::toNativeSeparators(fileName), tooLarge->Message()));
        else
            ShowFileDamaged();
        return;
    }
    ShowLoadCompleted();
}

// Returns the first entry of the same kind and display text, or a null node. The party itself is
// skipped, so a node already in the base finds only another entry. The cheap kind check precedes
// the building of the text.
xml::Node ClientBase::FindParty(const xml::Node &party) const
{
    const xml::Node root = DocumentElement();
    if (root.isNull() || !isParty(party))
        return {};
    const QString kind = party.localName();
    const QString text = displayText(party);
    for (xml::Node entry = root.firstChild(); entry; entry = entry.nextSibling())
        if (entry != party && entry.isElement() && entry.localName() == kind &&
            displayText(entry) == text)
            return entry;
    return {};
}

xml::Node ClientBase::AppendParty(const xml::Node &party)
{
    // Filled while detached, so a party that cannot be read leaves the base as it was.
    const xml::Node entry = Document()->createElement(party.localName());
    CopyParty(party, entry);
    xml::Node root = DocumentElement();
    root.appendChild(entry);
    return entry;
}

// Copies a fixed set of fields, creating the elements dest lacks; anything else in the source is
// left behind. A person's fields lie directly under the entry, a firm's under CégAzonosító.
void ClientBase::CopyParty(const xml::Node &source, const xml::Node &dest)
{
    if (source.localName() == Személymutató) {
        copyTexts(source, dest,
                  {u"Név"_s, u"SzületésiIdő"_s, u"AnyjaNeve"_s, u"AdóazonosítóJel"_s,
                   u"KülföldiAdóazonosítóJel"_s, u"Ország"_s});
        // Both residences are created in dest even when the source has neither, so each entry has
        // the same outline.
        for (const QString &residence : {u"Lakóhely"_s, u"KülföldiLakóhely"_s})
            copyAddress(FindChildElement(FindChildElement(source, residence), u"TagoltCím"_s),
                        ChildOrCreate(ChildOrCreate(dest, residence), u"TagoltCím"_s));
    } else if (source.localName() == Cégmutató) {
        const xml::Node sourceFirm = FindChildElement(source, u"CégAzonosító"_s);
        const xml::Node destFirm = ChildOrCreate(dest, u"CégAzonosító"_s);
        copyTexts(sourceFirm, destFirm,
                  {u"Cégjegyzékszám"_s, u"NyilvántartásiSzám"_s, u"KülföldiNyilvántartásiSzám"_s,
                   u"KülföldiNyilvántartóHatóságNeve"_s, u"EUID"_s, u"NincsEUID"_s, u"Név"_s});
        copyAddress(FindChildElement(sourceFirm, u"TagoltCím"_s),
                    ChildOrCreate(destFirm, u"TagoltCím"_s));
        // Copied apart from the texts above so that in a new entry these elements are created
        // after the address.
        copyTexts(sourceFirm, destFirm, {u"Adószám"_s, u"KülföldiAdószám"_s, u"Ország"_s});
    }
}

qint64 ClientBase::DisplayTextsBuilt()
{
    return displayTextsBuilt;
}

// The domestic number counts only when both foreign fields are empty. A foreign number 12 with the
// country AT gives "12 (AT)", whatever the domestic number is.
QString ClientBase::TaxKey(const xml::Node &party)
{
    const QString adóazonosítóJel = textOf(party, u"AdóazonosítóJel"_s).trimmed();
    const QString külföldi = textOf(party, u"KülföldiAdóazonosítóJel"_s).trimmed();
    const QString ország = textOf(party, u"Ország"_s).trimmed();
    if (külföldi.isEmpty() && ország.isEmpty())
        return adóazonosítóJel;
    return külföldi + u" ("_s + ország + u")"_s;
}

bool ClientBase::CanSavePerson(const QString &name, const QString &motherName, const QString &place,
                               const QString &foreignPlace) const
{
    return request::ClientBaseCanSavePerson(name, motherName, place, foreignPlace);
}

bool ClientBase::CanSaveFirm(const QString &name, const QString &place, const QString &identifier,
                             const QString &country, const QString &foreignIdentifier) const
{
    return request::ClientBaseCanSaveFirm(name, place, identifier, country, foreignIdentifier);
}

void ClientBase::SaveParty(const xml::Node &party)
{
    // Before the base is loaded, or for a node that is no client, nothing happens and no message
    // appears.
    if (!IsLoaded() || !isParty(party))
        return;
    xml::Node root = DocumentElement();
    try {
        const xml::Node existing = FindParty(party);
        if (existing.isNull()) {
            const xml::Node entry = AppendParty(party);
            try {
                Save();
            } catch (...) {
                root.removeChild(entry); // memory stays equal to the file
                throw;
            }
            ShowPersonSaved();
            return;
        }
        const QString existingKey = TaxKey(existing);
        const QString newKey = TaxKey(party);
        // Same identity and same tax key mean the same client: the user is told so and nothing is
        // written.
        if (existingKey == newKey) {
            ShowPersonAlreadyInClientBase();
            return;
        }
        if (!ConfirmOverwriteTaxId(existingKey, newKey))
            return;
        // A deep, detached copy of the entry as it was, kept for putting it back if the write
        // fails.
        const xml::Node before = existing.clone(true);
        // A rehearsal on a throwaway copy: if it throws, the real entry has not been touched.
        CopyParty(party, before.clone(true)); // a party that cannot be read stops here
        CopyParty(party, existing);
        try {
            Save();
        } catch (...) {
            // The entry is put back only if it is still part of the document. Inserting the old
            // copy before it and then removing it keeps the client's place in the order.
            if (existing.isInTree()) {
                root.insertBefore(before, existing);
                root.removeChild(existing);
            }
            throw;
        }
    } catch (const Exception &e) {
        // Ends a failed save with a message; exceptions of other types go on to the caller, after
        // the undo steps above.
        ShowError(e.Message());
    }
}

} // namespace shell

#include "moc_clientbase.cpp"
