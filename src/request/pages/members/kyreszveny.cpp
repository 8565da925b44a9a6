/*
 * Shows a count, a nominal value and a currency, and keeps the total in words in step with them. A
 * change in one of the three fields runs EditsChange, which multiplies count and value through
 * WholeDecimalProduct and rewrites the memo only if the product is a positive whole number with
 * words. The arithmetic runs on decimal digits held in base 10^9 limbs, not on floating point, so
 * no total is rounded.
 */
#include "request/pages/members/kyreszveny.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kynumedit.h"
#include "framework/docutils.h"
#include "request/pages/requestpage.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

// A non-negative decimal number as its significant digits and the count of those after the point.
struct TDecimal
{
    QString Digits; // without leading zeros; empty for 0
    int Scale = 0;
};

// Drops the point and remembers its place in Scale: "1000.50" gives Digits "10005" and Scale 1,
// "0.05" gives Digits "5" and Scale 2. A sign, a comma, an inner space or a second point gives
// nothing. An empty text or a lone "." passes as 0, with empty Digits.
std::optional<TDecimal> parseDecimal(const QString &text)
{
    const QString s = text.trimmed();
    QString whole;
    QString fraction;
    bool point = false;
    for (QChar ch : s) {
        if (ch == u'.' && !point)
            point = true;
        else if (ch >= u'0' && ch <= u'9')
            (point ? fraction : whole) += ch;
        else
            return std::nullopt;
    }
    // Trailing zeros of the fraction carry no value; without them Scale stays as small as it can
    // be, which keeps the size estimate in WholeDecimalProduct close.
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    TDecimal result;
    result.Digits = whole + fraction;
    result.Scale = int(fraction.size());
    qsizetype leading = 0;
    while (leading < result.Digits.size() && result.Digits.at(leading) == u'0')
        ++leading;
    // Scale is already set from the fraction, so removing leading zeros cannot shift the point;
    // Scale may then exceed the number of digits.
    result.Digits.remove(0, leading);
    return result;
}

// Base 10^9 limbs, least significant first.
constexpr std::uint32_t kLimbBase = 1'000'000'000;

// Cuts groups of nine from the right, so only the last limb may be short: "1234567890" gives
// 234567890, then 1. Nine digits always fit 32 bits.
std::vector<std::uint32_t> toLimbs(const QString &digits)
{
    std::vector<std::uint32_t> limbs;
    for (qsizetype end = digits.size(); end > 0; end -= 9) {
        const qsizetype start = std::max<qsizetype>(0, end - 9);
        limbs.push_back(digits.mid(start, end - start).toUInt());
    }
    return limbs;
}

// Long multiplication, one limb of a at a time. The result has no leading zeros, and it is empty
// if either factor is empty.
QString multiply(const QString &a, const QString &b)
{
    const std::vector<std::uint32_t> x = toLimbs(a);
    const std::vector<std::uint32_t> y = toLimbs(b);
    std::vector<std::uint64_t> product(x.size() + y.size(), 0);
    for (std::size_t i = 0; i < x.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < y.size(); ++j) {
            // The largest possible cell is (10^9 - 1)^2 + 2 * (10^9 - 1) = 10^18 - 1, which fits
            // 64 bits, and the carry stays below the base.
            const std::uint64_t cell = product[i + j] + std::uint64_t(x[i]) * y[j] + carry;
            product[i + j] = cell % kLimbBase;
            carry = cell / kLimbBase;
        }
        // Earlier rows have not reached product[i + y.size()], so it still holds 0 and takes the
        // carry whole; the loop ends after one step at most.
        for (std::size_t k = i + y.size(); carry != 0; ++k) {
            const std::uint64_t cell = product[k] + carry;
            product[k] = cell % kLimbBase;
            carry = cell / kLimbBase;
        }
    }
    QString digits;
    // Each limb is padded to nine digits, or its inner zeros would be lost: the limbs 5 and 1 must
    // read 1000000005, not 15.
    for (auto it = product.crbegin(); it != product.crend(); ++it)
        digits += QString::number(*it).rightJustified(9, u'0');
    qsizetype leading = 0;
    while (leading < digits.size() && digits.at(leading) == u'0')
        ++leading;
    return digits.mid(leading);
}

} // namespace

