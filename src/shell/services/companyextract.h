#pragma once

#include "framework/safefile.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace shell {

// The product-server side of the company-extract download: how the requests are written and how
// the replies are read. The dialogs and the flow are in shell/ui/downloadcompanyextract.

// The paths of the three requests on the product server.
inline constexpr const char *SectionListPath = "/quintaro/getRovat.php";
inline constexpr const char *PriceOfferPath = "/quintaro/getArajanlat.php";
inline constexpr const char *ExtractPath = "/quintaro/getextract.php";
QString ProductServerURL(const char *path);

// The largest answers taken, refused while they arrive: a section list or a price offer is a few
// kilobytes; an extract larger than a file the program opens could not be imported after its
// save.
inline constexpr qint64 MaxSectionListBytes = 1024ll * 1024;
inline constexpr qint64 MaxExtractBytes = MaxUserFileSize;

// A value in code page 1250, percent-encoded byte by byte: letters, digits and ! $ ' ( ) * , - .
// stay, every other byte becomes "%XX" (upper-case hexadecimal).
QString EncodeExtractValue(const QString &text);
// "cg=%s&nev=%s&ka=%s".
QString ExtractBaseQuery(const QString &registrationNumber, const QString &lawyerName,
                         const QString &chamberId);
// "rovat[]=" + the encoded section identifier.
QString SectionValue(const QString &sectionId);

// The section-list reply as the selector shows it.
struct TSectionItem
{
    bool Header = false;
    QString Caption;
    QString Value; // "" for a header
    bool Ticked = false;
};
struct TSectionList
{
    QString CompanyName;
    QList<TSectionItem> Items;
};
// false when the reply cannot be read.
bool ParseSectionList(const QByteArray &reply, TSectionList &list);

// Each gives the error text to show, or "" when the reply is good.
QString CheckSectionListReply(const QByteArray &reply);
QString CheckPriceOfferReply(const QByteArray &reply, QString &offerId, QString &offerText);
QString CheckExtractReply(const QByteArray &reply);

} // namespace shell
