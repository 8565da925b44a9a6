// The longest value a file may hold leaves the window answering: a request, a contract template
// and a founding document, each with one value near the bound in a field the lawyer sees, open in
// their real views in the main window, and a key typed into that field is taken at once. No paste
// or key makes that value longer than the bound, so every saved document opens again.
#include "app/editorviews.h"
#include "shell/ui/mainwindow.h"

#include "editorwindow.h"
#include "onlinetesting.h"
#include "support/gui/shots.h"
#include "support/gui/widgettesting.h"
#include "support/hangguard.h"
#include "support/recordingmessages.h"
#include "support/shellscripts.h"
#include "support/testfiles.h"

#include "contract/ui/visualszmdoc.h"
#include "founding/ui/visuallodoc.h"
#include "framework/docutils.h"
#include "framework/resourceloader.h"
#include "framework/safefile.h"
#include "framework/usermessages.h"
#include "framework/valuelimits.h"
#include "framework/visualdoccommon.h"
#include "framework/xml/dom.h"
#include "framework/xml/domvalues.h"
#include "framework/xmlreading.h"
#include "request/pages/pageassembly.h"
#include "request/pages/pageclassregistry.h"
#include "request/view/visualfirmdoc.h"
#include "shell/ui/visualdocument.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace {
namespace shell_ui_longvalue_test {

using namespace Qt::StringLiterals;

namespace {

// The main window at the size the cases need, shown and past its start-up's own messages.
void showWindow(shell::TForm1 &form)
{
    form.resize(1400, 1000);
    showActive(form);
    QCoreApplication::processEvents();
}

// The view of the kind once the shown window opened path through File > Megnyitás; null when
// there is none.
IDocumentView *openedView(shell::TForm1 &form, const QString &path, TDocumentKind kind)
{
    form.ActFileOpenAccept(path);
    return form.Workspace() ? form.Workspace()->View(kind) : nullptr;
}

// Whether the event loop comes free for the user's input after the command: a timer posted when
// it returns fires within twenty times what an open of the long value takes in a normal run (a
// hang guard: the benchmarks time the opens and keys).
bool answers(const std::function<void()> &command)
{
    command();
    bool fired = false;
    QTimer::singleShot(0, QCoreApplication::instance(), [&] { fired = true; });
    const THangGuard guard(1000);
    while (!fired && guard.Within())
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    return fired;
}

// The text field under root that shows text, null when none does.
QWidget *fieldShowing(QWidget *root, const QString &text)
{
    for (QLineEdit *edit : root->findChildren<QLineEdit *>())
        if (edit->text() == text)
            return edit;
    for (QPlainTextEdit *memo : root->findChildren<QPlainTextEdit *>())
        if (memo->toPlainText() == text)
            return memo;
    return nullptr;
}

QString textOf(QWidget *field)
{
    if (auto *edit = qobject_cast<QLineEdit *>(field))
        return edit->text();
    return qobject_cast<QPlainTextEdit *>(field)->toPlainText();
}

TEST(LongestValue, EachKindOpensInItsViewAndTakesAKeyInTheLongFieldAtOnce)
{
    struct Case
    {
        TDocumentKind kind;
        QString fixture;
        QByteArray old; // the value that the long one replaces: a name shown in a memo
    };
    const Case cases[] = {
        {dkKérelem, u"kft-registration.xml"_s, "Próba Kereskedelmi Kft."},
        {dkSzerződésminta, u"bt-template.xml"_s, "Gólyahír Kereskedelmi"},
        {dkLétesítőOkirat, u"kft-founding.xml"_s, "Füstfecske Szolgáltató Kft."},
    };
    // The request's pages come from the page library, as the program's start registers them.
    request::ClearPageClassRegistry();
    request::RegisterRequestPages();
    const QString damaged = messageOf([] { ShowFileDamaged(); });
    QTemporaryDir dir;
    RecordingShellOpen shellOpen;
    ScriptedChooser chooser;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fixture.toStdString());
        // Three keys short of the bound, so that the keys typed below are taken.
        const qsizetype length = MaxDocumentValueLength - 3;
        const QString path = withLongValue(dir.path(), c.fixture, c.old, length);
        const std::unique_ptr<xml::Document> file = LoadXmlFile(path);
        ASSERT_EQ(xml::LongestValue(*file), length);
        RecordingMessages messages;
        shell::TForm1 form(EditorWindowServices(shellOpen, chooser));
        showWindow(form);
        messages.shown.clear();

