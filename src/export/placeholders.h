#pragma once

#include <QList>
#include <QString>

#include <optional>

// The records by which addresses, the signatory of a document and the drafting lawyer pass between
// the main window, the export dialogs and the generators, and the placeholder vocabulary that all
// template-based generators share. All fields are texts, empty when missing.

struct TAddressRecord
{
    QString Country; // empty for a Hungarian address
    QString ZipNo;
    QString City;
    QString PublicPlaceName;
    QString PublicPlaceType;
    QString HouseNo;
    QString Building;
    QString Level;
    QString Door;
};

struct TProcurator
{
    QString Name;
    QString MothersName;
    QString IDCardNo;
    QString Nationality;
    QString AddressCardNo;
    TAddressRecord Address;
    QString OfficeName;
};

struct TLawyer
{
    QString Name;
    QString KASZ; // chamber identifier
    TAddressRecord Address;
};

enum class TPlaceholderKind { Direct, BlankAware };
enum class TPlaceholderValue { Text, RTF };

struct TPlaceholder
{
    QString Name; // as written, "<cjLakóhelyIrsz>"
    TPlaceholderKind Kind;
    TPlaceholderValue Value;
    QString EmptyValue;   // what stands for an empty value ("" for nothing)
    QString SearchString; // the name as the templates hold it, escaped like any template text
};

// The whole vocabulary, one row per placeholder.
const QList<TPlaceholder> &Placeholders();
// The row of a name; throws Exception for a name that is not in the table (a program error).
const TPlaceholder &FindPlaceholder(const QString &name);

// The one way a placeholder of any generator gets its value: the RTF value goes in every place of
// search (the placeholder as the template holds it). Every "<" of the value is written as its hex
// escape, so a value that holds a placeholder's own text (a member named "<cjNeve>") is never
// taken for that placeholder by a later replacement; it prints the same. With blankAware an empty
// value takes the blank before the placeholder with it.
void FillPlaceholderValue(QString &rtf, const QString &search, const QString &rtfValue,
                          bool blankAware = false);

// The replace operation of a placeholder of the table: a text value is converted with TextToRTF,
// the empty value stands for a value without any character, and a blank-aware placeholder
// vanishes with the blank before it when its value is empty.
void ReplacePlaceholderValue(QString &rtf, const QString &name, const QString &value);
// The same for a name that the templates may put after the article "a" or "A" (in bold or not):
// before a value that starts with a vowel the article becomes "az" or "Az", as it is read.
void ReplacePlaceholderAfterArticle(QString &rtf, const QString &name, const QString &value);
// Both write the article "a(z)" before a placeholder as the value is read: "az" before a value
// read from a vowel, "a" before any other; an empty value or one whose reading is not known keeps
// "a(z)".

// Whether Hungarian reads the text from a vowel, which takes the article "az": a word from its
// first letter ("Ezüstfenyő"), a number as it is said ("1" egy, "5" öt, "50", "1061" ezer...,
// but "10" tíz, "100" száz), a code of capitals and digits by its first letter's name ("AB12"
// á, "F-3" ef, "B12" bé). Empty when the text starts with neither a letter nor a digit.
std::optional<bool> ReadsFromAVowel(const QString &text);
// The article for the text: "az" or "a" (capitalised when asked); "a(z)" when not known.
QString HungarianArticle(const QString &text, bool capital = false);

// The signatory group, "<cjNeve>" to "<TisztségMegnevezése>".
void FillProcuratorPlaceholders(const TProcurator &signatory, QString &rtf);
// The lawyer group, "<jkNeve>" to "<jkLakóhelyAjtó>"; the lawyer's country is never written.
void FillLawyerPlaceholders(const TLawyer &lawyer, QString &rtf);
// The address placeholders "<cjLakóhelyIrsz>" to "<cjLakóhelyAjtó>".
void FillResidencePlaceholders(const TAddressRecord &address, QString &rtf);

// Today (from the program's clock) as "yyyy.MM.dd".
QString TodayText();

// 56 full stops: the line on which a missing mother's name is written by hand.
QString MothersNameDots();
