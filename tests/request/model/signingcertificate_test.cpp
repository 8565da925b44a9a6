#include "request/model/signingcertificate.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace {
namespace request_model_signingcertificate_test {

using namespace request;

namespace {

const QByteArray kBody = "MIIBszCCAVmgAwIBAgIUQ2VydGlmaWNhdGVGb3JUZXN0czAKBggqhkjOPQQDAjAP\r\n"
                         "MQ0wCwYDVQQDDARUZXN0MB4XDTI0MDEwMTAwMDAwMFoXDTM0MDEwMTAwMDAwMFow\r\n"
                         "Dz0NMAsGA1UEAwwEVGVzdA==\r\n";
const QByteArray kBlock = "-----BEGIN CERTIFICATE-----\r\n" + kBody + "-----END CERTIFICATE-----";

// A valid block padded in front with comment lines to exactly size bytes.
QByteArray paddedTo(qsizetype size)
{
    const QByteArray tail = "\r\n" + kBlock + "\r\n";
    QByteArray bytes(size - tail.size(), 'x');
    bytes.append(tail);
    return bytes;
}

struct Case
{
    const char *name;
    std::optional<QByteArray> content; // none: no file at all
    std::optional<QByteArray> stored;  // none: refused
};

} // namespace

TEST(ReadCertificateFile, TakesOnlyAWellFormedBlockOfASmallFile)
{
    const QByteArray lower = "-----begin certificate-----\n" + kBody + "-----end certificate-----";
    const Case cases[] = {
        {"missing", std::nullopt, std::nullopt},
        {"empty", QByteArray(), std::nullopt},
        {"one mebibyte", paddedTo(CertificateFileSizeLimit), std::nullopt},
        {"one byte less", paddedTo(CertificateFileSizeLimit - 1), kBlock},
        {"the block alone", kBlock, kBlock},
        {"lower-case lines", lower + "\n", lower},
        {"text around", "Subject: teszt \xe1rv\xedzt\xfbr\xf5\r\n" + kBlock + "\r\ntrailer\r\n",
         kBlock},
        {"a blank in the body",
         "-----BEGIN CERTIFICATE-----\r\nMIIB szCC\r\n-----END CERTIFICATE-----", std::nullopt},
        {"a tab in the body",
         "-----BEGIN CERTIFICATE-----\r\nMIIB\tszCC\r\n-----END CERTIFICATE-----", std::nullopt},
        {"another character in the body",
         "-----BEGIN CERTIFICATE-----\r\nMIIB-szCC\r\n-----END CERTIFICATE-----", std::nullopt},
        {"the lines in the wrong order",
         "-----END CERTIFICATE-----\r\n" + kBody + "-----BEGIN CERTIFICATE-----\r\n", std::nullopt},
        {"a begin line alone", "-----BEGIN CERTIFICATE-----\r\n" + kBody, std::nullopt},
        {"an end line alone", kBody + "-----END CERTIFICATE-----\r\n", std::nullopt},
        {"another label", "-----BEGIN PRIVATE KEY-----\r\n" + kBody + "-----END PRIVATE KEY-----",
         std::nullopt},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    int index = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(QStringLiteral("cert%1.pem").arg(index++));
        if (c.content) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            ASSERT_EQ(file.write(*c.content), c.content->size());
        }
        const std::optional<QString> read = ReadCertificateFile(path);
        ASSERT_EQ(read.has_value(), c.stored.has_value());
        if (c.stored) {
            EXPECT_EQ(*read, QString::fromLatin1(*c.stored));
        }
    }
}

TEST(ReadCertificateFile, RefusesWhatIsNotARegularFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("cert.pem")));
    EXPECT_FALSE(ReadCertificateFile(dir.filePath(QStringLiteral("cert.pem"))).has_value());
    EXPECT_FALSE(ReadCertificateFile(QString()).has_value());
}

} // namespace request_model_signingcertificate_test
} // namespace
