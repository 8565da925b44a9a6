/*
 * Checks the block that shows, adds and removes a signing certificate kept as text in one XML
 * element. CertificateFixture binds the block to such an element and replaces the file dialog with
 * a function that returns a prepared path, so a click on the add button runs through reading the
 * file, judging it and storing or refusing it. Messages to the user are caught by
 * RecordingMessages. The last test measures the row at several widths, on screen and on paper, to
 * prove that the text never runs into the buttons.
 */
#include "request/blocks/kydigitalsigningcertificate.h"

#include "framework/controls/kylabel.h"
#include "framework/controls/textmeasure.h"
#include "framework/kyparentednodehandler.h"

#include "support/documents.h"
#include "support/gui/printing.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"

#include <QFile>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {
namespace request_blocks_kydigitalsigningcertificate_test {

using namespace Qt::Literals::StringLiterals;
using namespace request;

namespace {

// Lines are separated by CR LF, and the text has no line break after the end marker; the add test
// compares the stored element with exactly this form.
const QString kCertificate = u"-----BEGIN CERTIFICATE-----\r\nMIIBszCCAVmgAwIBAgIU\r\n"
                             u"Dz0NMAsGA1UEAwwEVGVzdA==\r\n-----END CERTIFICATE-----"_s;

// A request element holding the certificate text, the block bound to it in a shown window, and
// an open dialog that answers with the path the test sets.
struct CertificateFixture
{
    std::unique_ptr<TkyDocument> doc;
    TkyParentedNodeHandler *element = nullptr;
    QWidget window;
    TkyDigitalSigningCertificate *block = new TkyDigitalSigningCertificate(&window);
    QTemporaryDir dir;
    QString chosenPath;
    int dialogRuns = 0;
    // The open dialog is a static setting of the class. The earlier function is kept here so that
    // the destructor can put it back; the replacement captures this and must not outlive the
    // fixture.
    TCertificateFileDialog previousDialog;

    // The text is escaped before it goes into the XML, so that a stored value with markup
    // characters cannot break the document.
    explicit CertificateFixture(const QString &stored)
        : doc(loadDocument(u"<Személy><AláíróTanúsítvány>%1</AláíróTanúsítvány></Személy>"_s.arg(
              stored.toHtmlEscaped())))
    {
        int position = 0;
        element = TkyParentedNodeHandler::Create(doc->DocumentElementHandler(),
                                                 u"AláíróTanúsítvány"_s, position);
        previousDialog = TkyDigitalSigningCertificate::SetOpenDialog([this](QWidget *) {
            ++dialogRuns;
            return chosenPath;
        });
        window.resize(700, 60);
        block->SetNodeHandler(element);
    }
    ~CertificateFixture() { TkyDigitalSigningCertificate::SetOpenDialog(previousDialog); }

    // Writes the bytes as given, without text mode, so line ends reach the block unchanged. The
    // file lives in the fixture's temporary directory and goes with it.
    QString writeFile(const QString &name, const QByteArray &content)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        EXPECT_EQ(file.write(content), content.size());
        return path;
    }

    // The two buttons are exclusive: adding is possible only without a certificate and removing
    // only with one.
    void expectShows(bool hasCertificate) const
    {
        EXPECT_EQ(block->Button1->isEnabled(), !hasCertificate);
        EXPECT_EQ(block->Button2->isEnabled(), hasCertificate);
        EXPECT_EQ(block->kyLblCertificate->text(),
                  hasCertificate ? u"a nyomtatvány elektronikus aláíró tanúsítványt tartalmaz"_s
                                 : u"nincs"_s);
    }
};

} // namespace

TEST(TkyDigitalSigningCertificate, ShowsWhetherTheBoundElementHoldsACertificate)
{
    CertificateFixture empty{QString()};
    empty.expectShows(false);

    CertificateFixture holding(kCertificate);
    holding.expectShows(true);
    EXPECT_TRUE(holding.block->HasCertificate());
}

