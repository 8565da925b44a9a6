#pragma once

#include "shell/services/encipheredstore.h"

#include <QSet>
#include <QString>

#include <memory>

namespace shell {

// The folder with one slash at its end.
QString FolderWithSlash(const QString &folder);

// The program's options, the lawyer list and the record of the downloaded installer: one XML
// document with the root "Quintaro", enciphered in "Quintaro.dat" in the configuration folder.
// Its users read and change the document directly (the lawyer list) or through the option
// accessors below, and call SaveIfChanged after every change: the file is written only when the
// document's text changed since it was last loaded or written.
//
// Options are read and written through the accessors, which look an element up by name and
// create it empty when it is missing (ChildOrCreate). An option written through them counts as
// this instance's change when another instance's changes are folded in; one only read (also when
// the reading rule rewrote it in memory) takes the other instance's value.
class StoredSettings : public EncipheredStore
{
    Q_OBJECT
public:
    // programFolder: the program's own folder, where older versions kept their settings file;
    // "" for the folder of the running executable.
    explicit StoredSettings(const QString &programFolder = {}, QObject *parent = nullptr);

    // Reads the settings file, or starts empty settings and writes them at once. A file only in
    // the program folder is moved to the configuration folder first. Throws only for the folder
    // failures (see ConfigFolder).
    void Load();
    // Writes the file when the document's text changed; a new program version alone writes
    // nothing. Throws Exception when the write fails, and the next call tries again.
    void SaveIfChanged();
    // Releases the document. The digest stays, so a later Load compares against it.
    void Clear();

    xml::Document *SettingsDocument() const { return Document(); }
    QString SettingsFileName() const { return FileName(); }
    // SHA-1 of the document text as last loaded or written, 40 upper-case hexadecimal digits.
    QString SettingsDigest() const { return FDigest; }
    QString ProgramFolder() const { return FProgramFolder; } // with a trailing '/'

    // The elements under the root, created when missing. The settings must be loaded.
    xml::Node ProgramBeállításai() const;
    xml::Node Ügyvédek() const;

    // A text option of "ProgramBeállításai"; reading creates a missing one, empty.
    QString Option(const QString &name);
    void SetOption(const QString &name, const QString &value);
    // A presence flag: only whether the element exists counts. The test never creates it.
    bool HasFlag(const QString &name) const;
    void SetFlag(const QString &name);

    // The three toggles, stored as "Bekapcsolva" or "Kikapcsolva". Reading rewrites the stored
    // text to the value read (in memory only: nothing is saved).
    bool AutomatikusFrissítés();            // on unless exactly "Kikapcsolva"
    bool VillogóHibajelzés();               // off unless exactly "Bekapcsolva"
    bool TEÁORNyomtatásaSzerződésmintára(); // off unless exactly "Bekapcsolva"
    void SetAutomatikusFrissítés(bool on);
    void SetVillogóHibajelzés(bool on);
    void SetTEÁORNyomtatásaSzerződésmintára(bool on);

    // Folders, each with a trailing '/', created with their parents when missing. The common data
    // folder is $QUINTARO_CONFIG_DIR when that is set, else the system's shared data folder of
    // this user.
    static QString CommonDataFolder(); // "Az alkalmazások közös adatkönyvtára elérhetetlen."
    static QString ConfigFolder(); // "Az alkalmazás konfigurációs könyvtárát nem lehet létrehozni."
    static QString UpdateFolder(); // "Az alkalmazás frissítési könyvtárát nem lehet létrehozni."
    static QString MRUFileName(); // the recent-files list

protected:
    void Upgrade(xml::Document &document) override;
    std::unique_ptr<xml::Document> EmptyDocument() const override;
    void FoldIn(const xml::Document &base, const xml::Document &theirs) override;
    QString WriteText() override;

private:
    QString CurrentDigest() const;
    xml::Node KeptChild(xml::Node &kept, const QString &name) const;
    void ForgetKeptNodes();
    bool ReadToggle(const QString &name, bool onUnlessOff);

    QString FProgramFolder;
    QString FDigest;
    QSet<QString> FWrittenOptions; // options this instance wrote since it last saved
    // The root's two elements the options and the lawyers live in, and the digest of the
    // document's text with the document and its count of changes it holds for.
    mutable xml::Node FProgramBeállításai;
    mutable xml::Node FÜgyvédek;
    mutable const xml::Document *FDigestOf = nullptr;
    mutable quint64 FDigestChangeCount = 0;
    mutable QString FCurrentDigest;
};

// The settings of this process: the start-up check and the main window load them, every user of
// the settings reads them here.
StoredSettings &GlobalSettings();
void ResetGlobalSettings(); // a fresh, unloaded instance (for tests)

} // namespace shell
