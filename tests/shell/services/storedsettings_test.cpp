/*
 * Exercises StoredSettings on real enciphered files in a temporary folder tree. Most tests prepare
 * a file with writeStore, let Load read and adjust it in memory, change something through a setter
 * and call SaveIfChanged, which writes only when the settings really changed. Whether a write took
 * place is judged by the raw bytes of the file, and what was written by storeXml or by a further
 * StoredSettings that loads the same file. RecordingMessages collects what would be shown to the
 * user, so silence can be tested as well as a warning.
 */
#include "shell/services/storedsettings.h"

#include "framework/docutils.h"
#include "framework/verstring.h"
#include "shell/services/clientbase.h"
#include "shell/services/storetesting.h"
#include "support/readonlyfolder.h"
#include "support/recordingmessages.h"
#include "support/userfiles.h"

#include <QLockFile>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {
namespace shell_services_storedsettings_test {

using namespace Qt::Literals::StringLiterals;
using shell::StoredSettings;

namespace {

// The element Load leaves in the settings once the chamber number upgrade is dealt with; a newly
// created file holds it too. Fixtures end with it unless the upgrade itself is their subject, as
// an input without it comes out of Load with more than it went in with.
const QString Marker = u"<SettingsUpgrades><Upgrade20180905/></SettingsUpgrades>"_s;

// The body goes in unescaped, so it must be well-formed XML unless damage is wanted. Both values
// are passed to one arg call, which fills the places in a single pass, so a "%1" inside the body
// would stay as it is.
QString settingsXml(const QString &body, const QString &version = u"1.0.0.0"_s)
{
    return u"<?xml version=\"1.0\" encoding=\"ISO-8859-2\"?>\n<Quintaro Verzió=\"%1\">%2</Quintaro>"_s
        .arg(version, body);
}

// Settings whose damaged file cannot be moved aside.
class StuckSettings : public StoredSettings
{
public:
    using StoredSettings::StoredSettings;

protected:
    // Reports failure without touching the file, so the damaged bytes stay under the settings' own
    // name, where a later save would hit them.
    bool RenameDamagedFile(const QString &, const QString &) override { return false; }
};

} // namespace

TEST(StoredSettings, FirstStartWritesEmptySettingsSilently)
{
    StoreFolders folders;
    RecordingMessages messages;
    StoredSettings settings(folders.program());
    settings.Load();

    // Load alone has created the file by now, as nothing here calls SaveIfChanged.
    EXPECT_EQ(storeXml(folders.settingsFile()),
              u"<Quintaro Verzió=\"%1\">%2</Quintaro>"_s.arg(GetProgramVersion(), Marker));
    EXPECT_EQ(settings.SettingsFileName(), folders.settingsFile());
    EXPECT_EQ(settings.SettingsDigest().size(), 40);
    // A missing file is a normal first start, not damage: no message is shown and no file is set
    // aside.
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_TRUE(filesLike(folders.config(), u"*serult*"_s).isEmpty());
}

// The lawyer's name tells which file was read: "Régi" is stored in the program folder, "Új" in the
// configuration folder. Both fixtures carry the marker, so no upgrade interferes.
TEST(StoredSettings, OldFileInTheProgramFolder)
{
    struct Case
    {
        const char *name;
        bool inConfig;
        bool movedFromProgram;
    };
    const Case cases[] = {
        {"only in the program folder: moved", false, true},
        {"in both: the configuration's is read, the old one stays", true, false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StoreFolders folders;
        const QString old = folders.program() + u"Quintaro.dat"_s;
        writeStore(
            old, settingsXml(u"<Ügyvédek><Ügyvéd><Név>Régi</Név></Ügyvéd></Ügyvédek>"_s + Marker));
        // Taken before Load, so that an old file which is passed over can be shown to be untouched
        // byte for byte and not merely still there.
        const QByteArray oldBytes = fileBytes(old);
        if (c.inConfig)
            writeStore(
                folders.settingsFile(),
                settingsXml(u"<Ügyvédek><Ügyvéd><Név>Új</Név></Ügyvéd></Ügyvédek>"_s + Marker));

        StoredSettings settings(folders.program());
        settings.Load();

        EXPECT_EQ(QFile::exists(old), !c.movedFromProgram);
        if (!c.movedFromProgram) {
            EXPECT_EQ(fileBytes(old), oldBytes);
        }
        EXPECT_EQ(FindChildElement(settings.Ügyvédek().firstChild(), u"Név"_s).text(),
                  c.inConfig ? u"Új"_s : u"Régi"_s);
    }
}

TEST(StoredSettings, WritesOnlyWhenTheTextChanged)
{
    StoreFolders folders;
    writeStore(folders.settingsFile(),
               settingsXml(u"<ProgramBeállításai><VillogóHibajelzés>Bekapcsolva</VillogóHibajelzés>"
                           u"</ProgramBeállításai>"_s +
                               Marker,
                           u"3.9.0.0"_s));
    const QByteArray before = fileBytes(folders.settingsFile());
    StoredSettings settings(folders.program());
    settings.Load();
    const QString digest = settings.SettingsDigest();

    // Every write enciphers with a new IV, so equal bytes mean nothing was written, and the
    // other version's "Verzió" alone is no reason to write.
    settings.SaveIfChanged();
    EXPECT_EQ(fileBytes(folders.settingsFile()), before);
    EXPECT_EQ(settings.SettingsDigest(), digest);

    // The stored value is "Bekapcsolva", so switching it off is a real change; the write it causes
    // also brings the root's version up to the running program's.
    settings.SetVillogóHibajelzés(false);
    settings.SaveIfChanged();
    EXPECT_NE(fileBytes(folders.settingsFile()), before);
    EXPECT_TRUE(
        storeXml(folders.settingsFile()).contains(u"Verzió=\"%1\""_s.arg(GetProgramVersion())));
    EXPECT_TRUE(storeXml(folders.settingsFile()).contains(u"<VillogóHibajelzés>Kikapcsolva<"_s));

    // The working folder is the current folder while StoreFolders lives, which is where the store
    // looks for this file. It is closed at once, since some platforms refuse to delete an open
    // file.
    QFile debug(folders.work() + u"Quintaro_debug.xml"_s);
    ASSERT_TRUE(debug.open(QIODevice::WriteOnly));
    debug.close();
    // Switching back makes the text differ again, so that the call below really writes; the
    // debugging file is expected to go with that write.
    settings.SetVillogóHibajelzés(true);
    settings.SaveIfChanged();
    EXPECT_FALSE(debug.exists());
}

// Two opposite rules are covered. Automatic update is off only for the exact text "Kikapcsolva",
// while the other two options are on only for the exact text "Bekapcsolva". A stored "x" therefore
// reads as true for the first and false for the others, just like an empty or missing element.
TEST(StoredSettings, TogglesFollowTheirReadingRules)
{
    // automatikus and its text are the expectations for automatic update; off and offText serve
    // both of the options that are off by default.
    struct Case
    {
        const char *stored;
        bool automatikus;
        const char *automatikusText;
        bool off;
        const char *offText;
    };
    // stored == nullptr: the element is missing.
    const Case cases[] = {
        {nullptr, true, "Bekapcsolva", false, "Kikapcsolva"},
        {"", true, "Bekapcsolva", false, "Kikapcsolva"},
        {"x", true, "Bekapcsolva", false, "Kikapcsolva"},
        {"Kikapcsolva", false, "Kikapcsolva", false, "Kikapcsolva"},
        {"Bekapcsolva", true, "Bekapcsolva", true, "Bekapcsolva"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "missing");
        StoreFolders folders;
        QString options;
        // A null pointer leaves the options element without children, which is a different input
        // from the empty string, where the three elements exist but hold no text.
        if (c.stored)
            for (const QString &name : {u"AutomatikusFrissítés"_s, u"VillogóHibajelzés"_s,
                                        u"TEÁORNyomtatásaSzerződésmintára"_s})
                options += u"<%1>%2</%1>"_s.arg(name, QString::fromUtf8(c.stored));
        writeStore(folders.settingsFile(), settingsXml(u"<ProgramBeállításai>"_s + options +
                                                       u"</ProgramBeállításai>"_s + Marker));
        const QByteArray before = fileBytes(folders.settingsFile());
        StoredSettings settings(folders.program());
        settings.Load();

        EXPECT_EQ(settings.AutomatikusFrissítés(), c.automatikus);
        EXPECT_EQ(settings.VillogóHibajelzés(), c.off);
        EXPECT_EQ(settings.TEÁORNyomtatásaSzerződésmintára(), c.off);
        // The texts are looked up after the getters have run, because reading an option puts the
        // value it settled on into the element. A stored "x" has become "Bekapcsolva" or
        // "Kikapcsolva" by now.
        const xml::Node options2 = settings.ProgramBeállításai();
        EXPECT_EQ(FindChildElement(options2, u"AutomatikusFrissítés"_s).text(),
                  QString::fromUtf8(c.automatikusText));
        EXPECT_EQ(FindChildElement(options2, u"VillogóHibajelzés"_s).text(),
                  QString::fromUtf8(c.offText));
        EXPECT_EQ(FindChildElement(options2, u"TEÁORNyomtatásaSzerződésmintára"_s).text(),
                  QString::fromUtf8(c.offText));
        EXPECT_EQ(fileBytes(folders.settingsFile()), before); // rewritten in memory only
    }
}

TEST(StoredSettings, PresenceFlagsAreNotCreatedByTheirTest)
{
    StoreFolders folders;
    StoredSettings settings(folders.program());
    settings.Load();
    EXPECT_FALSE(settings.HasFlag(u"ÜdvözlőAblakRejtése"_s));
    // Asked twice on purpose: had the first question created the element, this one would find it
    // and answer true.
    EXPECT_FALSE(settings.HasFlag(u"ÜdvözlőAblakRejtése"_s));
    settings.SetFlag(u"ÜdvözlőAblakRejtése"_s);
    EXPECT_TRUE(settings.HasFlag(u"ÜdvözlőAblakRejtése"_s));
    // Option behaves the other way round from HasFlag: asking for a missing value returns an empty
    // text and leaves an empty element behind, which the next line looks for.
    EXPECT_EQ(settings.Option(u"FrissítettVerzió"_s), QString());
    EXPECT_FALSE(FindChildElement(settings.ProgramBeállításai(), u"FrissítettVerzió"_s).isNull());
}

TEST(StoredSettings, OldChamberNumberUpgradedInMemoryOnly)
{
    StoreFolders folders;
    // The marker is left out so that the upgrade runs. The first lawyer has the old nested number,
    // the second has none.
    writeStore(folders.settingsFile(),
               settingsXml(u"<Ügyvédek><Ügyvéd><Név>Dr. Kiss Anna</Név><Kamara>"
                           u"<KamaraiNyilvántartásiSzám>12345</KamaraiNyilvántartásiSzám></Kamara>"
                           u"<Belépés>2001</Belépés><Telefon>1</Telefon></Ügyvéd>"
                           u"<Ügyvéd><Név>Dr. Nagy Béla</Név></Ügyvéd></Ügyvédek>"_s));
    const QByteArray before = fileBytes(folders.settingsFile());
    StoredSettings settings(folders.program());
    settings.Load();

    // For the first lawyer the number 12345 moves out of Kamara into a new element placed last,
    // after Telefon, and both Kamara and Belépés disappear. The second lawyer gains nothing, not
    // even an empty element.
    EXPECT_EQ(settings.Ügyvédek().xml(),
              u"<Ügyvédek><Ügyvéd><Név>Dr. Kiss Anna</Név><Telefon>1</Telefon>"
              u"<KamaraiAzonosítóSzám>12345</KamaraiAzonosítóSzám></Ügyvéd>"
              u"<Ügyvéd><Név>Dr. Nagy Béla</Név></Ügyvéd></Ügyvédek>"_s);
    EXPECT_FALSE(
        FindChildElement(FindChildElement(settings.DocumentElement(), u"SettingsUpgrades"_s),
                         u"Upgrade20180905"_s)
            .isNull());
    // The upgrade does not count as a change, so nothing is written although memory and file
    // differ. The file keeps its old form, without the marker, until something else is saved.
    settings.SaveIfChanged();
    EXPECT_EQ(fileBytes(folders.settingsFile()), before);
}

TEST(StoredSettings, AFailingWriteRaisesAndTheNextCallWrites)
{
    StoreFolders folders;
    StoredSettings settings(folders.program());
    settings.Load();
    const QString digest = settings.SettingsDigest();
    const QByteArray before = fileBytes(folders.settingsFile());

    // A folder where the store's lock file must go makes every write fail, even for root.
    const QString lockPath = folders.settingsFile() + u".lock"_s;
    // The inner folder keeps the blocking one from being empty, so it cannot be cleared away by a
    // simple removal.
    ASSERT_TRUE(QDir().mkpath(lockPath + u"/keep"_s));
    settings.SetVillogóHibajelzés(true);
    EXPECT_THROW(settings.SaveIfChanged(), Exception);
    // The digest may move only after a successful write. If it moved on failure, the next
    // SaveIfChanged could take the unsaved change for one already on disk.
    EXPECT_EQ(settings.SettingsDigest(), digest);
    EXPECT_EQ(fileBytes(folders.settingsFile()), before);

    ASSERT_TRUE(QDir(lockPath).removeRecursively());
    // No setter is called between the two attempts, so this write shows that the change was still
    // pending after the failure.
    settings.SaveIfChanged();
    EXPECT_NE(settings.SettingsDigest(), digest);
    EXPECT_TRUE(storeXml(folders.settingsFile()).contains(u"<VillogóHibajelzés>Bekapcsolva<"_s));
}

TEST(StoredSettings, FolderFailures)
{
    // configDir replaces the folder set by StoreFolders: null keeps that one, "" is passed on as
    // an empty value, and "FILE" stands for the path of a plain file made on the spot.
    // blockingFile is put where a folder would have to be created. which selects the query that
    // must raise.
    struct Case
    {
        const char *name;
        const char *configDir;
        const char *blockingFile;
        const char *which;
        const char *text;
    };
    const Case cases[] = {
        {"no common folder", "", nullptr, "common",
         "Az alkalmazások közös adatkönyvtára elérhetetlen."},
        {"common folder is a file", "FILE", nullptr, "common",
         "Az alkalmazások közös adatkönyvtára elérhetetlen."},
        {"configuration folder blocked", nullptr, "Ilmo/Quintaro", "config",
         "Az alkalmazás konfigurációs könyvtárát nem lehet létrehozni."},
        {"update folder blocked", nullptr, "Ilmo/Quintaro/Update", "update",
         "Az alkalmazás frissítési könyvtárát nem lehet létrehozni."},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StoreFolders folders;
        if (c.configDir) {
            QString dir = QString::fromUtf8(c.configDir);
            if (dir == u"FILE"_s) {
                dir = folders.root() + u"plain"_s;
                writeBytes(dir, "x");
            }
            // Set after StoreFolders has put its own value there, so its destructor still restores
            // what the variable held before the test.
            qputenv("QUINTARO_CONFIG_DIR", QFile::encodeName(dir));
        }
        // writeBytes creates the folders above the file, so "Ilmo/Quintaro" becomes a file inside
        // a real Ilmo folder, and no folder can be made beneath it.
        if (c.blockingFile)
            writeBytes(folders.common() + QString::fromUtf8(c.blockingFile), "x");
        const QString which = QString::fromUtf8(c.which);
        try {
            if (which == u"common"_s)
                StoredSettings::CommonDataFolder();
            else if (which == u"config"_s)
                StoredSettings::ConfigFolder();
            else
                StoredSettings::UpdateFolder();
            // ADD_FAILURE records the failure without leaving the test, so the remaining cases
            // still run.
            ADD_FAILURE() << "no exception";
        } catch (const Exception &e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.text));
        }
        // Load has to raise the same text when the common or the configuration folder is missing.
        // A blocked update folder is tried only through its own query.
        if (which != u"update"_s) {
            StoredSettings settings(folders.program());
            try {
                settings.Load();
                ADD_FAILURE() << "Load did not raise";
            } catch (const Exception &e) {
                EXPECT_EQ(e.Message(), QString::fromUtf8(c.text));
            }
        }
    }
}

