#include "framework/controls/kynumedit.h"

#include "framework/docutils.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// A number written with the given decimal separator: blanks around it, an optional sign, digits
// with at most one separator, an optional exponent; no group separators. A lone separator reads
// as 0.
bool parseNumber(const QString &text, QChar separator, double &value)
{
    const QString s = TrimBlanks(text);
    QString plain;
    qsizetype i = 0;
    auto isDigit = [&s](qsizetype at) {
        return at < s.size() && s.at(at) >= u'0' && s.at(at) <= u'9';
    };
    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-'))
        plain += s.at(i++);
    bool mantissa = false;
    bool digits = false;
    while (isDigit(i)) {
        plain += s.at(i++);
        mantissa = digits = true;
    }
    if (i < s.size() && s.at(i) == separator) {
        plain += u'.';
        ++i;
        mantissa = true;
        while (isDigit(i)) {
            plain += s.at(i++);
            digits = true;
        }
    }
    if (!mantissa)
        return false;
    if (i < s.size() && (s.at(i) == u'e' || s.at(i) == u'E')) {
        QString exponent = u"e"_s;
        qsizetype j = i + 1;
        if (j < s.size() && (s.at(j) == u'+' || s.at(j) == u'-'))
            exponent += s.at(j++);
        if (!isDigit(j))
            return false;
        while (isDigit(j))
            exponent += s.at(j++);
        plain += exponent;
        i = j;
    }
    if (i != s.size())
        return false;
    if (!digits) {
        value = 0;
        return true;
    }
    bool ok = false;
    value = plain.toDouble(&ok);
    return ok;
}

// The general number form: up to 15 significant digits, the exponent form for very large and very
// small values, the user's separator, no group separators.
QString generalFormat(double value, QChar separator)
{
    QString text = QString::number(value, 'g', 15);
    text.replace(u'.', separator);
    return text;
}

} // namespace

TkyNumEdit::TkyNumEdit(QWidget *parent)
    : TkyEdit(parent)
{
    // A drop would insert text past the number rules.
    setAcceptDrops(false);
}

QChar TkyNumEdit::DecimalSeparator()
{
    const QString point = QLocale().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.at(0);
}

bool TkyNumEdit::IsNumericText(const QString &text) const
{
    const QChar separator = DecimalSeparator();
    for (QChar ch : text)
        if (!ch.isNumber() && !(FDecimalPointAllowed && ch == separator))
            return false;
    return true;
}

void TkyNumEdit::SetText(const QString &value)
{
    if (IsNumericText(value))
        TkyEdit::SetText(value);
}

QString TkyNumEdit::GetXMLValue()
{
    if (const QString *set = UneditedSetValue())
        return *set;
    if (!FDecimalPointAllowed)
        return TkyEdit::GetXMLValue();
    QString value = GetText();
    value.replace(DecimalSeparator(), u'.');
    return value;
}

void TkyNumEdit::SetXMLValue(const QString &value)
{
    // The XML wins: a stored value the typing rules would refuse is still shown as it is (the
    // handler's check reports it), never replaced by what the edit held before.
    QString shown = value;
    if (FDecimalPointAllowed)
        shown.replace(u'.', DecimalSeparator());
    TkyEdit::SetText(shown);
    RememberSetValue(value);
}

double TkyNumEdit::RoundToMaxFracDigits(double value) const
{
    const double scale = std::pow(10.0, FMaxFracDigits);
    return std::trunc(value * scale + (value < 0 ? -0.5 : 0.5)) / scale;
}

void TkyNumEdit::PrepareScratch(QLineEdit &scratch) const
{
    scratch.setMaxLength(maxLength());
    scratch.setText(text());
    if (hasSelectedText()) {
        const int start = selectionStart();
        const int length = selectionLength();
        // The caret stays at the end of the selection where it was.
        if (cursorPosition() == start)
            scratch.setSelection(start + length, -length);
        else
            scratch.setSelection(start, length);
    } else {
        scratch.setCursorPosition(cursorPosition());
    }
}

void TkyNumEdit::TakeSelection(const QLineEdit &scratch)
{
    // The result may be shorter than the scratch text (cut decimals, trimmed blanks).
    const int size = int(text().size());
    const int caret = std::min(scratch.cursorPosition(), size);
    if (!scratch.hasSelectedText()) {
        setCursorPosition(caret);
        return;
    }
    const int start = std::min(scratch.selectionStart(), size);
    const int end = std::min(scratch.selectionEnd(), size);
    if (caret == start)
        setSelection(end, start - end);
    else
        setSelection(start, end - start);
}

void TkyNumEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste)) {
        PasteFromClipboard();
        event->accept();
        return;
    }
    if (isReadOnly()) {
        TkyEdit::keyPressEvent(event);
        return;
    }
    QLineEdit scratch;
    PrepareScratch(scratch);
    const std::unique_ptr<QEvent> copy(event->clone());
    QCoreApplication::sendEvent(&scratch, copy.get());
    const QString candidate = scratch.text();
    if (candidate == text()) {
        // Moves, selections, Return and the rest: QLineEdit's own handling.
        TkyEdit::keyPressEvent(event);
        return;
    }
    event->accept();

    const QChar separator = DecimalSeparator();
    if (candidate.contains(separator) &&
        (!FDecimalPointAllowed || candidate.startsWith(separator) ||
         candidate.count(separator) != 1))
        return;
    if (!IsNumericText(candidate))
        return;
    double value = 0;
    if (!candidate.isEmpty() && !parseNumber(candidate, separator, value))
        return;
    // More decimals than allowed are refused, unless they are zeros that do not change the value.
    if (FMaxFracDigits > 0 &&
        generalFormat(RoundToMaxFracDigits(value), separator) != generalFormat(value, separator))
        return;
    SetText(candidate);
    setModified(true);
    TakeSelection(scratch);
    emit textEdited(candidate);
}

void TkyNumEdit::inputMethodEvent(QInputMethodEvent *event)
{
    // Composed text arrives as if it were typed; a composition in progress is not shown.
    const QString commit = event->commitString();
    event->accept();
    for (QChar ch : commit) {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        keyPressEvent(&key);
    }
}

void TkyNumEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton && QApplication::clipboard()->supportsSelection()) {
        PasteText(QClipboard::Selection);
        event->accept();
        return;
    }
    TkyEdit::mouseReleaseEvent(event);
}

void TkyNumEdit::PasteText(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    QLineEdit scratch;
    PrepareScratch(scratch);
    const QString clip = QApplication::clipboard()->text(mode);
    if (!clip.isEmpty() || scratch.hasSelectedText())
        scratch.insert(clip);

    const QString before = text();
    const QChar separator = DecimalSeparator();
    QString pasted = scratch.text();
    double value = 0;
    if (!parseNumber(pasted, separator, value)) {
        if (pasted.isEmpty() && !before.isEmpty()) {
            SetText(QString());
            setModified(true);
            emit textEdited(QString());
        }
        return;
    }
    if (pasted == QString(separator) && scratch.cursorPosition() == 1) {
        pasted = u"0"_s + separator;
        scratch.setText(pasted);
        scratch.setCursorPosition(2);
    }
    pasted = TrimBlanks(pasted);

    // Zeros written after the separator are kept although the number form drops them.
    const bool hasSeparator = pasted.contains(separator);
    int zeros = 0;
    if (hasSeparator) {
        if (FMaxFracDigits > 0)
            while (pasted.size() - pasted.indexOf(separator) - 1 > FMaxFracDigits)
                pasted.chop(1);
        for (qsizetype i = pasted.size() - 1; i >= 0 && pasted.at(i) == u'0'; --i)
            ++zeros;
    }
    if (FMaxFracDigits > 0)
        value = RoundToMaxFracDigits(value);
    QString result = generalFormat(value, separator);
    if (hasSeparator) {
        if (!result.contains(separator)) {
            result += separator;
            zeros = std::min(zeros, FMaxFracDigits);
        }
        result += QString(zeros, u'0');
    }

    SetText(result);
    if (text() != result)
        return; // refused: not a plain number (a sign, an exponent)
    if (result != before) {
        setModified(true);
        emit textEdited(result);
    }
    TakeSelection(scratch);
}

void FillAmountInWords(const TkyNumEdit *source, TkyEdit *target)
{
    target->SetText(FillAmountInWords(source->GetText()));
}

void FillForintInWords(const TkyNumEdit *source, TkyEdit *target)
{
    target->SetText(FillForintInWords(source->GetText()));
}

#include "moc_kynumedit.cpp"
