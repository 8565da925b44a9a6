/*
 * Checks how labels, shapes, panels, state thumbnails and information icons look on screen and on
 * paper, mostly by reading pixels of rendered images. Printing tests pass a control through one
 * helper, which places it at a fixed offset on a white page, so expected page coordinates are the
 * control's own plus that offset. Screen tests grab the widget and sample colours. Node-bound
 * controls are attached to a handler of a small document first, then the node's text is changed
 * and the control is expected to follow. Each test builds its own widgets and documents, so none
 * relies on another having run.
 */
#include "framework/controls/kyappearance.h"
#include "framework/controls/kyinfo.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kypanel.h"
#include "framework/controls/kyshape.h"
#include "framework/controls/kystatusthumbnail.h"
#include "framework/controls/printable.h"
#include "framework/kynodehandler.h"

#include "support/documents.h"
#include "support/gui/printing.h"
#include "support/gui/shots.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {
namespace framework_controls_kylabel_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Prints into a white page with the control's corner at (10, 20).
QImage printed(QObject *control)
{
    // The corner shifts every coordinate the callers check: the control's pixel (0, 0) is page
    // pixel (10, 20), and a control 100 pixels wide covers columns 10 to 109.
    return printedPage(PrintableOf(control), {200, 80}, {10, 20});
}

// An exact match on all four channels: qRgb gives alpha 255, so a white but transparent pixel does
// not count, nor does the faintest grey of a smoothed edge.
bool isWhite(QRgb pixel)
{
    return pixel == qRgb(255, 255, 255);
}

} // namespace

// The label gets a strong red in its palette, and the printed page is then searched pixel by pixel
// for any trace of it.
TEST(TkyLabel, PrintsInBlackWhateverItsFontColour)
{
    TkyLabel label(u"Győr, Árpád út"_s);
    label.resize(150, 20);
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, QColor(0xE0, 0x20, 0x20));
    label.setPalette(palette);

    const QImage page = printed(&label);
    int ink = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor pixel(page.pixel(x, y));
            ink += isInk(pixel.rgb());
            // Black, white and the greys of smoothed letters have equal red and blue, so their
            // difference is 0. The label's own colour would give 0xE0 - 0x20 = 192. The margin of
            // 8 allows for slight colour fringes.
            ASSERT_LT(pixel.red() - pixel.blue(), 8) << x << "," << y; // nothing red
            // Left of column 10 or above row 20 lies outside the label, so any ink there means
            // that the text was printed at a wrong offset.
            if (x < 10 || y < 20) {
                ASSERT_TRUE(isWhite(pixel.rgb())) << x << "," << y;
            }
        }
    EXPECT_GT(ink, 40);
    // Printing in black must not be done by leaving a changed palette on the widget, or the screen
    // would lose the colour.
    EXPECT_EQ(label.palette().color(QPalette::WindowText), QColor(0xE0, 0x20, 0x20));

    // The label printed above without ever having been shown, so not being on screen does not stop
    // printing; an explicit hide() does.
    label.hide();
    EXPECT_TRUE(inkedRows(printed(&label)).isEmpty());
}

