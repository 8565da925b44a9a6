#pragma once

#include <QString>
#include <QStringList>

class TkyNodeHandler;

namespace founding {
class TCégmutató;
class TKelt;
class TLOXMLBoolean;
class TMoneyType;
class TNamedSequence;
class TLOParentedNodeHandler;
class TSzemély;
class TTagoltCím;
class TTermészetesSzemély;
} // namespace founding

// The writing conventions of the editable founding-document deeds. A deed is a list of RTF lines;
// every text from the document or from the model wording is escaped, every fixed fragment is
// ASCII. A chosen alternative is underlined, bold and dark blue (colour 1); a value stands bold and
// dark blue on a new line of its labelled paragraph.
namespace deed {

// A paragraph opener with hanging first line: first-line indent and left indent in twips.
QString Opener(int first, int left);
QString FullOpener();  // "\pard\widctlpar\sl405\slmult0\qj "
QString Li360Opener(); // indented, no hanging line
// The width in twips a list's marker (its plain text: "5.10.", "ac)") takes in the deed's body
// font, by the letters' widths in Times New Roman.
int MarkerWidth(const QString &text);
// An opener of a hanging first line whose marker ends a blank before the text: a marker too wide
// for the hanging line starts further left, the text keeping its indent (the indent grows only
// where the marker would start left of the margin). Any other opener as it is.
QString FitOpener(const QString &opener, const QString &markerText);
// The plain text of a marker made by Point, Letter or Dash ("\i ac)\tab\i0 " gives "ac)").
QString MarkerText(const QString &marker);

// Markers, each ending in one blank: "1." gives "1.\tab "; letters in form A "\i a)\tab\i0 " or in
// form B "\i a)\i0\tab "; the dash "-\tab ".
QString Point(const QString &number);
QString LetterA(const QString &letters);
QString LetterB(const QString &letters);
QString Letter(const QString &letters, bool formB);
QString Dash();
// What puts a value on the line under its label. The label's paragraph ends there, so its last
// line is never spread over the width (the word processors justify a line that ends in a break,
// and a tab before the break leaves an empty line where the label fills its line); the value's
// paragraph, with the same hanging indent, starts with a tab to where the label's text starts.
inline const QString ValueBreak = QStringLiteral("\\par\\tab ");

// A value as the deed prints it and whether the document fills it.
struct TValue
{
    bool Filled = false;
    QString Text; // plain text, escaped when written
};
// Text of an element; address of an address element (its structured child); money, number
// (Hungarian form) and date (short Hungarian form) of their elements. Null handlers read unfilled.
TValue TextOf(const TkyNodeHandler *handler);
TValue AddressOf(const founding::TTagoltCím *address);
TValue MoneyOf(const founding::TMoneyType *money);
TValue NumberOf(const TkyNodeHandler *handler);
TValue DateOf(const TkyNodeHandler *handler);
// The one-line address text ("" when the address cannot be read).
QString AddressText(const founding::TTagoltCím *address);
// A member's name: the natural person's name when filled, else the firm's name when filled.
QString NameOf(const founding::TSzemély *person);
// Who signs for a member: its name, and for a firm that names its representative, "<firm>
// képviseletében <representative>".
QString SignatoryOf(const founding::TSzemély *person);
// A firm's number: the company registration number when given, else its other registration
// number; null for no firm.
const TkyNodeHandler *RegistrationNumberOf(const founding::TCégmutató *firm);
// A firm's number as the deed prints it: a company registration number in the registry's form
// (01-10-045678), however it was typed; another registration number as it stands.
TValue RegistrationNumberTextOf(const founding::TCégmutató *firm);
TValue CompanyRegistrationNumberTextOf(const TkyNodeHandler *companyNumber);
bool Filled(const TkyNodeHandler *handler);
// The items of a repeated element that the document lists: none for an optional list whose lone
// item is unfilled, otherwise every item.
QList<founding::TLOParentedNodeHandler *> Listed(const founding::TNamedSequence *sequence);

// Small readers the chapters share. dots gives count full stops, a gap to fill in by hand; textIs,
// isTrue and isFalse read false for a null handler; item casts an item of a repeated element to its
// class.
QString number(int n);
QString dots(int count);
bool textIs(const TkyNodeHandler *handler, QStringView value);
bool isTrue(const founding::TLOXMLBoolean *value);
bool isFalse(const founding::TLOXMLBoolean *value);
template<class T>
T *item(founding::TLOParentedNodeHandler *handler)
{
    return static_cast<T *>(handler);
}

// The long fixed paragraphs of the model deeds, by key, from the program's resources.
QString Clause(const QString &key);

// Appends the lines of a deed, one paragraph kind per method.
class TDeedLines
{
public:
    explicit TDeedLines(QStringList &lines)
        : FLines(lines)
    {}
    QStringList &Lines() { return FLines; }

    // A line as it is; an opener among them is the one the paragraphs after it keep.
    void Raw(const QString &rtf);
    // opener + marker + escaped text + "\par".
    void Fixed(const QString &opener, const QString &marker, const QString &text);
    // The label, then the value bold and blue on a new line when filled.
    void Value(const QString &opener, const QString &marker, const QString &label,
               const TValue &value);
    // The same with "%" after the value.
    void Percent(const QString &opener, const QString &marker, const QString &label,
                 const TValue &value);
    // One alternative of a choice; a chosen one replaces the marker's last blank by the marking.
    void Option(const QString &opener, const QString &marker, const QString &text, bool chosen);
    // A chosen alternative whose text is already RTF.
    void ChosenRTF(const QString &opener, const QString &marker, const QString &rtf);
    void Heading(const QString &text); // centred bold chapter heading

private:
    void Labelled(const QString &opener, const QString &marker, const QString &label,
                  const TValue &value, const QString &after);
    // The opener a paragraph is written with: the one given fitted to its marker, or, for a
    // paragraph that keeps the one before (none given), that one fitted anew when the marker is
    // wider than its hanging line (else none).
    QString Fitted(const QString &opener, const QString &marker);
    QStringList &FLines;
    QString FOpener;  // the last opener written
    int FHanging = 0; // its hanging line in twips
};

QString Inline(const QString &value); // "\b\cf1 " + escaped value + "\cf0\b0"

// The data of a natural person or a firm, both halves always written.
struct TPersonBlock
{
    QString NaturalHeading;
    QString EntityHeading;
    bool HeadingFormB = false;
    bool ItemFormB = false;
    QString HeadingOpener; // of a) and b)
    QString ItemOpener;    // of aa) and ba)
};
void WritePersonBlock(TDeedLines &out, const founding::TSzemély *person, const TPersonBlock &block);

void WriteChapterHeading(const QString &text, QStringList &lines);
void WriteDateAndPlace(const founding::TKelt *kelt, QStringList &lines);
// The signature of one person; representativeLabel stands before the firm's representative.
void WriteNaturalPersonSignature(const founding::TTermészetesSzemély *person, QStringList &lines);
void WriteEntitySignature(const founding::TCégmutató *firm, const QString &representativeLabel,
                          QStringList &lines);
// The signature block of one member after its dotted line: natural person, firm or "Név:".
void WritePersonSignature(const founding::TSzemély *person, const QString &representativeLabel,
                          const QString &nobodyLine, QStringList &lines);

} // namespace deed
