/*
 * Feeds TransformToHtml a document and a stylesheet held in memory and checks the page that comes
 * back or the Exception it throws. The stylesheet is either the program's own, taken from the
 * resources, or a small one built around the instruction under test. Effects outside the returned
 * page are watched from beside the call: files in a temporary directory show reading and writing,
 * and a listening loopback socket shows a connection. The later tests put broken, self-multiplying
 * and deeply nested input through the same call.
 */
#include "framework/xml/xslttransform.h"

#include "framework/exception.h"
#include "framework/resourceloader.h"
#include "framework/valuelimits.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include "support/hangguard.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
namespace framework_xml_xslttransform_test {

using namespace Qt::Literals::StringLiterals;
using namespace xml;

namespace {

// Wraps body in the one template for the document root, and puts top ahead of xsl:output because
// XSLT wants xsl:import before every other child of the stylesheet. Naming exsl in
// extension-element-prefixes makes exsl:document an instruction; without it the element would be
// taken as plain markup for the page.
QByteArray stylesheetWith(const QByteArray &top, const QByteArray &body)
{
    return "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\" "
           "xmlns:exsl=\"http://exslt.org/common\" extension-element-prefixes=\"exsl\">" +
           top + "<xsl:output method=\"html\" encoding=\"UTF-8\"/><xsl:template match=\"/\">" +
           body + "</xsl:template></xsl:stylesheet>";
}

// A listening socket on a free port of the loopback: whether anything connected to it.
class LocalListener
{
public:
    // Leaves FPort at 0 when any of the socket calls fails, so a caller has to check Port() before
    // it relies on Connected().
    LocalListener()
        : FSocket(::socket(AF_INET, SOCK_STREAM, 0))
    {
        // sin_port stays 0 from the empty braces, which asks the system for a free port;
        // getsockname then writes the chosen one back into the same address.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        if (FSocket < 0 || ::bind(FSocket, reinterpret_cast<sockaddr *>(&address), length) != 0 ||
            ::listen(FSocket, 4) != 0 ||
            ::getsockname(FSocket, reinterpret_cast<sockaddr *>(&address), &length) != 0)
            return;
        FPort = ntohs(address.sin_port);
    }
    ~LocalListener()
    {
        if (FSocket >= 0)
            ::close(FSocket);
    }
    LocalListener(const LocalListener &) = delete;
    LocalListener &operator=(const LocalListener &) = delete;

    int Port() const { return FPort; }
    // Asks without waiting: the timeout is 0. The system completes a connection into the listen
    // queue by itself, so it shows as POLLIN although nothing here calls accept. As it is never
    // taken from the queue, one case that connects may make the later ones fail too.
    bool Connected() const
    {
        pollfd waiting{FSocket, POLLIN, 0};
        return ::poll(&waiting, 1, 0) > 0;
    }

private:
    int FSocket;
    int FPort = 0;
};

} // namespace

// The program's own stylesheet on a request: an HTML page with the values, accents intact, and
// nothing left of the stylesheet's instructions.
TEST(PreviewTransform, TheProgramStylesheetMakesAnHtmlPageOfTheRequest)
{
    const QByteArray document =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<?xml-stylesheet type=\"text/xsl\" href=\"Stylesheet\"?>\n"
        "<Nyomtatvány xmlns=\"http://cegjegyzek.example/n#\"><Cégnév><Név>Győri Árvíztűrő "
        "Kft.</Név></Cégnév><Székhely><Irsz>1011</Irsz><Hely>Budapest</Hely></Székhely>"
        "</Nyomtatvány>";
    const QString html =
        QString::fromUtf8(TransformToHtml(document, ReadResource(u"Stylesheet"_s)));
    EXPECT_TRUE(html.contains(u"<html"_s)) << html.toStdString();
    EXPECT_TRUE(html.contains(u"<title>Quintaro - előnézet</title>"_s));
    EXPECT_TRUE(html.contains(u"<h1>Nyomtatvány</h1>"_s));
    for (const QString &value : {u"Győri Árvíztűrő Kft."_s, u"1011"_s, u"Budapest"_s})
        EXPECT_TRUE(html.contains(u"<span class=\"v\">"_s + value + u"</span>"_s))
            << value.toStdString();
    EXPECT_TRUE(html.contains(u"<span class=\"n\">Székhely</span>"_s));
    EXPECT_FALSE(html.contains(u"xsl:"_s));
    EXPECT_FALSE(html.contains(u"xml-stylesheet"_s));
}