        EXPECT_TRUE(answers([&] { form.ActFileOpenAccept(path); }));
        EXPECT_FALSE(messages.texts().contains(damaged));
        ASSERT_TRUE(form.Workspace());
        IDocumentView *view = form.Workspace()->View(c.kind);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->Filename(), path);

        // The whole value stands in a field on the view's paper.
        const QString value = QStringLiteral(u"😀") + QString(length - 2, u'ő');
        QWidget *field = fieldShowing(view->Widget(), value);
        ASSERT_TRUE(field);
        EXPECT_TRUE(field->isVisible());

        // A memo lays the value out anywhere, not at words, where each of its lines cost the whole
        // rest of the run and an open or a key took seconds.
        if (auto *memo = qobject_cast<QPlainTextEdit *>(field)) {
            EXPECT_EQ(memo->wordWrapMode(), QTextOption::WrapAnywhere);
        }
        // Three keys at the end of the value.
        field->setFocus();
        QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier);
        for (const Qt::Key k : {Qt::Key_A, Qt::Key_B, Qt::Key_C})
            EXPECT_TRUE(answers([&] { QTest::keyClick(field, k); }));
        EXPECT_EQ(textOf(field), value + u"abc"_s);
        EXPECT_EQ(xml::LongestValue(*view->XMLDocument()), MaxDocumentValueLength);
        saveShot(&form, u"longvalue-"_s + c.fixture.chopped(4));

        messages.queueAnswer(idNo); // not saved
        form.close();
    }
}

// A value pasted with Ctrl+V into a company name's memo is shortened to the bound, with a warning
// that names the field, and a key past it is refused the same way: saved with Ctrl+S, each kind
// of document opens again with the whole shortened value, and its file holds no longer one.
TEST(LongestValue, APasteOverTheBoundIsShortenedAndTheSavedDocumentOpensAgain)
{
    struct Case
    {
        TDocumentKind kind;
        QString fixture;
        QByteArray old;
        QString field; // as the warning names it: the caption the lawyer sees by the field
    };
    const Case cases[] = {
        {dkKérelem, u"kft-registration.xml"_s, "Próba Kereskedelmi Kft.", u"A cég elnevezése"_s},
        {dkSzerződésminta, u"bt-template.xml"_s, "Gólyahír Kereskedelmi", u"A társaság cégneve"_s},
        {dkLétesítőOkirat, u"kft-founding.xml"_s, "Füstfecske Szolgáltató Kft.", u"Cégnév"_s},
    };
    request::ClearPageClassRegistry();
    request::RegisterRequestPages();
    const QString damaged = messageOf([] { ShowFileDamaged(); });
    const QString full(MaxDocumentValueLength, u'x');
    QTemporaryDir dir;
    RecordingShellOpen shellOpen;
    ScriptedChooser chooser;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fixture.toStdString());
        const QString path = withLongValue(dir.path(), c.fixture, c.old, 10);
        const QString shortValue = QStringLiteral(u"😀") + QString(8, u'ő');
        RecordingMessages messages;
        shell::TForm1 form(EditorWindowServices(shellOpen, chooser));
        showWindow(form);
        IDocumentView *view = openedView(form, path, c.kind);
        ASSERT_TRUE(view);
        auto *memo = qobject_cast<QPlainTextEdit *>(fieldShowing(view->Widget(), shortValue));
        ASSERT_TRUE(memo);

        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QApplication::clipboard()->setText(full + u"y"_s);
        messages.shown.clear();
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_Z);
        EXPECT_EQ(memo->toPlainText(), full);
        ASSERT_EQ(messages.shown.size(), 2);
        for (const RecordingMessages::Box &box : std::as_const(messages.shown))
            EXPECT_TRUE(box.text.contains(u"„%1”"_s.arg(c.field))) << box.text.toStdString();

        messages.shown.clear();
        QTest::keyClick(&form, Qt::Key_S, Qt::ControlModifier); // any question answered OK
        EXPECT_FALSE(view->IsModified());
        const std::unique_ptr<xml::Document> file = LoadXmlFile(path);
        EXPECT_EQ(xml::LongestValue(*file), MaxDocumentValueLength);

        form.ActFileCloseExecute();
        messages.shown.clear();
        form.ActFileOpenAccept(path);
        EXPECT_FALSE(messages.texts().contains(damaged));
        ASSERT_TRUE(form.Workspace());
        view = form.Workspace()->View(c.kind);
        ASSERT_TRUE(view);
        EXPECT_EQ(view->Filename(), path);
        EXPECT_TRUE(fieldShowing(view->Widget(), full));
        form.close();
    }
}