// On screen the label shows the colours of its palette, wherever it stands: on a plain page and
// on a scroll area's viewport (the paper), whose own roles are the edit colours. Only the
// printout is black.
TEST(TkyLabel, ShowsTheColoursOfItsPaletteOnScreen)
{
    const QColor red(0xFF, 0x00, 0x00);
    const QColor lightYellow(0xFF, 0xFF, 0xE0);
    struct Case
    {
        const char *name;
        bool onViewport;
        bool coloured;
        QColor text;
        QColor background;
    };
    const Case cases[] = {
        {"plain, on a page", false, false, Qt::black, Qt::white},
        {"coloured, on a page", false, true, red, lightYellow},
        {"plain, on a viewport", true, false, Qt::black, Qt::white},
        {"coloured, on a viewport", true, true, red, lightYellow},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QAbstractScrollArea area; // as the paper: its viewport takes the edit roles
        area.resize(320, 80);
        QWidget page;
        QWidget *parent = c.onViewport ? area.viewport() : &page;
        // Both roles are made white because a plain page fills itself with Window, while a scroll
        // area's viewport uses Base. Either parent then gives the same expected background.
        QPalette white = parent->palette();
        white.setColor(QPalette::Window, Qt::white);
        white.setColor(QPalette::Base, Qt::white);
        parent->setPalette(white);
        parent->setAutoFillBackground(true);
        auto *label = new TkyLabel(u"Ez a nyomtatvány"_s, parent);
        label->setGeometry(10, 10, 250, 30);
        if (c.coloured) {
            // Without this QLabel paints no background of its own, and the light yellow set below
            // would not appear.
            label->setAutoFillBackground(true);
            QPalette palette = label->palette();
            palette.setColor(QPalette::WindowText, red);
            palette.setColor(QPalette::Window, lightYellow);
            label->setPalette(palette);
        }
        area.show();
        page.show();
        QCoreApplication::processEvents();
        const QImage shown = label->grab().toImage();
        QHash<QRgb, int> colours;
        // Counts the pixels of each colour. Alpha is forced to 255 so that the keys compare equal
        // to QColor::rgb(), which is always opaque.
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                ++colours[shown.pixel(x, y) | 0xFF000000u];
        // The background is the most frequent colour; the text's own colour is there too.
        QRgb mostFrequent = 0;
        // The search starts from 0, which is no key since all keys have full alpha. Its count is
        // therefore 0, and the first colour met replaces it.
        for (auto it = colours.cbegin(); it != colours.cend(); ++it)
            if (it.value() > colours.value(mostFrequent))
                mostFrequent = it.key();
        EXPECT_EQ(QColor(mostFrequent), c.background);
        // Only pixels of the exact text colour count. Smoothed edges are blends of text and
        // background, so the solid cores of the strokes must supply more than ten.
        EXPECT_GT(colours.value(c.text.rgb()), 10) << "no pixel of the text colour";
    }
}

// Every row of a list asks for the height of the same wrapped captions, which is measured once
// and shared. A label whose text, font, width, wrapping or margins differ from one measured
// before still gets the height QLabel lays it out in, and two labels of one caption agree.
TEST(TkyLabel, WrappedHeightIsAlwaysTheOneQLabelLaysOut)
{
    // The trailing space gives the doubled caption in the "longer text" case a place to break
    // between its two copies.
    const QString caption = u"bd) Képviseletére jogosult neve és a képviselet módja "_s;
    struct Case
    {
        const char *name;
        std::function<void(QLabel &)> change;
    };
    // Each case after the first changes one property that affects the height, so a shared
    // measurement that ignored that property would return the height of the unchanged label.
    const Case cases[] = {
        {"as measured before", [](QLabel &) {}},
        {"longer text", [&](QLabel &l) { l.setText(caption + caption); }},
        {"bold font",
         [](QLabel &l) {
             QFont bold = l.font();
             bold.setBold(true);
             l.setFont(bold);
         }},
        {"larger font",
         [](QLabel &l) {
             QFont larger = l.font();
             larger.setPixelSize(28);
             l.setFont(larger);
         }},
        {"no wrapping", [](QLabel &l) { l.setWordWrap(false); }},
        {"margin", [](QLabel &l) { l.setMargin(9); }},
        {"contents margins", [](QLabel &l) { l.setContentsMargins(0, 7, 0, 5); }},
        {"indent", [](QLabel &l) { l.setIndent(60); }},
    };
    for (const int width : {120, 200, 400}) {
        // Measures the plain caption at this width before any case runs, so the first case asks
        // for something already measured and the others for something that differs from it in one
        // respect.
        TkyLabel measured(caption);
        measured.setWordWrap(true);
        const int first = measured.heightForWidth(width);
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", width " + std::to_string(width));
            TkyLabel label(caption);
            label.setWordWrap(true);
            c.change(label);
            // The reference: a plain label set up alike, never measured before.
            QLabel plain;
            // Copied after the case's change, so the reference has the same font, wrapping,
            // margins, indent and text as the label under test.
            plain.setFont(label.font());
            plain.setTextFormat(Qt::PlainText);
            plain.setAlignment(label.alignment());
            plain.setWordWrap(label.wordWrap());
            plain.setMargin(label.margin());
            plain.setIndent(label.indent());
            plain.setContentsMargins(label.contentsMargins());
            plain.setText(label.text());
            EXPECT_EQ(label.heightForWidth(width), plain.heightForWidth(width));
            // Asked again (now from what was measured), the same.
            EXPECT_EQ(label.heightForWidth(width), plain.heightForWidth(width));
        }
        // Measuring the variants must not have overwritten the height belonging to the original
        // caption.
        EXPECT_EQ(measured.heightForWidth(width), first);
    }
    // The table tells the wrapping apart: two lines at 120 pixels are more than one at 400.
    TkyLabel narrow(caption);
    narrow.setWordWrap(true);
    EXPECT_GT(narrow.heightForWidth(120), narrow.heightForWidth(400));
}

