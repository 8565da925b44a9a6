/*
 * Does one update check on a worker thread. Check sends the version query with some machine data,
 * reads the INI reply into the result fields and looks for a matching installer already in the
 * update folder; failing that, it downloads one when the conditions hold. A file's location goes
 * into the results after its MD5 digest matched the announced one. run turns the outcome into the
 * end signal. The result fields have no lock, so the owner sets the inputs before start and reads
 * the results after the signal.
 */
#include "shell/services/updatethread.h"

#include "framework/cipher.h"
#include "framework/codepage.h"
#include "shell/services/httptransport.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QHostInfo>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSysInfo>
#include <QUrl>

#include <sys/stat.h>

using namespace Qt::Literals::StringLiterals;

namespace shell {

namespace {

QString firstIPv4()
{
    const QHostInfo info = QHostInfo::fromName(QHostInfo::localHostName());
    for (const QHostAddress &address : info.addresses()) {
        if (address.protocol() == QAbstractSocket::IPv4Protocol)
            return address.toString();
    }
    return u"0.0.0.0"_s;
}

QString rootVolumeSerial()
{
    struct stat info
    {};
    if (::stat("/", &info) != 0)
        return {};
    // A device id of 2049 gives "801".
    return QString::number(quint64(info.st_dev), 16).toUpper();
}

QString kernelVersion()
{
    // "6.1.0-18-amd64" gives "6.1.0": the three numbers, then a blank for the missing service pack.
    QStringList numbers;
    const QString kernel = QSysInfo::kernelVersion();
    for (const QString &part : kernel.split(u'.')) {
        QString digits;
        for (QChar c : part) {
            if (!c.isDigit())
                break;
            digits += c;
        }
        if (digits.isEmpty() || numbers.size() == 3)
            break;
        numbers << digits;
    }
    // Numbers the kernel text lacks become zeros: "4.19-rc1" gives "4.19.0 ".
    while (numbers.size() < 3)
        numbers << u"0"_s;
    return numbers.join(u'.') + u' ';
}

bool programFolderWritable()
{
    return QFileInfo(QCoreApplication::applicationDirPath()).isWritable();
}

bool folderWritable(const QString &folder)
{
    // At least seven hex digits: 255 gives "~00000FF".
    const QString name =
        u"~%1"_s.arg(QRandomGenerator::global()->bounded(2147483647), 7, 16, QChar(u'0')).toUpper();
    QFile probe(QDir(folder).filePath(name));
    // NewOnly refuses an existing file, so the probe neither overwrites nor removes one that was
    // there before.
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return false;
    probe.close();
    probe.remove();
    return true;
}

// The reply's INI text; section and key names compared without regard to case.
QHash<QString, QString> readIni(const QString &text)
{
    QHash<QString, QString> values; // "section/key" lower-cased
    QString section;
    for (QString line : text.split(u'\n')) {
        line = line.trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed().toLower();
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (equals <= 0 || line.startsWith(u';'))
            continue;
        const QString key = section + u'/' + line.left(equals).trimmed().toLower();
        // The first of two equal keys wins. Under "[DownloadURL]" the line "Quintaro = a=b" is
        // stored as "downloadurl/quintaro" with the value "a=b", since the split is at the first
        // '='.
        if (!values.contains(key))
            values.insert(key, line.mid(equals + 1).trimmed());
    }
    return values;
}

} // namespace

TUpdateSystemInfo TUpdateSystemInfo::Defaults()
{
    return {firstIPv4, rootVolumeSerial, kernelVersion, programFolderWritable, folderWritable};
}

TUpdateThread::TUpdateThread(QObject *parent)
    : QThread(parent)
{}

TUpdateThread::~TUpdateThread()
{
    // The flag is set before the wait, so the worker can stop early; destroying a QThread that
    // still runs would abort the program.
    Terminate();
    wait();
}

QString TUpdateThread::QueryURL() const
{
    const QString data = u"ky="_s + FSystem.IPv4() + u"&svi="_s + FSystem.VolumeSerial() +
                         u"&os="_s + FSystem.SystemVersion() + u"&ver="_s + FOldVersionNumber;
    return ProductServerEndpoint().BaseURL() + u"/download/chkdandgtvrsn.php?szd="_s +
           QString::fromLatin1(data.toUtf8().toBase64());
}

QString TUpdateThread::InstallerFileName(const QString &url)
{
    const QString tail = url.mid(url.lastIndexOf(u'/') + 1);
    if (tail.isEmpty() || tail == u"."_s || tail == u".."_s || tail.contains(u'\\') ||
        tail.contains(u'/'))
        return {};
    return tail;
}

void TUpdateThread::run()
{
    bool succeeded = false;
    try {
        // An exception leaving run would end the program, so it is turned into a failed check.
        succeeded = Check();
    } catch (...) {
        succeeded = false;
    }
    if (!Terminated())
        emit UpdateCheckEnded(succeeded);
}

bool TUpdateThread::Check()
{
    const QString queryURL = QueryURL();
    THTTPCOMWrapper wrapper(UUserAgent::GetUserAgent());
    wrapper.OnCheckTerminated = [this] { return Terminated(); };
    wrapper.URL = queryURL;
    if (wrapper.Send() != 200 || wrapper.Status() != 200 || Terminated())
        return false;

    const QHash<QString, QString> ini = readIni(FromCP1250(wrapper.ResponseStream()));
    FDownloadedFileVersion = ini.value(u"currentversions/quintaro"_s);
    const QString installerURL = ini.value(u"downloadurl/quintaro"_s);
    FDownloadedFileHash = ini.value(u"filehash/quintaro"_s).toUpper();
    // Compared as text and for difference, not for order: whichever other version the server names
    // counts as new.
    FNewUpdateAvailable =
        !FDownloadedFileVersion.isEmpty() && FDownloadedFileVersion != FOldVersionNumber;

    // An installer comes only over the scheme of the query itself (https in the program), and
    // only under a plain file name inside the update folder.
    const QString fileName = InstallerFileName(installerURL);
    const QUrl parsed(installerURL, QUrl::StrictMode);
    const bool fetchable =
        !fileName.isEmpty() && parsed.isValid() && parsed.scheme() == QUrl(queryURL).scheme();
    QString downloadURL;
    if (!fileName.isEmpty()) {
        const QString localPath = FSavePath + fileName;
        // An installer with the right digest from an earlier check is used again, even with
        // downloads switched off.
        if (QFileInfo(localPath).isFile() && !FDownloadedFileHash.isEmpty() &&
            MD5HexOfFile(localPath).toUpper() == FDownloadedFileHash)
            FDownloadedFileLocation = localPath;
        else if (fetchable)
            downloadURL = installerURL;
    }

    // The version query has succeeded by now, so the exits from here on return true and the owner
    // still learns of a new version. FolderWritable is asked last because its default creates a
    // file.
    if (Terminated() || downloadURL.isEmpty() || !FDownloadEnabled ||
        FDownloadedFileVersion == FOldVersionNumber || !FSystem.IsAdministrator() ||
        !FSystem.FolderWritable(FSavePath))
        return true;

    wrapper.CleanSlate();
    wrapper.URL = downloadURL;
    wrapper.Kind = TRequestKind::Installer;
    if (wrapper.Send() != 200 || wrapper.Status() != 200 || Terminated())
        return true;
    const QByteArray &body = wrapper.ResponseStream();
    const QString digest =
        QString::fromLatin1(QCryptographicHash::hash(body, QCryptographicHash::Md5).toHex())
            .toUpper();
    // Both digests are upper case. An empty announced one cannot match, so the body is then
    // dropped unsaved.
    if (digest != FDownloadedFileHash)
        return true;
    QDir().mkpath(FSavePath);
    FDownloadedFileLocation = FSavePath + fileName;
    // QSaveFile writes to a temporary file and renames it in commit, so a failed write leaves no
    // half installer under this name. The location is then cleared, but the version is still
    // reported.
    QSaveFile file(FDownloadedFileLocation);
    if (!file.open(QIODevice::WriteOnly) || file.write(body) != body.size() || !file.flush() ||
        !file.commit())
        FDownloadedFileLocation.clear();
    return true;
}

} // namespace shell

#include "moc_updatethread.cpp"