TEST(TkyDigitalSigningCertificate, AddReadsTheFileAndRemoveEmptiesTheElement)
{
    CertificateFixture f{QString()};
    ASSERT_NO_FATAL_FAILURE(showActive(f.window));
    RecordingMessages messages;
    // The certificate is wrapped in a leading line and a trailing line break. Neither may reach
    // the element, which must hold just the part from the begin marker to the end marker.
    f.chosenPath =
        f.writeFile(u"signer.pem"_s, "Bag Attributes\r\n" + kCertificate.toLatin1() + "\r\n");

    QTest::mouseClick(f.block->Button1, Qt::LeftButton);
    EXPECT_EQ(f.dialogRuns, 1);
    EXPECT_TRUE(messages.shown.isEmpty());
    EXPECT_EQ(f.element->NodeText(), kCertificate);
    f.expectShows(true);
    // The clicked button has just been disabled, so the focus has to move to its counterpart for
    // the keyboard user; the removal below is the mirror image.
    EXPECT_TRUE(f.block->Button2->hasFocus());

    QTest::mouseClick(f.block->Button2, Qt::LeftButton);
    EXPECT_EQ(f.element->NodeText(), QString());
    f.expectShows(false);
    EXPECT_TRUE(f.block->Button1->hasFocus());
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST(TkyDigitalSigningCertificate, ARefusedFileKeepsTheElementAndCancelDoesNothing)
{
    const QString older = u"-----BEGIN CERTIFICATE-----\r\nQUJD\r\n-----END CERTIFICATE-----"_s;
    CertificateFixture f{QString()};
    f.element->SetXMLNodeText(older); // behind the block's back, so that add stays enabled
    RecordingMessages messages;

    // The space inside the encoded line is what makes this file unacceptable; the markers
    // themselves are intact.
    f.chosenPath = f.writeFile(u"broken.pem"_s,
                               "-----BEGIN CERTIFICATE-----\r\nQU JD\r\n-----END CERTIFICATE-----");
    QTest::mouseClick(f.block->Button1, Qt::LeftButton);
    ASSERT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(messages.last().text,
              u"A file nem használható elektronikus aláíró tanúsítványként."_s);
    EXPECT_EQ(f.element->NodeText(), older);
    // The block still shows "nincs" although the element holds the older text: that text was set
    // after binding, and a refused file does not refresh the display.
    f.expectShows(false);

    f.chosenPath.clear(); // the user cancels
    QTest::mouseClick(f.block->Button1, Qt::LeftButton);
    EXPECT_EQ(f.dialogRuns, 2);
    // Still the one message from the broken file, so an empty path is taken as a cancel and not as
    // a file that cannot be read.
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_EQ(f.element->NodeText(), older);
}

// However narrow the row a page gives it, the text that a certificate is attached reads whole
// left of the "+": on the screen its lines fit the label, and on paper every line it prints ends
// before the buttons. The row is as high as those lines whichever text it shows.
TEST(TkyDigitalSigningCertificate, TheAttachedTextIsWholeBesideTheButtons)
{
    const QString attached = u"a nyomtatvány elektronikus aláíró tanúsítványt tartalmaz"_s;
    for (const int width : {640, 592, 560, 520, 440, 380}) {
        SCOPED_TRACE(width);
        CertificateFixture f(kCertificate);
        ASSERT_NO_FATAL_FAILURE(showActive(f.window));
        f.block->SetBlockWidth(width);
        const TkyLabel *label = f.block->kyLblCertificate;
        ASSERT_EQ(label->text(), attached);
        EXPECT_LT(label->geometry().right(), f.block->Button1->x());
        const QRect needed = textmeasure::ScreenAndPaperRect(label->font(), label->contentsRect(),
                                                             Qt::TextWordWrap, attached);
        EXPECT_LE(needed.width(), label->contentsRect().width());
        EXPECT_LE(needed.height(), label->contentsRect().height());
        // bottom() is the last pixel row inside the label, so the row must be at least one more
        // than that to contain it.
        EXPECT_GE(f.block->height(), label->geometry().bottom() + 1);

        TextRecordingDevice device;
        QPainter painter(&device);
        f.block->DoPrintTo(&painter, 0, 0);
        painter.end();
        QStringList words;
        for (const TextRecordingDevice::Line &line : device.lines()) {
            // The device records other texts of the row too. Only pieces of the expected sentence
            // are kept, so the joined words prove that no wrapped line is missing, doubled or out
            // of order.
            if (!attached.contains(line.text.trimmed()) || line.text.trimmed().isEmpty())
                continue;
            words << line.text.trimmed();
            EXPECT_LE(line.right, f.block->Button1->x()) << line.text.toStdString();
        }
        EXPECT_EQ(words.join(u' ').simplified(), attached);

        // Removed, the row keeps its height: the page need not move.
        const int height = f.block->height();
        QTest::mouseClick(f.block->Button2, Qt::LeftButton);
        EXPECT_EQ(label->text(), u"nincs"_s);
        EXPECT_EQ(f.block->height(), height);
    }
}

} // namespace request_blocks_kydigitalsigningcertificate_test
} // namespace