TEST(StoredSettings, DamagedFileIsKeptAsideWithOneMessage)
{
    // A case fills either bytes or xml. An empty xml means the bytes are written raw, otherwise
    // the text is enciphered first.
    struct Case
    {
        const char *name;
        QByteArray bytes;
        QString xml;
    };
    // The cases fail at successive stages of loading: deciphering, parsing, and upgrading. The
    // last is well-formed XML, but its number element holds a child element instead of text, and
    // it lacks the marker, so the upgrade has to deal with it.
    const Case cases[] = {
        {"not enciphered", "just some text, not ours", {}},
        {"enciphered, not XML", {}, u"Quintaro <<<"_s},
        {"cannot be upgraded",
         {},
         settingsXml(u"<Ügyvédek><Ügyvéd><Kamara><KamaraiNyilvántartásiSzám><x/>"
                     u"</KamaraiNyilvántartásiSzám></Kamara></Ügyvéd></Ügyvédek>"_s)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StoreFolders folders;
        if (c.xml.isEmpty())
            writeBytes(folders.settingsFile(), c.bytes);
        else
            writeStore(folders.settingsFile(), c.xml);
        const QByteArray damaged = fileBytes(folders.settingsFile());
        RecordingMessages messages;
        StoredSettings settings(folders.program());
        settings.Load();

        const QStringList kept = filesLike(folders.config(), u"Quintaro.serult-*.dat"_s);
        ASSERT_EQ(kept.size(), 1);
        // The copy set aside must match the damaged file byte for byte, since it is all that is
        // left of the user's data.
        EXPECT_EQ(fileBytes(folders.config() + kept[0]), damaged);
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_EQ(messages.last().kind, TMessageKind::Warning);
        EXPECT_TRUE(messages.last().text.contains(kept[0])) << messages.last().text.toStdString();
        // Load has already put new, empty settings in place of the damaged file, in the same form
        // as on a first start.
        EXPECT_EQ(storeXml(folders.settingsFile()),
                  u"<Quintaro Verzió=\"%1\">%2</Quintaro>"_s.arg(GetProgramVersion(), Marker));
        // An ordinary change afterwards must be saved without a second message, as the damage has
        // been dealt with.
        settings.SetVillogóHibajelzés(true);
        settings.SaveIfChanged();
        EXPECT_EQ(messages.shown.size(), 1);
    }
}

// The user's own files beside the settings and the client base, named as a save's temporary file
// of another program might be, outlive any number of writes however old they are.
TEST(StoredSettings, WritesOfTheStoresLeaveTheUsersOwnFilesBeside)
{
    StoreFolders folders;
    RecordingMessages messages;
    StoredSettings settings(folders.program());
    settings.Load();
    shell::ClientBase base;
    base.Load();
    // Created only after both stores have loaded, so the files they sit beside are already in
    // place; from here on just the saves in the loop can disturb them.
    const UserFilesBeside ownBesideSettings(folders.settingsFile());
    const UserFilesBeside ownBesideClients(folders.clientBaseFile());
    // Each value differs from the one before, and the first from the default of off, so
    // SaveIfChanged has something to write in each round.
    for (bool flashing : {true, false, true}) {
        settings.SetVillogóHibajelzés(flashing);
        settings.SaveIfChanged();
        base.Save();
    }
    EXPECT_EQ(ownBesideSettings.Damaged(), QStringList());
    EXPECT_EQ(ownBesideClients.Damaged(), QStringList());
    EXPECT_TRUE(messages.shown.isEmpty());
    StoredSettings reread(folders.program());
    reread.Load();
    EXPECT_TRUE(reread.VillogóHibajelzés());
}

TEST(StoredSettings, TwoInstancesFoldInEachOthersChanges)
{
    StoreFolders folders;
    writeStore(
        folders.settingsFile(),
        settingsXml(u"<ProgramBeállításai><TEÁORNyomtatásaSzerződésmintára>Kikapcsolva"
                    u"</TEÁORNyomtatásaSzerződésmintára></ProgramBeállításai>"
                    u"<Ügyvédek><Ügyvéd><Név>Régi</Név></Ügyvéd><Ügyvéd><Név>Törölt</Név></Ügyvéd>"
                    u"</Ügyvédek>"_s +
                    Marker));
    // Both instances load the same file before either changes it, so they start from a common
    // state against which each one's own changes can be told apart.
    StoredSettings a(folders.program());
    StoredSettings b(folders.program());
    a.Load();
    b.Load();
    QSignalSpy foldedB(&b, &shell::EncipheredStore::FoldedIn);

    // A adds a lawyer, removes one, switches automatic update off and sets a presence flag.
    xml::Node ügyvédek = a.Ügyvédek();
    ügyvédek.appendChild(a.SettingsDocument()->createElement(u"Ügyvéd"_s));
    ügyvédek.lastChild().insertNewChildElement(-1, u"Név"_s).setText(u"Új"_s);
    // After the append the children are "Régi" at 0, "Törölt" at 1 and "Új" at 2, so index 1
    // removes the old entry and leaves the new one.
    ügyvédek.removeChild(ügyvédek.child(1));
    a.SetAutomatikusFrissítés(false);
    a.SetFlag(u"ÜdvözlőAblakRejtése"_s);
    a.SaveIfChanged();

    // B only reads automatic update (the reading rule writes "Bekapcsolva" in its memory) and
    // switches the activity codes on.
    EXPECT_TRUE(b.AutomatikusFrissítés());
    b.SetTEÁORNyomtatásaSzerződésmintára(true);
    // The file has changed since B loaded it, so B must take in A's changes before writing. If the
    // value filled in by B's reading rule counted as a change, it would undo A's switching off of
    // automatic update.
    b.SaveIfChanged();
    EXPECT_EQ(foldedB.size(), 1);

    // A third instance, with no memory of its own, shows what is really on disk after both saves.
    StoredSettings c(folders.program());
    c.Load();
    EXPECT_EQ(
        c.Ügyvédek().xml(),
        u"<Ügyvédek><Ügyvéd><Név>Régi</Név></Ügyvéd><Ügyvéd><Név>Új</Név></Ügyvéd></Ügyvédek>"_s);
    EXPECT_FALSE(c.AutomatikusFrissítés());
    EXPECT_TRUE(c.TEÁORNyomtatásaSzerződésmintára());
    EXPECT_TRUE(c.HasFlag(u"ÜdvözlőAblakRejtése"_s));
    // B's memory now holds what it wrote.
    EXPECT_EQ(b.Ügyvédek().xml(), c.Ügyvédek().xml());

    // And A, writing again, takes B's option without losing its own.
    a.SetVillogóHibajelzés(true);
    // The same in the other direction: A still remembers the activity codes as off but never
    // changed them, so B's value has to win.
    a.SaveIfChanged();
    StoredSettings d(folders.program());
    d.Load();
    EXPECT_TRUE(d.TEÁORNyomtatásaSzerződésmintára());
    EXPECT_TRUE(d.VillogóHibajelzés());
    EXPECT_FALSE(d.AutomatikusFrissítés());
}

TEST(StoredSettings, ADamagedFileThatCannotBeMovedIsNeverOverwritten)
{
    StoreFolders folders;
    writeBytes(folders.settingsFile(), "damaged beyond repair");
    RecordingMessages messages;
    StuckSettings settings(folders.program());
    settings.Load();

    // With the damaged file still in place, the settings live in memory alone and writing is
    // barred.
    EXPECT_TRUE(settings.InMemoryOnly());
    ASSERT_EQ(messages.shown.size(), 1);
    // An error this time, where a file successfully set aside brings only a warning.
    EXPECT_EQ(messages.last().kind, TMessageKind::Error);
    EXPECT_TRUE(messages.last().text.contains(u"nem lehetett félretenni"_s));
    EXPECT_TRUE(settings.AutomatikusFrissítés()); // empty settings, usable in memory

    // A real change is needed here, as SaveIfChanged would otherwise have nothing to write and so
    // nothing to refuse.
    settings.SetVillogóHibajelzés(true);
    try {
        settings.SaveIfChanged();
        ADD_FAILURE() << "the write was not refused";
    } catch (const Exception &e) {
        EXPECT_TRUE(e.Message().contains(u"nem menthető"_s));
    }
    // The damaged file is still the only copy, so it must be unchanged after the refused write,
    // and the refusal reaches the caller as an exception, not as a second message.
    EXPECT_EQ(fileBytes(folders.settingsFile()), QByteArray("damaged beyond repair"));
    EXPECT_EQ(messages.shown.size(), 1);
}

// A failed write says what happened: another instance holding the lock, or a folder that cannot
// be written at all (read-only here; full or gone alike).
TEST(StoredSettings, AFailedWriteSaysWhyItFailed)
{
    StoreFolders folders;
    StoredSettings settings(folders.program());
    settings.Load();
    // The messages show the path with the platform's own separators, so the expected text must use
    // them too.
    const QString file = QDir::toNativeSeparators(folders.settingsFile());
    // Returns the message of a failed save, or an empty text when it goes through, so the same
    // call serves both the two failures and the final success.
    auto failure = [&settings] {
        try {
            settings.SaveIfChanged();
        } catch (const Exception &error) {
            return error.Message();
        }
        return QString();
    };
    {
        // Holds the lock file the store itself uses, as another running instance would; it is
        // freed at the end of the block.
        QLockFile other(folders.settingsFile() + u".lock"_s);
        ASSERT_TRUE(other.lock());
        // The only change in this test. It stays pending through both failed attempts and is
        // written by the last call.
        settings.SetVillogóHibajelzés(true);
        EXPECT_EQ(failure(), u"A(z) „%1” fájlt a program egy másik példánya írja, ezért most nem "
                             u"menthető. Próbálja újra!"_s.arg(file));
    }
    {
        ReadOnlyFolder readOnly(folders.config());
        // Where the folder stays writable the message cannot be provoked. GTEST_SKIP leaves the
        // whole test, so the final checks are not run either.
        if (!readOnly.Active())
            GTEST_SKIP() << "the folder cannot be made read-only: "
                         << readOnly.Error().toStdString();
        EXPECT_EQ(failure(), u"A(z) „%1” fájl nem menthető, mert a mappájába nem lehet írni "
                             u"(csak olvasható, betelt vagy elérhetetlen)."_s.arg(file));
    }
    // Needs the lock freed and the folder writable again, which is why both obstacles are confined
    // to blocks of their own.
    EXPECT_EQ(failure(), QString());
    EXPECT_TRUE(storeXml(folders.settingsFile()).contains(u"<VillogóHibajelzés>Bekapcsolva<"_s));
}

} // namespace shell_services_storedsettings_test
} // namespace