// The file with an element inserted after the end tag of the element that holds text.
QString withUnknownElement(const QString &folder, const QString &source, const QString &text)
{
    QFile in(source);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    QByteArray bytes = in.readAll();
    const qsizetype endTag = bytes.indexOf("</", bytes.indexOf(text.toUtf8()));
    EXPECT_GE(endTag, 0);
    bytes.insert(bytes.indexOf('>', endTag) + 1, "<Ismeretlen/>");
    const QString path = folder + u"/ismeretlen.xml"_s;
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    return path;
}

// The file with a comment after its root that brings its text past the bound of a document.
QString withTooMuchText(const QString &folder, const QString &source)
{
    QFile in(source);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray bytes = in.readAll() + "<!--" + QByteArray(MaxDocumentTextLength, 'a') + "-->";
    const QString path = folder + u"/nagy.xml"_s;
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    return path;
}

// The source followed by a comment that makes the file exactly size bytes long.
QString ofSize(const QString &folder, const QString &source, qint64 size)
{
    QFile in(source);
    EXPECT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray head = in.readAll() + "<!--";
    const QString path = folder + u"/meret-%1.xml"_s.arg(size);
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(head + QByteArray(qsizetype(size) - head.size() - 3, 'a') + "-->");
    return path;
}

// A file of `levels` elements nested in each other, 100,000 of them about 0.9 MB.
QString nestedFile(const QString &folder, int levels)
{
    const QString path = folder + u"/egymasban-%1.xml"_s.arg(levels);
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" +
              QByteArray("<Nyomtatvány>").repeated(levels) +
              QByteArray("</Nyomtatvány>").repeated(levels));
    return path;
}

// A file larger than any file the program reads: only its size is looked at.
QString overSized(const QString &folder)
{
    const QString path = folder + u"/tul-nagy.xml"_s;
    QFile out(path);
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    EXPECT_TRUE(out.resize(MaxUserFileSize + 1));
    return path;
}

// Opens the file in the main window, saves it without an edit and closes it: what the save told
// (the fixtures' own questions about unfilled fields are answered). Whether the save wrote is told
// by the file it leaves where none was.
QStringList savedUnchanged(const QString &path, TDocumentKind kind, RecordingShellOpen &shellOpen,
                           ScriptedChooser &chooser)
{
    RecordingMessages messages;
    shell::TForm1 form(EditorWindowServices(shellOpen, chooser));
    showWindow(form);
    if (!openedView(form, path, kind))
        return QStringList{u"the file does not open"_s};
    messages.shown.clear();
    if (!QFile::remove(path))
        return QStringList{u"the file is not removed"_s};
    form.ActFileSaveExecute();
    form.ActFileCloseExecute();
    form.close();
    QStringList told;
    for (const RecordingMessages::Box &box : messages.shown) {
        if (box.buttons == TMessageButtons::OK)
            told.append(box.text);
    }
    return told;
}