// Whatever the document or the stylesheet asks for, nothing outside the two buffers is read,
// written or fetched: a refused case either fails with the message or leaves the secret out.
TEST(PreviewTransform, NothingBesidesTheTwoBuffersIsReadWrittenOrFetched)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString secretPath = dir.filePath(u"secret.xml"_s);
    {
        // The inner scope closes the file, so its text is on disk before a transform could read
        // it.
        QFile secret(secretPath);
        ASSERT_TRUE(secret.open(QIODevice::WriteOnly));
        secret.write("<titok>TITOK-42</titok>");
    }
    const QByteArray secretUrl = QUrl::fromLocalFile(secretPath).toEncoded();
    const QByteArray written = dir.filePath(u"written.html"_s).toUtf8();
    const LocalListener listener;
    // Without a working listener the check that nothing connected would pass for no reason.
    ASSERT_NE(listener.Port(), 0);
    const QByteArray httpUrl = "http://127.0.0.1:" + QByteArray::number(listener.Port()) + "/";
    const QByteArray plainDocument = "<r>ok</r>";
    // Prints the whole text of the document, so the content of an entity would show in the page if
    // it were expanded.
    const QByteArray valueOf = stylesheetWith({}, "<p><xsl:value-of select=\".\"/></p>");

    struct Case
    {
        const char *name;
        QByteArray document, stylesheet;
    };
    const Case cases[] = {
        {"external entity in the document",
         "<!DOCTYPE r [<!ENTITY s SYSTEM \"" + secretUrl + "\">]><r>&s;</r>", valueOf},
        {"external DTD of the document", "<!DOCTYPE r SYSTEM \"" + secretUrl + "\"><r>ok</r>",
         valueOf},
        {"document() of a local file", plainDocument,
         stylesheetWith({}, "<p><xsl:value-of select=\"document('" + secretUrl + "')\"/></p>")},
        {"document() over the network", plainDocument,
         stylesheetWith({}, "<p><xsl:value-of select=\"document('" + httpUrl + "')\"/></p>")},
        {"xsl:import of a local file", plainDocument,
         stylesheetWith("<xsl:import href=\"" + secretUrl + "\"/>", "<p/>")},
        {"xsl:include over the network", plainDocument,
         stylesheetWith("<xsl:include href=\"" + httpUrl + "\"/>", "<p/>")},
        {"xsl:document writes a file", plainDocument,
         stylesheetWith({},
                        "<xsl:document href=\"" + written + "\"><p>TITOK-42</p></xsl:document>")},
        {"exsl:document writes a file", plainDocument,
         stylesheetWith({},
                        "<exsl:document href=\"" + written + "\"><p>TITOK-42</p></exsl:document>")},
        {"an entity of the stylesheet", plainDocument,
         "<!DOCTYPE s [<!ENTITY s SYSTEM \"" + secretUrl + "\">]>" +
             stylesheetWith({}, "<p>&s;</p>")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Stays empty when the transform throws, so the checks after the try block are made for
        // both outcomes.
        QByteArray html;
        try {
            html = TransformToHtml(c.document, c.stylesheet);
        } catch (const Exception &error) {
            EXPECT_TRUE(error.Message().startsWith(u"Az előnézet nem készíthető el"_s));
        }
        // For the two cases that write a file the marker stands in the stylesheet itself, so
        // output that fell back into the page fails here as well.
        EXPECT_FALSE(html.contains("TITOK-42")) << html.constData();
        EXPECT_FALSE(QFile::exists(QString::fromUtf8(written)));
        EXPECT_FALSE(listener.Connected());
    }
}