std::optional<qint64> WholeDecimalProduct(const QString &a, const QString &b)
{
    const std::optional<TDecimal> x = parseDecimal(a);
    const std::optional<TDecimal> y = parseDecimal(b);
    if (!x || !y)
        return std::nullopt;
    // Zero has to leave here: its product has no digits, so the tests below would refuse it, and 0
    // × 1.5 would give nothing instead of 0.
    if (x->Digits.isEmpty() || y->Digits.isEmpty())
        return 0;
    const qsizetype scale = qsizetype(x->Scale) + y->Scale;
    // The product is at least 10^(digits of both - 2 - scale): past 64 bits, no need to multiply.
    if (x->Digits.size() + y->Digits.size() - 2 - scale >= 19)
        return std::nullopt;
    const QString digits = multiply(x->Digits, y->Digits);
    // The last scale digits are the fraction and must all be 0. 2.5 × 4 gives "100" with scale 1,
    // hence 10; 1.5 × 1.5 gives "225" with scale 2 and is refused; 0.5 × 0.5 gives "25" with scale
    // 2 and stops at the length test.
    if (scale > 0) {
        if (digits.size() <= scale)
            return std::nullopt; // a nonzero product below 1
        for (qsizetype i = digits.size() - scale; i < digits.size(); ++i)
            if (digits.at(i) != u'0')
                return std::nullopt;
    }
    bool ok = false;
    // The early estimate is only a lower bound, so this conversion still has to catch overflow:
    // 9999999999 × 9999999999 passes the estimate with 18 but has 20 digits.
    const qint64 whole = QStringView(digits).left(digits.size() - scale).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return whole;
}

TkyReszveny::TkyReszveny(QWidget *parent)
    : TkyStripe(parent)
    , kyLabel1(new TkyLabel(u"Darabszám"_s, this))
    , kyNumEdit1(new TkyNumEdit(this))
    , kyLabel2(new TkyLabel(u"Névérték"_s, this))
    , kyNumEdit2(new TkyNumEdit(this))
    , kyLabel3(new TkyLabel(u"Pénznem"_s, this))
    , kyEdit1(new TkyEdit(this))
    , kyLabel4(new TkyLabel(u"azaz"_s, this))
    , kyMemo1(new TkyMemo(this))
{
    resize(585, 96);
    kyLabel1->setGeometry(0, 0, 190, 19);
    kyNumEdit1->setObjectName(u"kyNumEdit1"_s);
    kyNumEdit1->setGeometry(0, 20, 190, 22);
    kyLabel2->setGeometry(200, 0, 190, 19);
    kyNumEdit2->setObjectName(u"kyNumEdit2"_s);
    kyNumEdit2->setGeometry(200, 20, 190, 22);
    kyNumEdit2->SetDecimalPointAllowed(true);
    kyLabel3->setGeometry(400, 0, 80, 19);
    kyEdit1->setObjectName(u"kyEdit1"_s);
    kyEdit1->setGeometry(400, 20, 60, 22);
    kyEdit1->setMaxLength(3);
    kyLabel4->setGeometry(0, 52, 40, 19);
    kyMemo1->setObjectName(u"kyMemo1"_s);
    kyMemo1->setGeometry(45, 50, 540, 44);

    // QLineEdit emits textEdited for the user's typing only, so a currency set by the program is
    // not upper-cased here.
    connect(kyEdit1, &QLineEdit::textEdited, kyEdit1, [this](const QString &text) {
        if (text != text.toUpper())
            kyEdit1->SetText(text.toUpper());
    });
    for (TkyEdit *edit :
         {static_cast<TkyEdit *>(kyNumEdit1), static_cast<TkyEdit *>(kyNumEdit2), kyEdit1})
        connect(edit, &QLineEdit::textChanged, this, [this, edit] { EditsChange(edit); });
}

void TkyReszveny::SetNodeHandler(IkyXMLHandlerComponent *value)
{
    TkyStripe::SetNodeHandler(value);
    if (!value)
        return;
    // The words last: the three before them recompute the words of an unbound memo, which the
    // stored words then replace, so a loaded request keeps its words and opens unmodified.
    int position = 0;
    BindChild(value, u"Darab"_s, position, kyNumEdit1);
    BindChild(value, u"Névérték"_s, position, kyNumEdit2);
    BindChild(value, u"Pénznem"_s, position, kyEdit1);
    BindChild(value, u"Szövegesen"_s, position, kyMemo1);
}

void TkyReszveny::EditsChange(QObject *sender)
{
    Q_UNUSED(sender);
    const std::optional<qint64> product =
        WholeDecimalProduct(kyNumEdit1->GetXMLValue(), kyNumEdit2->GetXMLValue());
    // An emptied field counts as 0, so clearing the count or the value leaves the present words
    // standing.
    if (!product || *product <= 0)
        return;
    const QString words = NumberToWords(*product);
    if (words.isEmpty())
        return;
    const QString text = words + u' ' + kyEdit1->text();
    // Setting equal text is skipped, so a change that leaves the total the same, such as "5" to
    // "5.0", does not touch the memo.
    if (kyMemo1->toPlainText() != text)
        kyMemo1->SetText(text);
}

} // namespace request

#include "moc_kyreszveny.cpp"