// The file's bytes with its file-information comment made again after the lines before it changed,
// as the program's save makes it: the digest of those bytes, the rest of what it holds kept.
QByteArray withFileInfoRestamped(const QByteArray &bytes)
{
    const qsizetype at = bytes.lastIndexOf("\r\n<!--" + FileInfoMarker().toLatin1());
    EXPECT_GT(at, 0);
    const QByteArray hashed = bytes.left(at);
    const QString marker = FileInfoMarker();
    QString comment = QString::fromUtf8(bytes.mid(at + 6, bytes.size() - at - 9));
    QStringList lines = SplitLines(
        DecompressFromBase64(comment.mid(marker.size(), comment.size() - 2 * marker.size())));
    for (QString &line : lines)
        if (line.startsWith(u"Hash="_s))
            line = u"Hash="_s + SHA1HexOfString(QString::fromUtf8(hashed));
    comment = marker + CompressToBase64(lines.join(u"\r\n"_s) + u"\r\n"_s) + marker;
    return hashed + "\r\n<!--" + comment.toUtf8() + "-->";
}

// A file the program saved, whose texts together are exactly as long as an open takes, opens and
// is saved unchanged: the file-information comment after the root element, which every save
// grows by a line, is the program's own and counts neither at the open nor at the save. The saved
// file opens again.
TEST(LongestValue, AFileOfTheLongestTextOpensAndIsSavedUnchanged)
{
    struct Case
    {
        TDocumentKind kind;
        QString fixture;
        QByteArray old;
    };
    const Case cases[] = {
        {dkKérelem, u"kft-registration.xml"_s, "Próba Kereskedelmi Kft."},
        {dkSzerződésminta, u"bt-template.xml"_s, "Gólyahír Kereskedelmi"},
        {dkLétesítőOkirat, u"kft-founding.xml"_s, "Füstfecske Szolgáltató Kft."},
    };
    request::ClearPageClassRegistry();
    request::RegisterRequestPages();
    QTemporaryDir dir;
    RecordingShellOpen shellOpen;
    ScriptedChooser chooser;
    const auto saveUnchanged = [&](const QString &path, TDocumentKind kind) {
        return savedUnchanged(path, kind, shellOpen, chooser);
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fixture.toStdString());
        // A first save fills in what the program adds to a file it did not write itself.
        const QString path = withLongValue(dir.path(), c.fixture, c.old, 10);
        ASSERT_EQ(saveUnchanged(path, c.kind), QStringList());
        // The saved file, brought to the bound by a comment of the lawyer's inside the root
        // element.
        const QByteArray first = readFile(path);
        const auto dom = xml::Document::parse(first, DocumentReadOptions());
        qsizetype fileInfo = 0;
        for (xml::Node node = dom->documentNode().firstChild(); node; node = node.nextSibling())
            if (IsFileInfoNode(node))
                fileInfo += node.nodeValue().size();
        // Brought to the bound without the comment, and with it (as a file the open took before
        // the comment stopped counting). The comment is made again for the file as it now is, as
        // the program's save would make it: one whose digest is of other lines is the program's
        // no more, and counts as any comment (see below).
        for (const qsizetype counted : {fileInfo, qsizetype(0)}) {
            SCOPED_TRACE(counted);
            QByteArray bytes = first;
            const qsizetype rootEnd = bytes.lastIndexOf("</");
            ASSERT_GT(rootEnd, 0);
            const QByteArray padding(
                MaxDocumentTextLength - (xml::TotalTextLength(*dom) - fileInfo + counted), 'a');
            bytes.insert(rootEnd, "<!--" + padding + "-->");
            const bool hasFileInfo = fileInfo > 0; // a founding document carries none
            if (hasFileInfo && counted == 0) {
                // Changed by hand, its comment the program's no more: past the bound.
                QFile out(path);
                ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
                out.write(bytes);
                out.close();
                EXPECT_EQ(saveUnchanged(path, c.kind), QStringList{u"the file does not open"_s});
            }
            if (hasFileInfo)
                bytes = withFileInfoRestamped(bytes);
            {
                QFile out(path);
                ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
                out.write(bytes);
            }
            EXPECT_EQ(saveUnchanged(path, c.kind), QStringList());
            ASSERT_TRUE(QFile::exists(path)) << "the save wrote no file";
            EXPECT_TRUE(readFile(path).contains("<!--" + padding + "-->"));
            EXPECT_EQ(saveUnchanged(path, c.kind), QStringList())
                << "the saved file is not saved again";
        }
    }
}