// Broken input of either kind fails with the message; nested entities are not multiplied.
TEST(PreviewTransform, BrokenInputFailsWithTheMessageAndEntitiesStayBounded)
{
    const QByteArray stylesheet = ReadResource(u"Stylesheet"_s);
    QByteArray laughs = "<!DOCTYPE r [<!ENTITY a0 \"hahahahahahahahahaha\">";
    // Each level names the one below ten times: a1 is ten copies of a0, a2 a hundred, and a9, the
    // one the document uses, a billion.
    for (int i = 1; i <= 9; ++i)
        laughs += "<!ENTITY a" + QByteArray::number(i) + " \"" +
                  QByteArray("&a" + QByteArray::number(i - 1) + ";").repeated(10) + "\">";
    laughs += "]><r>&a9;</r>";
    const struct
    {
        const char *name;
        QByteArray document, stylesheet;
    } failing[] = {
        {"not XML", "PK\x03\x04 not a document", stylesheet},
        {"unclosed element", "<r><a></r>", stylesheet},
        {"empty document", "", stylesheet},
        {"a stylesheet that is plain XML", "<r/>", "<r/>"},
        {"a stylesheet that is no XML", "<r/>", "xsl"},
        {"an expression that does not compile", "<r/>",
         stylesheetWith({}, "<xsl:value-of select=\"(((\"/>")},
        {"a stylesheet that stops", "<r/>",
         stylesheetWith({}, "<xsl:message terminate=\"yes\">stop</xsl:message>")},
    };
    for (const auto &c : failing) {
        SCOPED_TRACE(c.name);
        try {
            TransformToHtml(c.document, c.stylesheet);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "transformed";
        } catch (const Exception &error) {
            EXPECT_EQ(error.Message(),
                      u"Az előnézet nem készíthető el: a dokumentum nem alakítható át."_s);
        }
    }

    // Created after the loop, so the transforms above do not count towards it.
    const THangGuard guard(250);
    QByteArray html;
    // Refusing the entities and making a small page are both accepted: after an exception html is
    // empty and passes the size check.
    try {
        html = TransformToHtml(laughs, stylesheet);
    } catch (const Exception &) {
    }
    EXPECT_LT(html.size(), 100000);
    EXPECT_NO_HANG(guard);
}

// The preview takes what an open took: a document nested to the bound of every read makes its page
// with the program's stylesheet (its templates recurse once a level), and a deeper one, which no
// open takes, is refused by the preview's own read (libxml2's bound of 256 levels holds there),
// never a crash.
TEST(PreviewTransform, ADocumentAtTheNestingBoundIsPreviewedAndADeeperOneRefused)
{
    // The root and Hely take two of the levels and the e elements the rest: 4 gives Nyomtatvány,
    // e, e, Hely. levels has to be at least 2.
    const auto nested = [](int levels) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Nyomtatvány>" +
               QByteArray("<e>").repeated(levels - 2) + "<Hely>Győr</Hely>" +
               QByteArray("</e>").repeated(levels - 2) + "</Nyomtatvány>";
    };
    const QByteArray stylesheet = ReadResource(u"Stylesheet"_s);
    const QString html = QString::fromUtf8(TransformToHtml(nested(MaxDocumentDepth), stylesheet));
    EXPECT_TRUE(html.contains(u"<span class=\"v\">Győr</span>"_s));
    // The first value lies just past the bound; the second is deep enough to exhaust the stack of
    // code that recursed once a level without a limit.
    for (const int levels : {MaxDocumentDepth + 2, 100000})
        EXPECT_THROW((void)TransformToHtml(nested(levels), stylesheet), Exception) << levels;
}

} // namespace framework_xml_xslttransform_test
} // namespace