TEST(TkyXMLLabel, ShowsTheNodeAndNeverWritesIt)
{
    auto doc = loadDocument(u"<A><Név>Kovács Anna</Név></A>"_s);
    int position = 0;
    TkyNodeHandler *név =
        doc->DocumentElementHandler()->AutoChild(u"Név"_s, position, false, {}, {}, false);
    TkyXMLLabel label;
    // Attaching the label shows the node's present text at once; later changes of the node reach
    // it through the same link.
    név->SetXMLInputControl(&label);
    EXPECT_EQ(label.text(), u"Kovács Anna"_s);
    név->SetXMLNodeText(u"Szabó Éva"_s);
    EXPECT_EQ(label.text(), u"Szabó Éva"_s);
    label.setText(u"más"_s); // a label tells nobody
    EXPECT_EQ(toXml(*doc), u"<A><Név>Szabó Éva</Név></A>"_s);
    // The label is declared after the document and so is destroyed before it. Detaching it here
    // ends the link while both still exist.
    név->SetXMLInputControl(nullptr);
}

TEST(kyShape, ALineOnePixelHighPrintsTwoPixelsHigh)
{
    kyShape line;
    line.resize(100, 1);
    QImage page = printed(&line);
    // The line sits at page row 20, and its second printed row is added below it, at 21. The width
    // is not enlarged: 100 pixels from column 10 end at 109, and column 110 stays white.
    EXPECT_EQ(inkedRows(page), (QList<int>{20, 21}));
    EXPECT_TRUE(isInk(page.pixel(10, 20)) && isInk(page.pixel(109, 21)));
    EXPECT_TRUE(isWhite(page.pixel(110, 20)));
    EXPECT_EQ(line.height(), 1);
    // On screen it stays one pixel.
    EXPECT_TRUE(isInk(line.grab().toImage().pixel(50, 0)));

    // A frame prints its outline; the clear brush leaves the inside blank.
    kyShape frame;
    // On the page the frame covers columns 10 to 49 and rows 20 to 49. Its two sides ink all 30
    // rows, and row 35 crosses it halfway down: ink at both ends, white at column 30.
    frame.resize(40, 30);
    page = printed(&frame);
    EXPECT_EQ(inkedRows(page).size(), 30);
    EXPECT_TRUE(isInk(page.pixel(10, 35)) && isInk(page.pixel(49, 35)));
    EXPECT_TRUE(isWhite(page.pixel(30, 35)));
}

