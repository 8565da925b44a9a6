/*
 * Sets a name, an address and, in the derived frames, further edits beside their captions, and
 * fills them from the person picker. Each row stands in FRows as a caption and its control, and
 * StackRows works out the layout from that list, so whatever adds a row, rewords a caption or
 * changes the width ends by calling it. A choice accepted in the picker goes through the virtual
 * ApplyPersonChoice, so a derived frame can take more of the person than the name and address.
 */
#include "contract/ui/szmnevcim.h"

#include "contract/model/complextypes.h"
#include "contract/ui/launchers.h"
#include "contract/ui/szmaddress.h"
#include "contract/ui/szmpickers.h"

#include "framework/controls/kyedit.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/modalrun.h"
#include "framework/paper/pagedesign.h"
#include "request/blocks/kyaddress.h"
#include "request/blocks/kytermszemelyx.h"

#include <QFontMetrics>
#include <QPushButton>
#include <QStringList>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace contract {

namespace {

constexpr int kCaption = 270; // the inputs start here
constexpr int kRow = 28;

} // namespace

TkySZM_nev_cim::TkySZM_nev_cim(QWidget *parent)
    : TkyStripe(parent)
    , kyEdit1(pagedesign::Edit(this, kCaption, 0, 370))
    , Button1(new QPushButton(u"Név:"_s, this))
    , kySZM_Address_field1(new TkySZM_Address_field(this))
{
    kyEdit1->setObjectName(u"kyEdit1"_s);
    Button1->setObjectName(u"Button1"_s);
    kySZM_Address_field1->setObjectName(u"kySZM_Address_field1"_s);
    TkyLabel *name = pagedesign::Label(this, u"Név:"_s, 0, 2, 0);
    name->setObjectName(u"kyLabel1"_s);
    Button1->setGeometry(0, 0, 60, 22);
    Button1->setFocusPolicy(Qt::NoFocus);
    Button1->raise();
    TkyLabel *address = pagedesign::Label(this, u"Lakcím:"_s, 0, kRow + 2, 0);
    address->setObjectName(u"kyLabel2"_s);
    kySZM_Address_field1->setGeometry(kCaption, kRow, 370, 27);
    // The name has to stay row 0 and the address row 1, since SetCaptions and StackRows reach them
    // by index.
    FRows = {{name, kyEdit1}, {address, kySZM_Address_field1}};
    StackRows();
    connect(Button1, &QPushButton::clicked, this,
            [this] { RunGuarded([this] { LaunchPersonPicker(); }); });
}

void TkySZM_nev_cim::SetCaptions(const QString &name, const QString &address)
{
    FRows.at(0).first->setText(name);
    FRows.at(1).first->setText(address);
    Button1->setText(name.trimmed());
    StackRows();
}

// Each caption wraps within the caption column; a row is as tall as the taller of its caption and
// its control, and the frame as tall as its rows.
namespace {

// The words of text in lines no wider than width in the font of metrics (a word longer than the
// width stands on a line of its own).
QStringList SzmNevCimWrappedLines(const QFontMetrics &metrics, const QString &text, int width)
{
    QStringList lines;
    for (const QString &word : text.split(u' ', Qt::SkipEmptyParts)) {
        // The first word opens a line without being measured, so last() is not called on an empty
        // list. Text of blanks alone gives no lines.
        if (!lines.isEmpty() && metrics.horizontalAdvance(lines.last() + u' ' + word) <= width)
            lines.last() += u' ' + word;
        else
            lines << word;
    }
    return lines;
}

} // namespace

