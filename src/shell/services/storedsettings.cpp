#include "shell/services/storedsettings.h"

#include "framework/childorcreate.h"
#include "framework/cipher.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/verstring.h"
#include "shell/services/storedsettingsupgrade.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

const QString On = u"Bekapcsolva"_s;
const QString Off = u"Kikapcsolva"_s;

QString createdFolder(const QString &folder, const QString &failure)
{
    if (!QDir().mkpath(folder) || !QFileInfo(folder).isDir())
        throw Exception(failure);
    return FolderWithSlash(folder);
}

} // namespace

QString FolderWithSlash(const QString &folder)
{
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

StoredSettings::StoredSettings(const QString &programFolder, QObject *parent)
    : EncipheredStore(parent)
    , FProgramFolder(FolderWithSlash(
          programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder))
{}

void StoredSettings::Load()
{
    const QString newPath = ConfigFolder() + u"Quintaro.dat"_s;
    const QString oldPath = FProgramFolder + u"Quintaro.dat"_s;
    if (!QFileInfo::exists(newPath) && QFileInfo::exists(oldPath))
        QFile::rename(oldPath, newPath); // when the move fails, empty settings start here
    FWrittenOptions.clear();
    ForgetKeptNodes();
    if (ReadStore(newPath)) {
        FDigest = CurrentDigest();
        return;
    }
    StartEmpty(newPath, EmptyDocument());
    if (InMemoryOnly()) {
        FDigest = CurrentDigest();
        return;
    }
    // Written at once, whatever the remembered digest says. A failed write leaves the digest as
    // it was, so the next SaveIfChanged tries again and reports the failure to its caller.
    try {
        WriteStore();
        FDigest = CurrentDigest();
    } catch (const Exception &) {
    }
}

void StoredSettings::SaveIfChanged()
{
    if (!IsLoaded() || CurrentDigest() == FDigest)
        return;
    WriteStore();
    // A debugging copy that older versions left behind would show stale settings.
    QFile::remove(QDir::current().filePath(u"Quintaro_debug.xml"_s));
    FDigest = CurrentDigest();
    FWrittenOptions.clear();
}

void StoredSettings::Clear()
{
    ForgetKeptNodes();
    ClearStore();
    FWrittenOptions.clear();
}

QString StoredSettings::CurrentDigest() const
{
    // Worked out again only once the document changed: every SaveIfChanged asks for it.
    const xml::Document *document = Document();
    if (FDigestOf == document && FDigestChangeCount == document->changeCount())
        return FCurrentDigest;
    FDigestOf = document;
    FDigestChangeCount = document->changeCount();
    // Of the text as it is written, a piece at a time: the text itself is never held.
    Sha1Stream digest;
    document->writeBytes([&digest](QByteArrayView piece) { digest.add(piece); });
    FCurrentDigest = QString::fromLatin1(digest.result().toHex().toUpper());
    return FCurrentDigest;
}

std::unique_ptr<xml::Document> StoredSettings::EmptyDocument() const
{
    auto document = std::make_unique<xml::Document>();
    document->setDeclaration(u"1.0"_s, u"ISO-8859-2"_s);
    document->setDocumentElement(document->createElement(u"Quintaro"_s));
    ChildOrCreate(ChildOrCreate(document->documentElement(), u"SettingsUpgrades"_s),
                  u"Upgrade20180905"_s);
    return document;
}

QString StoredSettings::WriteText()
{
    xml::Node root = DocumentElement();
    root.setAttribute(u"Verzió"_s, GetProgramVersion());
    return Document()->toString();
}

void StoredSettings::Upgrade(xml::Document &document)
{
    StoredSettingsUpgrade::RunUpgrades(document);
}

void StoredSettings::FoldIn(const xml::Document &base, const xml::Document &theirs)
{
    const xml::Node baseRoot = base.documentElement();
    const xml::Node theirRoot = theirs.documentElement();

    // Options by name: the other instance's value wherever this one left the option alone.
    xml::Node ours = ProgramBeállításai();
    const xml::Node baseOptions = FindChildElement(baseRoot, u"ProgramBeállításai"_s);
    const xml::Node theirOptions = FindChildElement(theirRoot, u"ProgramBeállításai"_s);
    QStringList names;
    QSet<QString> seen;
    for (const xml::Node &options : {baseOptions, theirOptions})
        for (xml::Node option = options.isNull() ? xml::Node() : options.firstChild(); option;
             option = option.nextSibling())
            if (option.isElement() && !seen.contains(option.localName())) {
                seen.insert(option.localName());
                names.append(option.localName());
            }
    for (const QString &name : std::as_const(names)) {
        if (FWrittenOptions.contains(name))
            continue;
        const xml::Node theirOption = FindChildElement(theirOptions, name);
        xml::Node ourOption = FindChildElement(ours, name);
        try {
            if (theirOption) {
                const QString value = theirOption.peekText();
                if (ourOption.isNull())
                    ourOption = ours.insertNewChildElement(-1, name);
                if (value.isEmpty() && !ourOption.hasChildNodes())
                    continue; // a presence flag
                ourOption.setText(value);
            } else if (ourOption && FindChildElement(baseOptions, name)) {
                ours.removeChild(ourOption);
            }
        } catch (const xml::Error &) {
            // An option that is no text (not one of ours) is left as this instance has it.
        }
    }

    FoldInByElementText(Ügyvédek(), FindChildElement(baseRoot, u"Ügyvédek"_s),
                        FindChildElement(theirRoot, u"Ügyvédek"_s));

    const xml::Node ourUpgrades = ChildOrCreate(DocumentElement(), u"SettingsUpgrades"_s);
    if (const xml::Node theirUpgrades = FindChildElement(theirRoot, u"SettingsUpgrades"_s))
        for (xml::Node marker = theirUpgrades.firstChild(); marker; marker = marker.nextSibling())
            if (marker.isElement())
                ChildOrCreate(ourUpgrades, marker.localName());
}

xml::Node StoredSettings::ProgramBeállításai() const
{
    return KeptChild(FProgramBeállításai, u"ProgramBeállításai"_s);
}

xml::Node StoredSettings::Ügyvédek() const
{
    return KeptChild(FÜgyvédek, u"Ügyvédek"_s);
}

xml::Node StoredSettings::KeptChild(xml::Node &kept, const QString &name) const
{
    // Looked up once a load: the options are read at every turn, and the root of a settings file
    // may hold many other elements before them.
    const xml::Node root = DocumentElement();
    if (kept.isNull() || kept.parent() != root)
        kept = ChildOrCreate(root, name);
    return kept;
}

void StoredSettings::ForgetKeptNodes()
{
    FProgramBeállításai = {};
    FÜgyvédek = {};
    FDigestOf = nullptr;
}

QString StoredSettings::Option(const QString &name)
{
    return ChildOrCreate(ProgramBeállításai(), name).text();
}

void StoredSettings::SetOption(const QString &name, const QString &value)
{
    ChildOrCreate(ProgramBeállításai(), name).setText(value);
    FWrittenOptions.insert(name);
}

bool StoredSettings::HasFlag(const QString &name) const
{
    return !FindChildElement(ProgramBeállításai(), name).isNull();
}

void StoredSettings::SetFlag(const QString &name)
{
    ChildOrCreate(ProgramBeállításai(), name);
    FWrittenOptions.insert(name);
}

bool StoredSettings::ReadToggle(const QString &name, bool onUnlessOff)
{
    xml::Node option = ChildOrCreate(ProgramBeállításai(), name);
    const bool on = onUnlessOff ? option.text() != Off : option.text() == On;
    option.setText(on ? On : Off); // the reading rule, in memory only
    return on;
}

bool StoredSettings::AutomatikusFrissítés()
{
    return ReadToggle(u"AutomatikusFrissítés"_s, true);
}

bool StoredSettings::VillogóHibajelzés()
{
    return ReadToggle(u"VillogóHibajelzés"_s, false);
}

bool StoredSettings::TEÁORNyomtatásaSzerződésmintára()
{
    return ReadToggle(u"TEÁORNyomtatásaSzerződésmintára"_s, false);
}

void StoredSettings::SetAutomatikusFrissítés(bool on)
{
    SetOption(u"AutomatikusFrissítés"_s, on ? On : Off);
}

void StoredSettings::SetVillogóHibajelzés(bool on)
{
    SetOption(u"VillogóHibajelzés"_s, on ? On : Off);
}

void StoredSettings::SetTEÁORNyomtatásaSzerződésmintára(bool on)
{
    SetOption(u"TEÁORNyomtatásaSzerződésmintára"_s, on ? On : Off);
}

QString StoredSettings::CommonDataFolder()
{
    // One folder per user, not one for the whole machine: a folder that every user may write
    // would let one user plant an installer for another.
    const QString folder =
        qEnvironmentVariableIsSet("QUINTARO_CONFIG_DIR")
            ? qEnvironmentVariable("QUINTARO_CONFIG_DIR")
            : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    const QString failure = u"Az alkalmazások közös adatkönyvtára elérhetetlen."_s;
    if (folder.isEmpty())
        throw Exception(failure);
    return createdFolder(QDir(folder).absolutePath(), failure);
}

QString StoredSettings::ConfigFolder()
{
    return createdFolder(CommonDataFolder() + u"Ilmo/Quintaro/4.0"_s,
                         u"Az alkalmazás konfigurációs könyvtárát nem lehet létrehozni."_s);
}

QString StoredSettings::UpdateFolder()
{
    return createdFolder(CommonDataFolder() + u"Ilmo/Quintaro/Update"_s,
                         u"Az alkalmazás frissítési könyvtárát nem lehet létrehozni."_s);
}

QString StoredSettings::MRUFileName()
{
    return ConfigFolder() + u"QuintaroMRU.ini"_s;
}

namespace {

std::unique_ptr<StoredSettings> &globalSettings()
{
    static std::unique_ptr<StoredSettings> settings;
    return settings;
}

} // namespace

StoredSettings &GlobalSettings()
{
    if (!globalSettings())
        globalSettings() = std::make_unique<StoredSettings>();
    return *globalSettings();
}

void ResetGlobalSettings()
{
    globalSettings().reset();
}

} // namespace shell

#include "moc_storedsettings.cpp"