TEST(TkyPanel, PrintsItsPrintableChildrenAtTheirPlaces)
{
    TkyPanel panel;
    panel.resize(150, 50);
    panel.setAutoFillBackground(true);
    QPalette palette = panel.palette();
    palette.setColor(QPalette::Window, Qt::darkGray); // not printed
    panel.setPalette(palette);
    auto *line = new kyShape(&panel);
    line->setGeometry(10, 20, 30, 1);
    auto *plain = new QLabel(u"nem nyomtatható"_s, &panel); // not printable
    plain->setGeometry(0, 30, 150, 20);

    const QImage page = printed(&panel);
    // The child's place in the panel is added to the panel's on the page: (10 + 10, 20 + 20) =
    // (20, 40), and 30 pixels of width end at column 49. A printed background would ink rows 20 to
    // 69, and the plain label would show from row 50 on.
    EXPECT_EQ(inkedRows(page), (QList<int>{40, 41}));
    EXPECT_TRUE(isInk(page.pixel(20, 40)) && isInk(page.pixel(49, 41)));
    EXPECT_TRUE(isWhite(page.pixel(19, 40)) && isWhite(page.pixel(50, 40)));
}

TEST(TkyStatusThumbnail, FollowsItsHandlersState)
{
    auto doc = loadDocument(u"<A><Név>?</Név><Megjegyzés/></A>"_s);
    int position = 0;
    TkyNodeHandler *root = doc->DocumentElementHandler();
    // With these arguments a node holding "?" is in error and carries the given message, while any
    // real text makes it OK. The second node is asked for with false and is empty, which leaves it
    // irrelevant.
    TkyNodeHandler *név = root->AutoChild(u"Név"_s, position, true, u"?"_s, {}, false,
                                          u"A név kitöltése kötelező."_s);
    TkyNodeHandler *megjegyzés = root->AutoChild(u"Megjegyzés"_s, position, false, {}, {}, false);
    QWidget page;
    page.resize(80, 40);
    page.setAutoFillBackground(true);
    QPalette paper = page.palette();
    paper.setColor(QPalette::Window, Qt::white);
    page.setPalette(paper);
    auto *thumbnail = new TkyStatusThumbnail(&page);
    auto *other = new TkyStatusThumbnail(&page);
    other->move(40, 0);
    EXPECT_EQ(thumbnail->size(), QSize(32, 32));
    int changes = 0;
    thumbnail->SetOnAfterStatusChange([&changes](QObject *) { ++changes; });
    // Registering passes the node's current state on at once. The callback is set beforehand, so
    // this counts as the first change and the later move from error to OK as the second.
    név->StateChangeNotification(thumbnail);
    megjegyzés->StateChangeNotification(other);

    // A pixel inside the picture's rim: red for an error, green for OK, paper for nothing.
    auto colour = [&page](TkyStatusThumbnail *t) {
        // The height is scaled so that the point stays at the same part of the picture: row 7 of
        // 32, or row 3 of 16. The page is grabbed rather than the thumbnail, so that the paper
        // shows where nothing is drawn.
        const QPoint inside = t->pos() + QPoint(t->width() / 2, t->height() * 7 / 32);
        return QColor(page.grab().toImage().pixel(inside));
    };
    ASSERT_EQ(név->GetState(), kysError);
    EXPECT_EQ(thumbnail->KYState(), kysError);
    EXPECT_EQ(thumbnail->toolTip(), u"A név kitöltése kötelező."_s);
    EXPECT_GT(colour(thumbnail).red(), colour(thumbnail).green() + 80);
    EXPECT_EQ(megjegyzés->GetState(), kysIrrelevant);
    EXPECT_EQ(colour(other), QColor(Qt::white));

    név->SetXMLNodeText(u"Kovács Anna"_s);
    ASSERT_EQ(név->GetState(), kysOK);
    EXPECT_EQ(thumbnail->KYState(), kysOK);
    EXPECT_TRUE(thumbnail->toolTip().isEmpty());
    EXPECT_GT(colour(thumbnail).green(), colour(thumbnail).red() + 50);
    EXPECT_EQ(changes, 2);

    // The same state with another message is a change too.
    thumbnail->SetKYStateAndHint(kysError, u"Első"_s);
    thumbnail->SetKYStateAndHint(kysError, u"Második"_s);
    thumbnail->SetKYStateAndHint(kysError, u"Második"_s);
    // Two more than before: OK to error with the first message, then the new message. The repeated
    // call changes neither state nor message and is not counted.
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(thumbnail->toolTip(), u"Második"_s);

    // The pictures are drawn again only for a new size.
    EXPECT_EQ(thumbnail->RenderedSize(), QSize(32, 32));
    thumbnail->resize(16, 16);
    // Resizing alone draws nothing. The grab inside colour() paints the thumbnail, and only then
    // does the rendered size become 16 by 16.
    EXPECT_EQ(thumbnail->RenderedSize(), QSize(32, 32));
    EXPECT_GT(colour(thumbnail).red(), 0);
    EXPECT_EQ(thumbnail->RenderedSize(), QSize(16, 16));

    // A destroyed thumbnail is forgotten by its handler.
    delete thumbnail;
    // The node itself was still OK, since the direct calls above changed only the thumbnail. This
    // is therefore a real change of state, which sends out notifications after the thumbnail is
    // gone.
    név->SetXMLNodeText(u"?"_s);
    EXPECT_EQ(név->GetState(), kysError);
}