void TkySZM_nev_cim::StackRows()
{
    // The button covers the name's caption on the screen, the whole of it, in as many lines as it
    // takes; the caption prints.
    TkyLabel *name = FRows.at(0).first;
    name->setWordWrap(true);
    // The name's height is set before the loop because a button of several lines is made at least
    // 4 taller than the caption it covers.
    name->setGeometry(0, 2, kCaption - 4, std::max(19, name->heightForWidth(kCaption - 4)));
    const QString caption = name->text().trimmed();
    const int oneLine = std::max(name->fontMetrics().horizontalAdvance(caption),
                                 Button1->fontMetrics().horizontalAdvance(caption)) +
                        12;
    Button1->setToolTip({});
    // The limit is 270 - 6 = 264 and oneLine includes 12 for margins, so a caption measuring 252
    // stays on one line and one of 253 is wrapped.
    if (oneLine <= kCaption - 6) {
        Button1->setText(caption);
        Button1->setGeometry(0, 0, oneLine, 22);
    } else {
        const QStringList lines =
            SzmNevCimWrappedLines(Button1->fontMetrics(), caption, kCaption - 18);
        Button1->setText(lines.join(u'\n'));
        const int height = int(lines.size()) * Button1->fontMetrics().lineSpacing() + 8;
        // Three lines at a spacing of 15 give 3 * 15 + 8 = 53; over a caption 45 high, which asks
        // for 49, the button is 53 high.
        Button1->setGeometry(0, 0, kCaption - 2, std::max({22, height, name->height() + 4}));
    }
    int y = 0;
    for (const auto &[label, control] : std::as_const(FRows)) {
        label->setWordWrap(true);
        label->setGeometry(0, y + 2, kCaption - 4,
                           std::max(19, label->heightForWidth(kCaption - 4)));
        control->move(kCaption, y);
        const int captionHeight = label == name
                                      ? std::max(label->height() + 8, Button1->height() + 4)
                                      : label->height() + 8;
        // With captions 19 high, a button of 22, a name edit of 22 and an address field of 27, the
        // name row takes 28 and the address row 27 + 3 = 30, so y ends at 58 and FNextTop at 60.
        y += std::max({kRow, captionHeight, control->height() + 3});
    }
    FNextTop = y + 2;
    resize(FWidth, FNextTop);
}

void TkySZM_nev_cim::SetWidth(int width)
{
    // Stored because StackRows resizes the frame to FWidth, also when a later caption change calls
    // it. A width of 640 leaves the controls 370.
    FWidth = width;
    for (const auto &[label, control] : std::as_const(FRows))
        control->resize(width - kCaption, control->height());
    StackRows();
}

void TkySZM_nev_kamara_cim::SetChamberCaption(const QString &caption)
{
    // Relies on the chamber number being the last row; a row appended after it would get this
    // caption instead.
    FRows.last().first->setText(caption);
    StackRows();
}

void TkySZM_nev_cim::LaunchPersonPicker()
{
    TkySZMPersonPicker picker(window());
    picker.SetXML(TemplateDOM(kySZM_Address_field1->TagoltCím()));
    picker.SetAcceptedAddressTypes(request::atHungarian | request::atForeign);
    if (RunModal(picker) == QDialog::Accepted)
        ApplyPersonChoice(picker);
}

void TkySZM_nev_cim::ApplyPersonChoice(TkySZMPersonPicker &picker)
{
    request::TkyTermSzemelyXSzuletesiIdoAdo *block = picker.kyTermSzemelyXSzuletesiIdoAdo1;
    kyEdit1->SetText(block->kyEdit1->text());
    const request::TkyAddress *address =
        picker.OneAddressType() == request::atForeign ? block->kyAddress2 : block->kyAddress1;
    // The address belongs to the picker's block, so the captured pointer is good only while the
    // picker lives.
    kySZM_Address_field1->TakeAddress(
        [address](const xml::Node &tagoltCím) { address->SaveTo(tagoltCím); });
}

// The base constructor has already run StackRows when kyEdit2 is made, so FNextTop is the top
// below the address row. StackRows has to run again after the append, or the frame would stay too
// short for the new row.
TkySZM_nev_an_cim::TkySZM_nev_an_cim(QWidget *parent)
    : TkySZM_nev_cim(parent)
    , kyEdit2(pagedesign::Edit(this, kCaption, FNextTop, 370))
{
    kyEdit2->setObjectName(u"kyEdit2"_s);
    FRows.append(
        {pagedesign::Label(this, u"Anyja születési neve:"_s, 0, FNextTop + 2, 0), kyEdit2});
    StackRows();
}

void TkySZM_nev_an_cim::ApplyPersonChoice(TkySZMPersonPicker &picker)
{
    // The base takes the name and address, then the mother's name is added. TkySZM_nev_kamara_cim
    // inherits this as it is, so a choice leaves its kyEdit3 unchanged.
    TkySZM_nev_cim::ApplyPersonChoice(picker);
    kyEdit2->SetText(picker.kyTermSzemelyXSzuletesiIdoAdo1->kyEdit2->text());
}

TkySZM_nev_kamara_cim::TkySZM_nev_kamara_cim(QWidget *parent)
    : TkySZM_nev_an_cim(parent)
    , kyEdit3(pagedesign::Edit(this, kCaption, FNextTop, 370))
{
    kyEdit3->setObjectName(u"kyEdit3"_s);
    TkyLabel *chamber =
        pagedesign::Label(this, u"Kamarai nyilvántartási száma:"_s, 0, FNextTop + 2, 0);
    chamber->setObjectName(u"kyLabel4"_s);
    FRows.append({chamber, kyEdit3});
    StackRows();
}

} // namespace contract

#include "moc_szmnevcim.cpp"
