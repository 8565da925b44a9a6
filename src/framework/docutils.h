#pragma once

#include "framework/kytypes.h"
#include "framework/xml/dom.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// What the editors, the workspace and the other parts need to know about a document without
// building its model, and the small text helpers around it.

// What a file or a DOM holds. A cleared record has empty texts and every value at 0.
struct TDocumentInformation
{
    QString FileName;
    TDocumentKind DocumentKind = dkUnknown;
    TDocumentType KYDocumentType = dtNone;       // the kind of request
    TkySZMType SZMDocumentType = kySZMUndefined; // the contract template's company form
    TLOType LODocumentType = tlotUnknown;        // the founding document's type
    TFirmTypeID FirmTypeID = 0;                  // the request's company-form code
    QString FirmIDString;                        // the company-form table entry
    QString ShortFirmIDString;                   // official number, "/Z" or "/Ny" for 8 and 9
    QString FirmDescriptorString;                // the company form's name

    bool operator==(const TDocumentInformation &) const = default;
};

void ClearDocumentInformation(TDocumentInformation &info);

// These never throw: a file or DOM that cannot be read gives a cleared record (dkUnknown, no
// file name). Reading a change request whose company form is "**" writes "14" into its DOM.
TDocumentInformation GetDocumentInformation(const QString &fileName);
TDocumentInformation GetDocumentInformationFromXML(xml::Document &document);

// The kind a document's root element names (dkUnknown for a null or foreign root): the one place
// a kind is told by its root.
TDocumentKind GetDocumentKindOfRoot(const xml::Node &root);
TDocumentKind GetDocumentKindFromRoot(const xml::Document &document);
// The kind the first element of a file's bytes names, read without a parse (for a file its parse
// refused, to tell the user what it is): the declaration, comments, processing instructions and a
// document type declaration before it are passed over. dkUnknown when no element starts there.
// The bytes are read as UTF-8 or a code page whose ASCII characters are themselves.
TDocumentKind GetDocumentKindOfFirstElement(const QByteArray &bytes);
TDocumentType GetRequestDocumentType(const xml::Document &document);
// The element of each kind of request under the request form's root; "" for dtNone.
QString RequestElementName(TDocumentType type);
// Throws Exception for a document that holds none of the three request elements.
TFirmTypeID GetCompanyFormCode(xml::Document &document);
TLOType GetLOType(const xml::Document &document);

// The company-form table, codes 1 to 22 (0 and codes outside the table give "").
QString GetCompanyFormText(TFirmTypeID code);      // "09  Korlátolt felelősségű társaság"
QString GetCompanyFormShortCode(TFirmTypeID code); // "09", "10/Z", "10/Ny"
QString GetCompanyFormName(TFirmTypeID code);      // "Korlátolt felelősségű társaság"
// The abbreviations the company forms of the table are written with after a firm's short name
// ("Kft.", "Zrt.", "Nyrt.", "Bt.", ...), as firms write them.
const QStringList &CompanyFormAbbreviations();

// What a party's name given as bare text tells of the party.
enum class TPartyNameKind {
    Firm,    // it names a company form (the table's long names or their abbreviations, a foreign
             // firm's form, at its end in any case) or a firm's state ("f.a."), or has a whole word
             // of a public body, court, church, bank, fund, foundation or association
    Person,  // a natural person's name in any case: two to five name words (particles of foreign
             // names, hyphens and apostrophes allowed), or one beside a title ("dr.", "özv.",
             // "ifj.") or as a married name ("Kovácsné"); a profession or "e.v." may follow it
    Unknown, // neither can be told: the caller asks the lawyer rather than guess
};
TPartyNameKind ClassifyPartyName(const QString &name);

// Writes the company form into a registration or change request; any other document throws
// "Hibás dokumentum-típus cégtípus-beállításkor", a missing element on the way throws too.
void SetCompanyForm(xml::Document &document, TFirmTypeID code);

TkySZMType SZMTypeFromText(const QString &text); // exact match of the name, else kySZMUndefined
QString GetSZMTypeText(TkySZMType type);

// The first child element with that local name; null when there is none.
xml::Node FindChildElement(const xml::Node &node, const QString &localName);
// The text of the first child element with that local name; empty when there is none.
QString ChildElementText(const xml::Node &node, const QString &localName);
// The same, but a missing element throws Exception "Hibás XML elem: <localName>".
xml::Node RequiredChildElement(const xml::Node &node, const QString &localName);

// One-line texts. AddressNodeToText throws Exception when one of the eleven parts is missing;
// the person and firm texts give "" on any failure.
QString FormatAddressLine(const QString &ország, const QString &irsz, const QString &hely,
                          const QString &ker, const QString &terület, const QString &jelleg,
                          const QString &hsz, const QString &épület, const QString &lépcsőház,
                          const QString &szint, const QString &ajtó);
QString AddressNodeToText(const xml::Node &node);
QString PersonNodeToText(const xml::Node &node);
QString FirmNodeToText(const xml::Node &node);

// Numbers in Hungarian words. HundredsToWords takes 0 to 999. NumberToWords gives "" for 0, for
// negative numbers and from 10^18 up, where the Hungarian group words run out.
QString HundredsToWords(int n);
QString NumberToWords(qint64 n);
// n in base 26 with the digits "a" to "z": 0 "a", 25 "z", 26 "ba", -27 "-bb". Numbers options
// and list items with letters.
QString IntToLetters(int n);
// The words an amount field shows for the text of a numeric field: "" for an empty text, "nulla"
// for zero, a negative number or a text that is not a number.
QString FillAmountInWords(const QString &source);
// The same followed by " forint"; "" unless the amount is above zero.
QString FillForintInWords(const QString &source);

// The characters a request field accepts: letters of the Hungarian alphabet, digits, the blank
// and common signs. A text may not start with a blank.
bool IsValidInputChar(QChar c);
bool IsValidInputText(const QString &s);
bool IsValidEmailAddress(const QString &s);
// Mutually exclusive options: exactly one true when mandatory, at most one otherwise.
bool IsValidChoice(bool mandatory, const QList<bool> &values);
// The index of the last value equal to s; -1 when none is.
int IndexOfString(const QString &s, const QStringList &values);

// Base64 of the text's bytes in UTF-8 or in code page 1250. Decoding damaged base64 gives "".
QString Base64EncodeString(const QString &s, bool utf8);
QString Base64DecodeString(const QString &s, bool utf8);
// zlib at the best level over code page 1250, then base64; the inverse gives "" for damaged input
// and for data that would inflate beyond maxSize bytes: what it reads comes from files, so a small
// payload must not be able to fill the memory. The default is far above any history.
inline constexpr qsizetype MaxDecompressedSize = 4 * 1024 * 1024;
QString CompressToBase64(const QString &s);
QString DecompressFromBase64(const QString &s, qsizetype maxSize = MaxDecompressedSize);
// SHA-1 of the UTF-16LE bytes of the text, 40 upper-case hexadecimal digits.
QString SHA1HexOfString(const QString &s);
// "yyyy.MM.dd hh:mm:ss" in 24-hour time.
QString HistoryTimeStamp();
QString HistoryTimeStamp(const QDateTime &at);
// Whether a node is the file-information comment (marked at both ends).
bool IsFileInfoNode(const xml::Node &node);
