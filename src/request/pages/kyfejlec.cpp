/*
 * Draws the header of a group of pages as two rounded boxes side by side, with centred texts
 * stacked in the wider one. The base class places the title, and a derived header moves it up with
 * SetTitleMargins before placing its own labels below. PlaceAcross returns the next free y, which
 * lets labels be chained. SetDocumentType later changes the title's text and leaves the geometry
 * alone.
 */
#include "request/pages/kyfejlec.h"

#include "framework/controls/kylabel.h"
#include "framework/controls/kyshape.h"
#include "request/pages/pagedesign.h"

#include <QFont>

using namespace Qt::Literals::StringLiterals;

namespace request {

namespace {

constexpr int PageHeight = 91;
// Ten pixels inside the main box, whose left edge is at 74.
constexpr int TitleLeft = 84;
constexpr int TitleRight = 10;

QFont ArialFont(int pixelSize, bool bold = false, bool italic = false)
{
    QFont font(u"Arial"_s);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

kyShape *MakeFejlecBox(QWidget *parent, const QString &name, QRect geometry)
{
    auto *shape = new kyShape(parent);
    shape->setObjectName(name);
    shape->SetShape(stRoundRect);
    // Without a brush the box is an outline and does not paint over what lies inside it.
    shape->SetBrush(Qt::NoBrush);
    shape->setGeometry(geometry);
    return shape;
}

TkyLabel *MakeCentredLabel(QWidget *parent, const QString &name, const QString &caption,
                           const QFont &font)
{
    auto *label = new TkyLabel(caption, parent);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    return label;
}

// A label across the main frame at top, as high as its text needs.
int PlaceAcross(TkyLabel *label, int top, int width)
{
    // A wrapping label needs the width to tell its height, so word wrap has to be set before the
    // label is placed.
    const int height =
        label->wordWrap() ? label->heightForWidth(width) : label->sizeHint().height();
    label->setGeometry(TitleLeft, top, width, height);
    return top + height;
}

} // namespace

TkyFejlec::TkyFejlec(QWidget *parent)
    : TkySection(parent)
    , kyShpLeftBox(MakeFejlecBox(this, u"kyShpLeftBox"_s, QRect(0, 0, 75, PageHeight)))
    , kyShpMainBox(MakeFejlecBox(this, u"kyShpMainBox"_s, QRect(74, 0, 606, PageHeight)))
    , kyLblTitle(MakeCentredLabel(this, u"kyLblTitle"_s, u"kérelem"_s, ArialFont(29, true)))
{
    resize(PageWidth, PageHeight);
    SetTitleMargins(28);
}

void TkyFejlec::SetTitleMargins(int top)
{
    PlaceAcross(kyLblTitle, top, PageWidth - TitleLeft - TitleRight);
}

void TkyFejlec::SetDocumentType(TDocumentType value)
{
    // A new header holds dtNone, so setting dtNone on it keeps the neutral caption from the
    // constructor.
    if (value == FDocumentType)
        return;
    switch (value) {
    case dtRegistration:
        kyLblTitle->setText(u"Cégbejegyzési kérelem"_s);
        break;
    case dtChange:
        kyLblTitle->setText(u"Változásbejegyzési kérelem"_s);
        break;
    case dtReservation:
        kyLblTitle->setText(u"Névfoglalási kérelem"_s);
        break;
    default:
        // Returning to dtNone from another type, or giving a type not listed above, empties the
        // title.
        kyLblTitle->setText(QString());
        break;
    }
    FDocumentType = value;
}

TkyFejlecAlt::TkyFejlecAlt(QWidget *parent)
    : TkyFejlec(parent)
    , kyLblSubTitle(
          MakeCentredLabel(this, u"kyLblSubTitle"_s, u"Általános adatok"_s, ArialFont(19)))
{
    kyLblSubTitle->setWordWrap(true);
    const int width = PageWidth - TitleLeft - TitleRight;
    // Replaces the base's top of 28, making room for the subtitle.
    SetTitleMargins(16);
    // QRect's bottom is the last row inside, so one is added: a title at 16 that is 33 high has
    // its bottom at 48, and the subtitle starts at 49.
    PlaceAcross(kyLblSubTitle, kyLblTitle->geometry().bottom() + 1, width);
}

TkyFejlecCegf::TkyFejlecCegf(QWidget *parent)
    : TkyFejlec(parent)
    , kyLblTypeTitle(MakeCentredLabel(this, u"kyLblTypeTitle"_s, u"(cégformától függő adatok)"_s,
                                      ArialFont(16, false, true)))
    , kyLblSubTitle(MakeCentredLabel(this, u"kyLblSubTitle"_s, u"... adatai"_s, ArialFont(19)))
{
    kyLblSubTitle->setWordWrap(true);
    kyLblSubTitle->setMinimumWidth(586);
    const int width = PageWidth - TitleLeft - TitleRight;
    SetTitleMargins(5);
    int bottom = PlaceAcross(kyLblTypeTitle, kyLblTitle->geometry().bottom() + 1, width);
    bottom = PlaceAcross(kyLblSubTitle, bottom, width);
    // The group's title is given once the page is made, and the longest ("A külföldi székhelyű
    // európai gazdasági egyesülés magyarországi telephelyének adatai") takes two lines: the
    // label keeps room for two.
    const int twoLines = 2 * kyLblSubTitle->fontMetrics().lineSpacing() + 2;
    // With a line spacing of 22 two lines need 46; a label 24 high is stretched by 22, and bottom
    // moves down by the same 22.
    if (kyLblSubTitle->height() < twoLines) {
        bottom += twoLines - kyLblSubTitle->height();
        kyLblSubTitle->resize(kyLblSubTitle->width(), twoLines);
    }
    // The page grows with its texts: a long group title may take two lines.
    const int height = qMax(PageHeight, bottom + 8);
    // The eight pixels added above are the margin under the texts: a bottom of 90 gives a page of
    // 98, while 80 stays at the minimum of 91.
    resize(PageWidth, height);
    // Both boxes keep their constructor widths and follow the page's new height.
    kyShpLeftBox->resize(75, height);
    kyShpMainBox->resize(606, height);
}

} // namespace request

#include "moc_kyfejlec.cpp"