TEST(TkyInfo, ShowsItsHintWhileThePointerIsOverIt)
{
    QWidget page;
    auto *info = new TkyInfo(&page);
    info->move(20, 10);
    EXPECT_EQ(info->size(), QSize(16, 16));
    info->SetFormattedHint({u"A cég székhelye:"_s, u"a bejegyzett cím.  "_s, QString(), u"  "_s});
    // The lines are joined with line breaks, the spaces at the end of the text are dropped, and
    // the empty and blank lines at the end leave no trace.
    EXPECT_EQ(info->Hint(), u"A cég székhelye:\na bejegyzett cím."_s);
    page.show();

    QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), info->mapToGlobal(QPointF(4, 4)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(info, &move);
    QLabel *hint = info->HintWindow();
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), info->Hint());
    EXPECT_EQ(hint->palette().color(QPalette::Window), ColorFromBGR(0xD5EFFF));
    // The hint is placed from the icon's corner, not from the pointer at (4, 4): level with its
    // left edge and 32 pixels below its top, which is 16 below the bottom of the icon.
    EXPECT_EQ(hint->pos(), info->mapToGlobal(QPoint(0, 32)));
    QCoreApplication::sendEvent(info, &move);
    EXPECT_EQ(info->HintWindow(), hint); // one window while the pointer stays

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(info, &leave);
    // Checked without running the event loop, so the hint must be given up while the leave event
    // is being handled.
    EXPECT_EQ(info->HintWindow(), nullptr);

    // The icon itself: blue with a white sign.
    const QImage icon = info->grab().toImage();
    EXPECT_GT(QColor(icon.pixel(3, 8)).blue(), QColor(icon.pixel(3, 8)).red() + 80);
    EXPECT_GT(QColor(icon.pixel(8, 11)).lightness(), 200);
}

TEST(TkyStatusThumbnail, ScreenshotOfTheStateAndInformationPictures)
{
    QWidget form;
    // Four columns 140 pixels apart hold the three states and the information icon. The height is
    // the three picture sizes plus four gaps of 10: above, between and below the rows.
    form.resize(4 * 140 + 10, 16 + 32 + 128 + 40);
    form.setAutoFillBackground(true);
    QPalette paper = form.palette();
    paper.setColor(QPalette::Window, Qt::white);
    form.setPalette(paper);
    const TkyState states[] = {kysOK, kysWarning, kysError};
    int y = 10;
    for (int size : {16, 32, 128}) {
        for (int i = 0; i < 3; ++i) {
            auto *thumbnail = new TkyStatusThumbnail(&form);
            thumbnail->setGeometry(10 + i * 140, y, size, size);
            thumbnail->SetKYState(states[i]);
        }
        auto *info = new TkyInfo(&form);
        info->setGeometry(10 + 3 * 140, y, size, size);
        y += size + 10;
    }
    // A picture is expected to be saved exactly when the environment variable has a value, so an
    // ordinary run without it passes too.
    EXPECT_EQ(saveShot(&form, u"kystatusthumbnail_pictures"_s),
              !qEnvironmentVariableIsEmpty("QUINTARO_SHOTS"));
}

} // namespace framework_controls_kylabel_test
} // namespace