// A request the program did not write (no file-information comment, rows without their numbers,
// an unanswered yes-or-no left empty), whose texts together are exactly as long as an open takes,
// opens and is saved unchanged by the lawyer, though the save fills in what the program adds to
// such a file; the saved file opens and is saved again.
TEST(LongestValue, AFileTheProgramDidNotWriteAtTheBoundIsSavedAndOpensAgain)
{
    request::ClearPageClassRegistry();
    request::RegisterRequestPages();
    QTemporaryDir dir;
    RecordingShellOpen shellOpen;
    ScriptedChooser chooser;
    const QString path =
        withLongValue(dir.path(), u"kft-registration.xml"_s, "Próba Kereskedelmi Kft.", 10);
    QByteArray bytes = readFile(path);
    bytes.replace(" sorszám=\"1\"", "");
    ASSERT_TRUE(bytes.contains("<CímpéldányCsatolva/>"));
    const auto dom = xml::Document::parse(bytes, DocumentReadOptions());
    for (xml::Node node = dom->documentNode().firstChild(); node; node = node.nextSibling())
        ASSERT_FALSE(IsFileInfoNode(node));
    const QByteArray padding(MaxDocumentTextLength - xml::TotalTextLength(*dom), 'a');
    bytes.insert(bytes.lastIndexOf("</"), "<!--" + padding + "-->");
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
    }
    EXPECT_EQ(savedUnchanged(path, dkKérelem, shellOpen, chooser), QStringList());
    ASSERT_TRUE(QFile::exists(path)) << "the save wrote no file";
    const QByteArray saved = readFile(path);
    EXPECT_TRUE(saved.contains("<!--" + padding + "-->"));
    // What the save filled in.
    EXPECT_TRUE(saved.contains("<CímpéldányCsatolva>nem</CímpéldányCsatolva>"));
    EXPECT_TRUE(saved.contains(" sorszám=\"1\""));
    EXPECT_EQ(savedUnchanged(path, dkKérelem, shellOpen, chooser), QStringList())
        << "the saved file is not saved again";
    EXPECT_TRUE(QFile::exists(path));
}

TEST(LongestValue, AFileThatDoesNotOpenLeavesTheModifiedDocumentWithoutAskingToSaveIt)
{
    struct Case
    {
        TDocumentKind kind;
        QString fixture;
        QByteArray old; // a name shown in a memo, which the lawyer edits
        bool notice;    // the file is in the program's older format, which its open tells
    };
    const Case cases[] = {
        {dkKérelem, u"kft-registration.xml"_s, "Próba Kereskedelmi Kft.", false},
        {dkSzerződésminta, u"bt-template.xml"_s, "Gólyahír Kereskedelmi", true},
        {dkLétesítőOkirat, u"kft-founding.xml"_s, "Füstfecske Szolgáltató Kft.", false},
    };
    request::ClearPageClassRegistry();
    request::RegisterRequestPages();
    const QString damaged = messageOf([] { ShowFileDamaged(); });
    RecordingShellOpen shellOpen;
    ScriptedChooser chooser;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.fixture.toStdString());
        QTemporaryDir dir;
        for (const char *folder : {"open", "long", "good"})
            ASSERT_TRUE(QDir(dir.path()).mkdir(QString::fromLatin1(folder)));
        const qsizetype shortLength = 30;
        const QString opened =
            withLongValue(dir.filePath(u"open"_s), c.fixture, c.old, shortLength);
        const QString value = QStringLiteral(u"😀") + QString(shortLength - 2, u'ő');
        const QString good = withLongValue(dir.filePath(u"good"_s), c.fixture, c.old, shortLength);
        const struct
        {
            const char *name;
            QString path;
            QString message; // what the user is told, at its start
        } refused[] = {
            {"a value past the bound",
             withLongValue(dir.filePath(u"long"_s), c.fixture, c.old, MaxDocumentValueLength + 1),
             damaged},
            {"an unknown element", withUnknownElement(dir.path(), opened, value), damaged},
            {"too much text", withTooMuchText(dir.path(), opened), u"A fájl túl nagy: "_s},
            // The largest file read: what it holds is too much for any document.
            {"a file of the largest size read", ofSize(dir.path(), opened, MaxUserFileSize),
             u"A fájl túl nagy: "_s},
            // Exactly 64 MiB: the first size refused.
            {"a file over the largest size read", overSized(dir.path()),
             u"A fájl nem kisebb 64 MB-nál"_s},
            // Deeper than any walk over the tree may go, which once took the stack and the
            // program with it.
            {"100,000 levels of nested elements", nestedFile(dir.path(), 100000), damaged},
            {"257 levels of nested elements", nestedFile(dir.path(), MaxDocumentDepth + 1),
             damaged},
        };

        RecordingMessages messages;
        shell::TForm1 form(EditorWindowServices(shellOpen, chooser));
        showWindow(form);
        IDocumentView *view = openedView(form, opened, c.kind);
        ASSERT_TRUE(view);
        QWidget *field = fieldShowing(view->Widget(), value);
        ASSERT_TRUE(field);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(field, Qt::Key_X);
        ASSERT_TRUE(view->IsModified());
        messages.shown.clear();

        for (const auto &r : refused) {
            SCOPED_TRACE(r.name);
            form.ActFileOpenAccept(r.path);
            QCoreApplication::processEvents();
            ASSERT_EQ(messages.shown.size(), 1) << messages.texts().join(u"\n"_s).toStdString();
            EXPECT_TRUE(messages.last().text.startsWith(r.message))
                << messages.last().text.toStdString();
            messages.shown.clear();
            // The edited document stands as the lawyer left it.
            ASSERT_TRUE(form.Workspace());
            EXPECT_EQ(form.Workspace()->View(c.kind), view);
            EXPECT_EQ(view->Filename(), opened);
            EXPECT_TRUE(view->IsModified());
            EXPECT_EQ(textOf(field), value + u"x"_s);
            EXPECT_TRUE(field->isVisible());
        }

        // A file that opens asks first: Cancel keeps the edited document, No lets it go.
        // (A file in the program's older format tells so as it opens, before the question.)
        const auto questions = [&messages] {
            return messages.texts().filter(QRegularExpression(u"^Kívánja menteni"_s)).size();
        };
        const auto openGood = [&](int answer) {
            messages.shown.clear();
            if (c.notice)
                messages.queueAnswer(idOK);
            messages.queueAnswer(answer);
            form.ActFileOpenAccept(good);
            EXPECT_EQ(questions(), 1) << messages.texts().join(u"\n"_s).toStdString();
            EXPECT_TRUE(messages.last().text.startsWith(u"Kívánja menteni"_s));
        };
        openGood(idCancel);
        EXPECT_EQ(form.Workspace()->View(c.kind), view);
        EXPECT_EQ(view->Filename(), opened);
        EXPECT_EQ(textOf(field), value + u"x"_s);
        openGood(idNo);
        ASSERT_TRUE(form.Workspace()->View(c.kind));
        EXPECT_EQ(form.Workspace()->View(c.kind)->Filename(), good);
        EXPECT_FALSE(form.Workspace()->View(c.kind)->IsModified());
        form.close();
    }
}

} // namespace

} // namespace shell_ui_longvalue_test
} // namespace
