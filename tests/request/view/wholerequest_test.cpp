// Whole requests laid out by the real view: every page bound at once with what no page shows,
// and the page chains of the repeatable sections.
#include "request/pages/pageassembly.h"
#include "request/pages/pageclassregistry.h"

#include "../pages/pagetesting.h"
#include "../pages/pendingpages.h"
#include "popupsweep.h"
#include "support/documentfixture.h"
#include "support/gui/geometryfaults.h"
#include "support/gui/keysweep.h"
#include "support/gui/printing.h"
#include "support/gui/savesweep.h"
#include "support/gui/shots.h"
#include "support/gui/typing.h"
#include "support/gui/widgettesting.h"
#include "support/recordingmessages.h"
#include "support/requestworkspace.h"
#include "support/savedtexts.h"
#include "support/testfiles.h"

#include "framework/controls/crbase.h"
#include "framework/controls/framedboxes.h"
#include "framework/controls/kyappearance.h"
#include "framework/controls/kycheckbox.h"
#include "framework/controls/kydate.h"
#include "framework/controls/kydatesimple.h"
#include "framework/controls/kyedit.h"
#include "framework/controls/kyeditwithlist.h"
#include "framework/controls/kylabel.h"
#include "framework/controls/kymemo.h"
#include "framework/controls/kymemowithlist.h"
#include "framework/controls/kynumedit.h"
#include "framework/controls/kyshape.h"
#include "framework/controls/kystatusthumbnail.h"
#include "framework/controls/kyteaor.h"
#include "framework/controls/printable.h"
#include "framework/docutils.h"
#include "framework/exception.h"
#include "framework/kydocument.h"
#include "framework/kynodehandler.h"
#include "framework/paper/kyprinter.h"
#include "framework/paper/kysection.h"
#include "framework/paper/sectionlist.h"
#include "framework/paper/sectionreference.h"
#include "framework/paper/stripepool.h"
#include "framework/referencetables.h"
#include "framework/rovat.h"
#include "framework/teaor.h"
#include "framework/usermessages.h"
#include "framework/xmlreading.h"
#include "request/blocks/kyaddress.h"
#include "request/blocks/kypartyblock.h"
#include "request/blocks/kytermszemelyx.h"
#include "request/model/cegformatolfuggoadatok.h"
#include "request/model/handlerrules.h"
#include "request/model/requestdocument.h"
#include "request/model/requestnodes.h"
#include "request/model/sections/rovat_09.h"
#include "request/model/szemelymutato.h"
#include "request/pages/datasheet/kyadatlap9.h"
#include "request/pages/kybsection.h"
#include "request/pages/kyfejlec.h"
#include "request/pages/kymelleklet.h"
#include "request/view/frmprintpagechoice.h"
#include "request/view/kypaper.h"

#include "programversion.h"

#include <QAbstractButton>
#include <QDate>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QPainter>
#include <QPicture>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <typeinfo>

namespace {
namespace request_view_wholerequest_test {

using namespace request;

using namespace Qt::Literals::StringLiterals;
using pendingpages::TRequestKind;
using request::ChildHandler;

namespace {

constexpr unsigned R = 1; // registration
constexpr unsigned C = 2; // change
constexpr unsigned N = 4; // name reservation

unsigned bitOf(TDocumentType kind)
{
    return kind == dtRegistration ? R : kind == dtChange ? C : N;
}

QString nameOf(const TRequestKind &request)
{
    switch (request.Kind) {
    case dtRegistration:
        return u"registration %1"_s.arg(request.Code);
    case dtChange:
        return u"change %1"_s.arg(request.Code);
    default:
        return u"name reservation"_s;
    }
}

// What a request holds that no page shows, by path from the document element ("Kérelem" stands
// for the request element of every kind, "@" marks an attribute), each with its reason.
struct Unshown
{
    unsigned kinds;
    QString pattern; // a regular expression over the whole path
    const char *reason;
    int hiddenSection = 0; // > 0: only where the tables show no page for that section
};

const QList<Unshown> &unshownTable()
{
    static const QList<Unshown> table{
        {R | C | N, u"@schemaLocation"_s, "the schema's location, written by the program"},
        {R | C, u"Kérelem/@Cégforma"_s, "the company-form code, fixed when the request is made"},
        {R | C | N,
         u"Kérelem/Adatlap/JogiKépviselőAdatai/TagoltCím/(Ország|Ker|Jelleg|Épület|Lépcsőház|Szint|Ajtó)"_s,
         "the representative's page shows the office's postal code, settlement, public space and "
         "house number; the main window writes the whole address from the lawyer list"},
        {R | C | N, u"Kérelem/.*/TagoltCím/Ország"_s,
         "a Hungarian address block (seats, sites, residences, offices) has no country field"},
        {C, u"Kérelem/Adatlap/Cégjegyzékszám"_s,
         "copied from the request element's registration number, which its own page shows"},
        {R | C, u"Kérelem/CégformátólFüggőAdatok"_s,
         "a company form without form-dependent sections: the group's element stays empty"},
        {R | C, u"Kérelem/(ÁltalánosAdatok|CégformátólFüggőAdatok)/[^/]+/@(rovat|fejléc)"_s,
         "the section's number and title, constant"},
        {R, u"Kérelem/(ÁltalánosAdatok|CégformátólFüggőAdatok)/[^/]+/Alrovat/@Törölve"_s,
         "a registration deletes nothing: the deleted mark is only shown in change requests"},
        {R, u"Kérelem/(ÁltalánosAdatok|CégformátólFüggőAdatok)/[^/]+/Alrovat/VáltozásIdőpontja"_s,
         "a registration frees the change-date controls"},
        {C,
         u"Kérelem/ÁltalánosAdatok/(AlapítóOkiratKelte|Jogelőd|Jogutód|JogutódNélküliMegszűnés|TőkeegyesítőJogelőd|TőkeegyesítőJogutód)/Alrovat/@Törölve"_s,
         "pages 8, 16, 22, 25, 63 and 64 have no deleted box"},
        {R, u"Kérelem/ÁltalánosAdatok/KözhasznúságiFokozat/Alrovat/TörlésDátuma"_s,
         "page 48 of a registration frees its removal date"},
        {R, u"Kérelem/ÁltalánosAdatok/CégTevékenységiKöre/Alrovat/Főtevékenység"_s,
         "the main-activity mark, written by the model on the fixed main activity"},
        {R | C, u"Kérelem/ÁltalánosAdatok/KépviseletreJogosultak/Alrovat/Tisztség/Tisztség"_s,
         "the officer-role block writes the position into VezetőTisztségviselő and "
         "Tisztségviselő only"},
        {R | C, u"Kérelem/.*/(KézbesítésiMegbízott|KiskorúKépviselője)(/.*)?"_s,
         "the delivery agent and the minor's representative are edited on the supplementary "
         "sheets, inserted only once the delivery-agent box is ticked or they hold data"},
        {R | C, u"Kérelem/.*/Személymutató/KülföldiLakóhely(/.*)?"_s,
         "person blocks with one residence (the plain and tax variants, the member block's mixed "
         "residence, X blocks without the lower address) leave the foreign residence out"},
        {R | C,
         u"Kérelem/.*/Személymutató/(SzületésiIdő|AdóazonosítóJel|KülföldiAdóazonosítóJel|Ország|NincsAdóazonosítóJel)"_s,
         "the page's natural-person block variant shows only its own tax and birth fields"},
        {R | C,
         u"Kérelem/.*/Cégmutató/CégAzonosító/(Cégjegyzékszám|Adószám|KülföldiAdószám|NincsAdószám|NyilvántartásiSzám|KülföldiNyilvántartásiSzám|KülföldiNyilvántartóHatóságNeve|Ország)"_s,
         "the page's legal-person block variant shows only its own register and tax fields"},
        {R | C, u"Kérelem/.*/TermészetesSzemély/AláíróTanúsítvány"_s,
         "only the representatives' page (section 13) carries the signing-certificate block"},
        {R,
         u"Kérelem/CégformátólFüggőAdatok/(KözkeresetiTársaságTagjai|BetétiTársaságBeltagja|EgyesülésTagjai)/Alrovat/Jogviszony/Vége"_s,
         "member pages 03_1, 06_1 and 07_1 of a registration free the membership end date"},
        {R | C,
         u"Kérelem/CégformátólFüggőAdatok/KftKözösTulajdonúÜzletrészTulajdonosai/Alrovat/Jogviszony/Vége"_s,
         "page 09_3 shows only the start of the ownership"},
        {C,
         u"Kérelem/CégformátólFüggőAdatok/KözösVállalatTagjai/Alrovat/Jogviszony/(Kezdete|Vége)"_s,
         "page 08_1 has no relationship dates"},
        {R,
         u"Kérelem/CégformátólFüggőAdatok/EgyesülésTagjai/Alrovat/(CsatlakozásIdőpontja|FelelősségKorlátozása)"_s,
         "page 07_1 of a registration frees the joining date and the liability limitation"},
        {R,
         u"Kérelem/CégformátólFüggőAdatok/EuGazdaságiEgyesülésTagjai/Alrovat/CsatlakozásIdőpontja"_s,
         "page 19_1 of a registration frees the joining date"},
        {R | C, u"Kérelem/ÁltalánosAdatok/TőkeegyesítőJogelőd(/.*)?"_s,
         "section 63 is in the model for every code, shown only for some", 63},
        {C, u"Kérelem/ÁltalánosAdatok/TőkeegyesítőJogutód(/.*)?"_s,
         "section 64 is in the model of every change request, shown only for some codes", 64},
    };
    return table;
}

bool showsSection(const QList<TPageRow> &rows, int number)
{
    for (const TPageRow &row : rows)
        if (row.Section == number)
            return true;
    return false;
}

// The requests whose pages together name every page class of the tables: each is taken when it
// names a class the ones before it did not.
QList<TRequestKind> coveringRequests()
{
    QSet<QString> covered;
    QList<TRequestKind> requests;
    for (const TRequestKind &request : pendingpages::AllRequestKinds()) {
        bool adds = false;
        for (const TPageRow &row : pagetables::AllRows(request.Kind, request.Code))
            if (!covered.contains(row.PageClass)) {
                covered.insert(row.PageClass);
                adds = true;
            }
        if (adds)
            requests.append(request);
    }
    return requests;
}

TkyNodeHandler *handlerAtPath(TkyNodeHandler *from, const QString &path)
{
    TkyNodeHandler *handler = from;
    for (const QString &name : path.split(u'/', Qt::SkipEmptyParts))
        handler = handler ? ChildHandler(handler, name) : nullptr;
    return handler;
}

TkyNodeHandler *generalSection(TkyNodeHandler *request, int number)
{
    TkyNodeHandler *általános = ChildHandler(request, u"ÁltalánosAdatok"_s);
    if (!általános)
        return nullptr;
    for (xml::Node child = általános->XMLNode().firstChild(); child; child = child.nextSibling())
        if (child.isElement() && child.attributeValue(u"rovat"_s) == QString::number(number))
            return általános->OwnerDocument()->GetHandler(child);
    return nullptr;
}

// The element a row's page shows; null for pages without a handler.
xml::Node rowNode(TkyNodeHandler *root, TkyNodeHandler *request, const TPageRow &row)
{
    TkyNodeHandler *handler = nullptr;
    switch (row.Addition) {
    case TPageAddition::Header:
    case TPageAddition::FormHeader:
        break;
    case TPageAddition::Reference:
        if (row.Handler.startsWith(u'@'))
            return request->XMLNode().attributeNode(row.Handler.mid(1));
        handler = handlerAtPath(request, row.Handler);
        break;
    case TPageAddition::ListedPage:
        handler = handlerAtPath(root, row.Handler);
        break;
    case TPageAddition::Section:
    case TPageAddition::FixedItem:
        handler = generalSection(request, row.Section);
        break;
    case TPageAddition::Rovat:
        if (row.Section >= 0) {
            handler = generalSection(request, row.Section);
        } else if (auto *form = dynamic_cast<request::TCégformátólFüggőAdatok *>(
                       ChildHandler(request, u"CégformátólFüggőAdatok"_s));
                   form && row.RovatIndex < form->Rovatok.size()) {
            handler = form->Rovatok.at(row.RovatIndex);
        }
        break;
    }
    return handler ? handler->XMLNode() : xml::Node();
}

// Binds the pages the paper keeps without a frame, each in a frame of its own, as the print
// dialog does; they let go of their handlers before the document goes. The paper holds still
// meanwhile: a page it showed anew (the focus going into one of its pages scrolls it) would bind
// a frame of the paper's own to an item bound here, and take that item's fields from this frame.
// Gives a page kept out of sight, and each of its controls, the resize that showing it delivers:
// a memo grown while hidden lays out its text area only then.
void DeliverPendingResizes(QWidget *page)
{
    QList<QWidget *> widgets{page};
    widgets += page->findChildren<QWidget *>();
    for (QWidget *w : std::as_const(widgets)) {
        if (!w->testAttribute(Qt::WA_PendingResizeEvent))
            continue;
        QResizeEvent resize(w->size(), QSize());
        QCoreApplication::sendEvent(w, &resize);
        w->setAttribute(Qt::WA_PendingResizeEvent, false);
    }
}

class BoundPages
{
public:
    explicit BoundPages(TkyPaper *paper)
        : FPaper(paper)
    {
        paper->DisableUpdate();
        FHolder.setAttribute(Qt::WA_DontShowOnScreen);
        FHolder.show();
        for (TStripeReference *reference : paper->StripeReferenceList()) {
            FNames.append(reference->StripeClass()->Name);
            if (TkyStripe *kept = reference->Stripe()) {
                // Bound by the paper; one it keeps out of sight is laid out as showing it
                // again lays it out.
                DeliverPendingResizes(kept);
                FAll.append(kept);
                continue;
            }
            reference->BackupStripe();
            TkyStripe *frame = FPool.GetStripe(reference->StripeClass());
            frame->setParent(&FHolder);
            reference->RestoreStripeTo(frame);
            FFrames.append(frame);
            FAll.append(frame);
            try {
                frame->AssignControls();
            } catch (const Exception &e) {
                ADD_FAILURE() << reference->StripeClass()->Name.toStdString() << ": "
                              << e.Message().toStdString();
            }
            // Shown above the holder's area, as the print dialog shows the frames it prints.
            frame->move(0, -frame->height() - 1);
            frame->setVisible(true);
        }
    }
    ~BoundPages()
    {
        for (TkyStripe *frame : std::as_const(FFrames))
            if (frame->Unassignable())
                frame->UnassignControls();
        FPool.Clear();
        FPaper->EnableUpdate();
    }
    // Every page's frame: the paper's own and those bound here.
    const QList<TkyStripe *> &Frames() const { return FAll; }
    // The page class of each frame, in the same order.
    const QStringList &Names() const { return FNames; }

private:
    TkyPaper *FPaper;
    QWidget FHolder; // before the pool: the pool frees the frames first
    TStripePool FPool;
    QList<TkyStripe *> FFrames; // owned by the pool
    QList<TkyStripe *> FAll;    // not owned
    QStringList FNames;
};

// The handlers that the paper's pages and the blocks embedded in them are bound to as stripes
// (the certificate block holds its element so).
QSet<const IkyXMLHandlerComponent *> stripeHandlers(const QList<TkyStripe *> &frames)
{
    QSet<const IkyXMLHandlerComponent *> handlers;
    for (TkyStripe *frame : frames) {
        QList<TkyStripe *> stripes = frame->findChildren<TkyStripe *>();
        stripes.append(frame);
        for (const TkyStripe *stripe : std::as_const(stripes))
            if (const IkyXMLHandlerComponent *handler = stripe->NodeHandler())
                handlers.insert(handler);
    }
    return handlers;
}

// Every text-holding element and attribute that neither a control nor a stripe holds, outside
// the pending subtrees.
QSet<QString> unheldPaths(TkyDocument *document, const QSet<const void *> &pending,
                          const QSet<const IkyXMLHandlerComponent *> &stripeHeld)
{
    QSet<QString> paths;
    auto held = [document, &stripeHeld](const xml::Node &node) {
        TkyNodeHandler *handler = document->GetHandler(node);
        return handler && (handler->XMLInputControl() || stripeHeld.contains(handler));
    };
    std::function<void(const xml::Node &, const QString &)> walk = [&](const xml::Node &element,
                                                                       const QString &path) {
        if (pending.contains(element.identity()))
            return;
        for (xml::Node attribute = element.attribute(0); attribute;
             attribute = attribute.nextAttribute())
            if (!pending.contains(attribute.identity()) && !held(attribute))
                paths.insert(path + u"@"_s + attribute.localName());
        if (NodeHoldsText(element) && !held(element) && !path.isEmpty())
            paths.insert(path.chopped(1));
        for (xml::Node child = element.firstChild(); child; child = child.nextSibling())
            if (child.isElement()) {
                // The request element of every kind is "Kérelem".
                const QString name = element == document->XMLDocument()->documentElement()
                                         ? u"Kérelem"_s
                                         : child.localName();
                walk(child, path + name + u"/"_s);
            }
    };
    walk(document->XMLDocument()->documentElement(), {});
    return paths;
}

// The request element of a document of any kind.
TkyNodeHandler *requestElementOf(TkyDocument *document)
{
    for (xml::Node child = document->DocumentElementHandler()->XMLNode().firstChild(); child;
         child = child.nextSibling())
        if (child.isElement())
            return document->GetHandler(child);
    return nullptr;
}

QStringList listCaptions(TSectionList *list)
{
    QStringList captions;
    for (int i = 0; i < list->Count(); ++i)
        captions.append(list->At(i)->Caption);
    return captions;
}

// ---- page geometry ----

// The printed controls of a page that hold no printed control themselves (texts, boxes, lines),
// as rows top..bottom of the page.
QList<std::pair<QString, std::pair<int, int>>> printedLeaves(QWidget *page)
{
    QList<std::pair<QString, std::pair<int, int>>> leaves;
    for (QWidget *w : page->findChildren<QWidget *>()) {
        bool printed = !w->isWindow() && PrintableOf(w);
        for (const QWidget *p = w; printed && p && p != page; p = p->parentWidget())
            printed = IsVisibleForPrinting(p) && !p->isWindow();
        if (!printed || qobject_cast<TkyStripe *>(w) || qobject_cast<kyShape *>(w))
            continue;
        bool leaf = true;
        for (QWidget *child : w->findChildren<QWidget *>())
            leaf = leaf && !(PrintableOf(child) && IsVisibleForPrinting(child));
        if (!leaf)
            continue;
        const QRect r = geometry::OnPage(w, page);
        if (r.height() > 0)
            leaves.append({geometry::NameOf(w), {r.top(), r.bottom()}});
    }
    return leaves;
}

// Where printing a page on pages with room for `room` rows below the header splits a printed
// control between two pages (a control taller than the room may be split anywhere).
QStringList splitLines(TkyStripe *page, int room)
{
    QStringList faults;
    TPageFlow flow;
    flow.PageSize = {800, room + flow.PageMargins.Top + flow.PageMargins.Bottom};
    flow.OpenPage();
    QList<int> cuts; // the first row of each later piece
    flow.PlaceStripe(
        GeometryOf(page), [&flow] { flow.OpenPage(); },
        [&cuts](const TStripePiece &piece) {
            if (piece.From > 0)
                cuts << piece.From;
        });
    const auto leaves = printedLeaves(page);
    for (const int cut : std::as_const(cuts))
        for (const auto &[name, rows] : leaves)
            if (rows.second - rows.first + 1 <= room / 2 && rows.first < cut && cut <= rows.second)
                faults << u"%1 rows %2..%3 split at row %4"_s.arg(name)
                              .arg(rows.first)
                              .arg(rows.second)
                              .arg(cut);
    return faults;
}

// Printed alone on the program's pages, where a page is wider than the room between the side
// margins, so that it prints scaled down, its number box and captions narrower than those of the
// pages around it and out of line with them; or inks the paper outside the columns of the header,
// which stands between the page's side margins.
QStringList paperFaults(TkyStripe *page)
{
    TRecordingPrintBackend backend;
    TkyPrinter printer;
    printer.SetBackend(&backend);
    printer.StartPrinting();
    printer.PrintStripe(page);
    printer.FinishPrinting();
    static const int headerWidth = TkyFejlec().width();
    const int left = printer.PageMargins().Left;
    QStringList faults;
    if (const double scale = printer.PrintScale(page); scale != 1.0)
        faults << u"%1 pixels wide, printed at scale %2"_s.arg(page->width()).arg(scale, 0, 'f', 3);
    for (int i = 0; i < backend.Pages.size(); ++i) {
        const QImage sheet = backend.RenderPage(i).convertToFormat(QImage::Format_RGB32);
        int inkLeft = sheet.width();
        int inkRight = -1;
        for (int y = 0; y < sheet.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(sheet.constScanLine(y));
            for (int x = 0; x < sheet.width(); ++x)
                if (isInk(line[x])) {
                    inkLeft = std::min(inkLeft, x);
                    inkRight = std::max(inkRight, x);
                }
        }
        if (inkRight >= left + headerWidth || (inkRight >= 0 && inkLeft < left))
            faults << u"sheet %1 inks columns %2..%3 beside the header's %4..%5"_s.arg(i + 1)
                          .arg(inkLeft)
                          .arg(inkRight)
                          .arg(left)
                          .arg(left + headerWidth - 1);
    }
    return faults;
}

// Each text a page prints (alone, on the program's pages) that paper cuts or letters too small
// to read: "text: cut" or "text: N px".
// The sheets a page prints alone on, as the program prints it: a page the paper keeps out of
// sight is shown for it, as the print dialog shows the pages it prints.
QList<QPicture> printedAlone(TkyStripe *page)
{
    const bool hidden = page->isHidden();
    if (hidden)
        page->show();
    TRecordingPrintBackend backend;
    TkyPrinter printer;
    printer.SetBackend(&backend);
    printer.StartPrinting();
    printer.PrintStripe(page);
    printer.FinishPrinting();
    if (hidden)
        page->hide();
    return backend.Pages;
}

QStringList unreadableOnPaper(const QList<QPicture> &sheets)
{
    QStringList faults;
    QList<TextRecordingDevice::Line> lines;
    for (const QPicture &sheet : sheets)
        lines << printedLines(sheet);
    // A text under the clip of one sheet shows on another where its page goes on.
    QMap<QString, int> shown;
    for (const TextRecordingDevice::Line &line : std::as_const(lines))
        if (!line.hidden)
            ++shown[line.text];
    for (const TextRecordingDevice::Line &line : std::as_const(lines)) {
        if (line.text.trimmed().isEmpty())
            continue;
        if (line.clipped)
            faults << line.text + u": cut"_s;
        else if (line.hidden && shown.value(line.text) == 0)
            faults << line.text + u": under the clip"_s;
        if (!line.hidden && line.pixelSize < kReadablePixelSize)
            faults << line.text + u": %1 px"_s.arg(line.pixelSize, 0, 'f', 1);
    }
    return faults;
}

QStringList unreadableOnPaper(TkyStripe *page)
{
    return unreadableOnPaper(printedAlone(page));
}

// Each text a control of the page shows cut on screen: "control: text". An edit or a memo
// scrolls its text under the caret, so what it shows cut the lawyer reaches; every other
// control (captions, labels of values, numbers, boxes) shows its text whole.
QStringList cutOnScreen(TkyStripe *page)
{
    QStringList faults;
    for (QWidget *control : geometry::PageControls(page)) {
        if (qobject_cast<QLineEdit *>(control) || qobject_cast<QPlainTextEdit *>(control) ||
            qobject_cast<TkyStripe *>(control) ||
            control->metaObject() == &QWidget::staticMetaObject)
            continue;
        QPicture picture;
        {
            QPainter painter(&picture);
            painter.setClipRect(control->rect());
            control->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        }
        for (const TextRecordingDevice::Line &line : printedLines(picture))
            if ((line.clipped || line.hidden) && !line.text.trimmed().isEmpty())
                faults << geometry::NameOf(control) + u": "_s + line.text;
    }
    return faults;
}

// The memos of the page whose text is not whole in view: scrolled, a line (its descenders
// included) past the box's text area, or the box past the page's foot.
QStringList cutMemos(TkyStripe *page)
{
    QStringList faults;
    for (TkyMemo *memo : page->findChildren<TkyMemo *>()) {
        if (!geometry::ShownOn(memo, page) || memo->document()->isEmpty())
            continue;
        QTextCursor end(memo->document());
        end.movePosition(QTextCursor::End);
        const int bottom = memo->cursorRect(end).bottom();
        const int foot = memo->mapTo(page, QPoint(0, memo->height() - 1)).y();
        if (memo->verticalScrollBar()->value() != 0 || bottom >= memo->viewport()->height() ||
            foot >= page->height())
            faults << geometry::NameOf(memo) +
                          u": its last line ends at %1 of %2, its box at %3 of the page's %4"_s
                              .arg(bottom)
                              .arg(memo->viewport()->height())
                              .arg(foot)
                              .arg(page->height());
    }
    return faults;
}

// Every handler of a document, elements and attributes.
void forEachHandler(TkyDocument *document, const std::function<void(TkyNodeHandler *)> &visit)
{
    std::function<void(const xml::Node &)> walk = [&](const xml::Node &element) {
        if (TkyNodeHandler *handler = document->GetHandler(element))
            visit(handler);
        for (xml::Node attribute = element.attribute(0); attribute;
             attribute = attribute.nextAttribute())
            if (TkyNodeHandler *handler = document->GetHandler(attribute))
                visit(handler);
        for (xml::Node child = element.firstChild(); child; child = child.nextSibling())
            if (child.isElement())
                walk(child);
    };
    walk(document->XMLDocument()->documentElement());
}

// "page class/icon name: state" of every state icon the pages show.
QStringList iconStates(const BoundPages &bound)
{
    QStringList states;
    for (int i = 0; i < bound.Frames().size(); ++i) {
        TkyStripe *frame = bound.Frames().at(i);
        for (const TkyStatusThumbnail *icon : frame->findChildren<TkyStatusThumbnail *>())
            if (geometry::ShownOn(icon, frame))
                states << u"%1 %2/%3: %4"_s.arg(i)
                              .arg(bound.Names().at(i), icon->objectName())
                              .arg(int(icon->KYState()));
    }
    return states;
}

// The controls framed red whose value no section misses: a handler shows its error only while
// it and every element above it are in error (an untouched optional block is irrelevant, and so
// is what it holds).
QStringList strayErrorFrames(TkyDocument *document)
{
    QStringList faults;
    forEachHandler(document, [document, &faults](TkyNodeHandler *handler) {
        IkyXMLInputControl *control = handler->XMLInputControl();
        const auto *look = control ? dynamic_cast<const TkyAppearance *>(control) : nullptr;
        if (!look || !look->XMLError())
            return;
        QString path;
        bool stray = false;
        for (xml::Node node = handler->XMLNode(); node.parent(); node = node.parent()) {
            TkyNodeHandler *h = document->GetHandler(node);
            path.prepend(u"/"_s + node.localName());
            stray = stray || (h && h->State() != kysError);
        }
        if (stray)
            faults << path + u" shows \""_s + handler->StateString() + u"\""_s;
    });
    return faults;
}

// The code of the activity with the longest name, and that name.
std::pair<QString, QString> longestActivity()
{
    ReferenceTables &tables = ReferenceTables::Instance();
    if (tables.TEAORToText.isEmpty())
        TEAORDictionaries::LoadTEAORZList(u"TEAOR"_s);
    std::pair<QString, QString> longest;
    for (auto it = tables.TEAORToText.cbegin(); it != tables.TEAORToText.cend(); ++it)
        if (it.value().size() > longest.second.size())
            longest = {it.key(), it.value()};
    return longest;
}

// Fills what a page shows to be typed into with the longest values it takes: a name of 120
// characters in every edit and memo (an edit's own limit cuts it), the widest digits in every
// row of boxes, and the activity with the longest name in every activity-code row, whose name
// field the code then fills. With a counter, each edit and memo starts with a mark of its own
// (three letters counted from it), so that a field missing from paper is not found in another.
void fillLong(QWidget *page, int *counter = nullptr)
{
    const QString longName = u"Árvíztűrő Tükörfúrógép Kereskedelmi és Szolgáltató Korlátolt "
                             u"Felelősségű Társaság Magyarországi Fióktelepe Budapest Wágner"_s;
    const auto name = [&longName, counter] {
        if (!counter)
            return longName.left(120);
        const int n = (*counter)++;
        QString mark;
        for (int place = 1; place <= 676; place *= 26)
            mark += QChar(u'A' + n / place % 26);
        return (mark + u' ' + longName).left(120);
    };
    static const std::pair<QString, QString> activity = longestActivity();
    const auto typedInto = [page](const QWidget *w) {
        return geometry::ShownOn(w, page) && w->isEnabled();
    };
    for (TkyEdit *edit : page->findChildren<TkyEdit *>())
        if (typedInto(edit) && !edit->isReadOnly()) // as a value from the document: shown from
            edit->SetXMLValue(name().left(edit->maxLength())); // its start, as long as it takes
    for (TkyMemo *memo : page->findChildren<TkyMemo *>())
        if (typedInto(memo) && !memo->isReadOnly())
            memo->SetText(name());
    for (TFramedBoxes *boxes : page->findChildren<TFramedBoxes *>()) {
        if (!typedInto(boxes))
            continue;
        if (qobject_cast<TkyTEAOR *>(boxes)) {
            // Typed, so that the code fills in its name: the name follows the code only while
            // the boxes hold the focus, which a page of a window that is not active never gets.
            QApplication::setActiveWindow(boxes->window());
            boxes->setFocus();
            typeText(boxes, activity.first);
        } else if (qobject_cast<TkyDateSimple *>(boxes) || qobject_cast<TkyDate *>(boxes))
            boxes->SetXMLValue(u"2028-12-28"_s);
        else
            boxes->SetXMLValue(QString(boxes->ColCount(), u'8'));
    }
}

// The tick boxes and options a page shows and prints.
QList<TCRBase *> printedBoxes(TkyStripe *page)
{
    QList<TCRBase *> boxes;
    for (TCRBase *box : page->findChildren<TCRBase *>())
        if (geometry::ShownOn(box, page))
            if (IPrintable *printable = PrintableOf(box); !printable || printable->Printable())
                boxes.append(box);
    return boxes;
}

// Ticks every other tick box the page shows, as the lawyer's click does (the page's rules answer).
void tickEveryOther(TkyStripe *page)
{
    const QList<TCRBase *> boxes = printedBoxes(page);
    for (qsizetype i = 0; i < boxes.size(); i += 2)
        if (qobject_cast<TkyCheckBox *>(boxes.at(i)) && boxes.at(i)->isEnabled() &&
            !boxes.at(i)->Checked())
            boxes.at(i)->SetCheckedNQ(true);
}

// Ticks the delivery-agent box of every person and firm block the page shows, as the lawyer's
// click does: the supplementary sheets open inside the blocks. Returns how many blocks opened
// them.
int tickAgentBoxes(TkyStripe *page)
{
    int opened = 0;
    for (TkyPartyBlock *block : page->findChildren<TkyPartyBlock *>()) {
        TkyCheckBox *box = block->AgentBox();
        if (box && geometry::ShownOn(box, page) && box->isEnabled() && !box->Checked()) {
            box->SetChecked(true); // asks the block, which opens the sheets
            if (block->Kézbesítési() || block->Kiskorú1())
                ++opened;
        }
    }
    return opened;
}

// Under QUINTARO_SHOTS, the filled pages to look at: six on screen, three of them printed.
void keepShots(TkyStripe *page, const QString &pageClass)
{
    static const QStringList onScreen = {u"TkyAdatlap3"_s, u"TkyAdatlap9"_s, u"TkyCegf09_1"_s,
                                         u"TkyCegf09_2"_s, u"TkyAlt9"_s,     u"TkyAdatlap8"_s};
    static const QStringList printed = {u"TkyAdatlap3"_s, u"TkyCegf09_1"_s, u"TkyCegf09_2"_s};
    const QString shots = qEnvironmentVariable("QUINTARO_SHOTS");
    if (shots.isEmpty())
        return;
    if (onScreen.contains(pageClass))
        saveShot(page, u"sweep_"_s + pageClass);
    if (printed.contains(pageClass)) {
        QImage sheet = blankPage(page->size());
        {
            QPainter painter(&sheet);
            page->DrawFromTo(&painter, 0, 0, 0, page->height());
        }
        sheet.save(shots + u"/sweep_printed_"_s + pageClass + u".png"_s);
    }
}

// ---- the untouched save ----

// Opened in the view with every page bound and saved with nothing typed: the changes of the save.
QStringList savedUntouched(const QString &file, RecordingMessages &messages)
{
    const QMap<QString, QString> read = textsByPath(LoadXmlFile(file)->documentElement());
    RequestWorkspace workspace;
    if (!workspace.Open(file)) {
        ADD_FAILURE() << "cannot open: " << messages.texts().join(u'|').toStdString();
        return {};
    }
    {
        BoundPages bound(workspace.View->Paper());
    }
    messages.queueAnswer(idOK); // saved with its errors
    EXPECT_TRUE(workspace.View->SaveFile()) << messages.texts().join(u'|').toStdString();
    workspace.FreeView();
    return savesweep::ChangedBySave(read, file);
}

// Under the address sanitizer, where showing and printing a request costs a minute, the sweeps
// that show and print whole requests take a request only where it holds a page class no request
// before it held: a class's pages run the same code in every request. The normal build takes every
// request.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kNewPageClassesOnly = true;
#else
constexpr bool kNewPageClassesOnly = false;
#endif

// Adds the classes of the paper's pages to seen: whether one of them was not there.
bool addsAPageClass(TkyPaper *paper, QSet<QString> &seen)
{
    bool added = false;
    for (TStripeReference *reference : paper->StripeReferenceList())
        if (!seen.contains(reference->StripeClass()->Name)) {
            seen.insert(reference->StripeClass()->Name);
            added = true;
        }
    return added;
}

class WholeRequest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClearPageClassRegistry();
        RegisterRequestPages();
    }
    void TearDown() override { ClearPageClassRegistry(); }
    RecordingMessages messages;
};

} // namespace

TEST_F(WholeRequest, ThePendingPagesAreTheNamedOnes)
{
    const QStringList pending = pendingpages::PendingPages();
    EXPECT_EQ(pending, pendingpages::kPendingPages)
        << "pending now: u\"" << pending.join(u"\"_s, u\""_s).toStdString() << "\"_s";
}

TEST_F(WholeRequest, EveryPageBindsAndWhatNoPageShowsIsListed)
{
    const QStringList pendingClasses = pendingpages::PendingPages();
    QList<bool> used(unshownTable().size(), false);
    QList<QRegularExpression> patterns; // compiled once: the walk matches many paths
    for (const Unshown &row : unshownTable())
        patterns.append(QRegularExpression(QRegularExpression::anchoredPattern(row.pattern)));
    int pages = 0;
    for (const TRequestKind &request : coveringRequests()) {
        const QString name = nameOf(request);
        SCOPED_TRACE(name.toStdString());
        RequestWorkspace workspace;
        workspace.NewRequest(request.Kind, request.Code);
        ASSERT_TRUE(workspace.View);
        TkyDocument *document = workspace.View->kyDocument();
        TkyNodeHandler *root = document->DocumentElementHandler();
        TkyNodeHandler *requestElement = requestElementOf(document);
        ASSERT_TRUE(requestElement);

        const QList<TPageRow> rows = pagetables::AllRows(request.Kind, request.Code);
        QSet<const void *> pending;
        for (const TPageRow &row : rows)
            if (pendingClasses.contains(row.PageClass))
                if (const xml::Node node = rowNode(root, requestElement, row))
                    pending.insert(node.identity());

        QSet<QString> unheld;
        {
            BoundPages bound(workspace.View->Paper());
            pages += workspace.View->Paper()->StripeReferenceList().Count();
            unheld = unheldPaths(document, pending, stripeHandlers(bound.Frames()));
        }
        QStringList sorted(unheld.begin(), unheld.end());
        sorted.sort();
        for (const QString &path : std::as_const(sorted)) {
            bool listed = false;
            for (int i = 0; i < unshownTable().size(); ++i) {
                const Unshown &row = unshownTable().at(i);
                if (!(row.kinds & bitOf(request.Kind)))
                    continue;
                if (row.hiddenSection > 0 && showsSection(rows, row.hiddenSection))
                    continue;
                if (patterns.at(i).match(path).hasMatch()) {
                    listed = true;
                    used[i] = true;
                }
            }
            EXPECT_TRUE(listed) << "no page shows " << path.toStdString();
        }
        workspace.FreeView();
    }
    EXPECT_GT(pages, 0);
    for (int i = 0; i < unshownTable().size(); ++i)
        EXPECT_TRUE(used.at(i)) << "nothing left unshown for "
                                << unshownTable().at(i).pattern.toStdString();
}

// The empty text nodes of a subtree: what reading an empty element as text used to leave in it.
qsizetype emptyTextNodes(const xml::Node &element)
{
    qsizetype count = 0;
    for (xml::Node child = element.firstChild(); child; child = child.nextSibling()) {
        if (child.isElement())
            count += emptyTextNodes(child);
        else if (child.kind() == xml::NodeKind::Text && child.nodeValue().isEmpty())
            ++count;
    }
    return count;
}

// Binding every page and giving its frame back to the pool, as the open does with every item's
// page, gives no empty element a text node (reading a field leaves the document as it was) and
// leaves no out-of-line record on a handler once its control is gone.
TEST_F(WholeRequest, BindingAndUnbindingEveryPageAddsNoTextNodeAndKeepsNoRecord)
{
    int pages = 0;
    for (const TRequestKind &request : coveringRequests()) {
        SCOPED_TRACE(nameOf(request).toStdString());
        RequestWorkspace workspace;
        workspace.NewRequest(request.Kind, request.Code);
        ASSERT_TRUE(workspace.View);
        QCoreApplication::processEvents();
        const xml::Node root = workspace.View->kyDocument()->XMLDocument()->documentElement();
        const qsizetype emptyTexts = emptyTextNodes(root);
        const qsizetype records = TkyNodeHandler::RareCount();
        {
            BoundPages bound(workspace.View->Paper());
            pages += int(bound.Frames().size());
        }
        EXPECT_EQ(emptyTextNodes(root), emptyTexts);
        EXPECT_LE(TkyNodeHandler::RareCount(), records);
        workspace.FreeView();
    }
    EXPECT_GT(pages, 100);
}

TEST_F(WholeRequest, SectionChainsGrowAndShrinkWithTheContinueBox)
{
    struct Case
    {
        const char *name;
        TDocumentType kind;
        int section;
        QString pageClass;
        QString child; // an element of the item, filled so that the saved file keeps the item
        QString value;
    };
    const Case cases[] = {
        {"activities", dtRegistration, 9, u"TkyAlt9"_s, u"TEÁOR25"_s, u"0111"_s},
        {"representatives, registration", dtRegistration, 13, u"TkyAlt13"_s, u"KépviseletMódja"_s,
         u"önálló"_s},
        {"representatives, change", dtChange, 13, u"TkyAlt13"_s, u"KépviseletMódja"_s, u"önálló"_s},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        messages.shown.clear();
        RequestWorkspace workspace;
        // A new request lists the same items as one loaded with three items in the section.
        if (c.kind == dtRegistration)
            workspace.NewRegistration(3);
        else
            workspace.NewChange(3);
        const QStringList newItems = listCaptions(workspace.View->ListView1());
        ASSERT_TRUE(workspace.Close());
        const QString file = dir.filePath(QString::fromLatin1(c.name) + u".xml"_s);
        {
            request::TRequestDocument document;
            if (c.kind == dtRegistration)
                document.OpenEmptyRegDocument(3);
            else
                document.OpenEmptyChangeDocument(3);
            auto *rovat = dynamic_cast<TRovat *>(
                generalSection(requestElementOf(document.kyDocument()), c.section));
            ASSERT_TRUE(rovat);
            while (rovat->AlrovatCount() < 3)
                rovat->ContinueLastAlrovat();
            for (int i = 0; i < 3; ++i) // empty items are not saved
                request::WriteText(ChildHandler(rovat->GetAlrovat(i), c.child), c.value);
            messages.queueAnswer(idOK); // saved with its errors
            ASSERT_TRUE(document.SaveFileAs(file));
        }
        ASSERT_TRUE(workspace.Open(file));
        messages.shown.clear();
        workspace.ShowRequestTab();
        ASSERT_NO_FATAL_FAILURE(showActive(workspace.Form));
        TkyPaper *paper = workspace.View->Paper();
        auto *rovat = dynamic_cast<TRovat *>(
            generalSection(requestElementOf(workspace.View->kyDocument()), c.section));
        ASSERT_TRUE(rovat);
        ASSERT_EQ(rovat->AlrovatCount(), 3);
        auto pagesOfClass = [&] {
            QList<TSectionReference *> pages;
            for (TStripeReference *reference : paper->StripeReferenceList())
                if (IsPageClass(reference->StripeClass(), c.pageClass))
                    pages.append(dynamic_cast<TSectionReference *>(reference));
            return pages;
        };
        QList<TSectionReference *> pages = pagesOfClass();
        ASSERT_EQ(pages.size(), 3);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(pages.at(i)->Alrovat(), rovat->GetAlrovat(i));
        EXPECT_EQ(listCaptions(workspace.View->ListView1()), newItems);

        paper->VertScrollBy(paper->PaperTopOf(pages.first()) - paper->VertScrollPosition());
        auto *first = qobject_cast<TkySection *>(pages.first()->Stripe());
        ASSERT_TRUE(first);
        TkyCheckBox *box = first->ContinueCheckbox();
        ASSERT_TRUE(box);
        ASSERT_TRUE(box->Checked());

        // No: everything stays.
        messages.queueAnswer(idNo);
        clickGlyph(box);
        ASSERT_EQ(messages.shown.size(), 1);
        EXPECT_TRUE(box->Checked());
        EXPECT_EQ(rovat->AlrovatCount(), 3);
        EXPECT_EQ(pagesOfClass().size(), 3);

        // Yes: the two later pages and items go, and the paper shrinks by their heights.
        const int paperHeight = paper->TotalStripeHeight();
        const int dropped = pages.at(1)->Size().height() + pages.at(2)->Size().height();
        messages.queueAnswer(idYes);
        clickGlyph(box);
        ASSERT_EQ(messages.shown.size(), 2);
        EXPECT_FALSE(box->Checked());
        EXPECT_EQ(rovat->AlrovatCount(), 1);
        EXPECT_EQ(pagesOfClass().size(), 1);
        EXPECT_EQ(paper->TotalStripeHeight(), paperHeight - dropped);
        EXPECT_EQ(listCaptions(workspace.View->ListView1()), newItems);

        // Ticking the box of the last page adds an item and a page.
        clickGlyph(box);
        EXPECT_EQ(messages.shown.size(), 2); // continuing asks nothing
        EXPECT_EQ(rovat->AlrovatCount(), 2);
        pages = pagesOfClass();
        ASSERT_EQ(pages.size(), 2);
        EXPECT_EQ(pages.at(1)->Alrovat(), rovat->GetAlrovat(1));
        EXPECT_EQ(paper->TotalStripeHeight(), paperHeight - dropped + pages.at(1)->Size().height());
        EXPECT_EQ(listCaptions(workspace.View->ListView1()), newItems);
        workspace.FreeView();
    }
}

// Every page class of both request kinds and the name reservation, shown by the paper or bound
// in a frame of its own, the delivery agents' sheets open: each shown control lies inside its
// page and no two sibling controls stand over each other.
TEST_F(WholeRequest, EveryPageKeepsItsControlsInsideAndApart)
{
    QSet<QString> seen;
    int ticked = 0;
    for (const TRequestKind &request : coveringRequests()) {
        SCOPED_TRACE(nameOf(request).toStdString());
        RequestWorkspace workspace;
        if (request.Kind == dtRegistration)
            workspace.NewRegistration(request.Code);
        else if (request.Kind == dtChange)
            workspace.NewChange(request.Code);
        else
            workspace.NewNameReservation();
        ASSERT_TRUE(workspace.View);
        // Shown, as the program shows the paper's pages.
        ASSERT_NO_FATAL_FAILURE(showActive(workspace.Form));
        {
            BoundPages bound(workspace.View->Paper());
            for (int i = 0; i < bound.Frames().size(); ++i) {
                const QString pageClass = bound.Names().at(i);
                const QString key = u"%1 %2"_s.arg(int(request.Kind)).arg(pageClass);
                if (seen.contains(key))
                    continue;
                seen.insert(key);
                TkyStripe *page = bound.Frames().at(i);
                fillLong(page);
                keepShots(page, pageClass);
                for (const QString &fault : geometry::GeometryFaults(bound.Frames().at(i)))
                    ADD_FAILURE() << pageClass.toStdString() << ": " << fault.toStdString();
                // State icons are of one size on every page.
                for (const TkyStatusThumbnail *icon : page->findChildren<TkyStatusThumbnail *>())
                    if (geometry::ShownOn(icon, page) &&
                        (icon->width() > 16 || icon->height() > 16))
                        ADD_FAILURE()
                            << pageClass.toStdString() << ": state icon "
                            << geometry::NameOf(icon).toStdString() << " "
                            << geometry::RectText(geometry::OnPage(icon, page)).toStdString();
                // On paper, at full scale and within the header's width.
                for (const QString &fault : paperFaults(page))
                    ADD_FAILURE() << pageClass.toStdString()
                                  << " on paper: " << fault.toStdString();
                // Printed on short pages, no control is split between two of them.
                TkyStripe *frame = page;
                if (frame->height() > 250)
                    for (const QString &fault : splitLines(frame, 250))
                        ADD_FAILURE()
                            << pageClass.toStdString() << " printed: " << fault.toStdString();
                // With the delivery agents' sheets open inside their blocks, and filled: within
                // the page on screen and on paper too.
                if (const int opened = tickAgentBoxes(page)) {
                    ticked += opened;
                    fillLong(page);
                    for (const QString &fault : geometry::GeometryFaults(page))
                        ADD_FAILURE() << pageClass.toStdString()
                                      << " with the agents' sheets: " << fault.toStdString();
                    for (const QString &fault : paperFaults(page))
                        ADD_FAILURE()
                            << pageClass.toStdString()
                            << " with the agents' sheets on paper: " << fault.toStdString();
                }
            }
        }
        workspace.FreeView();
    }
    EXPECT_GT(seen.size(), 100);
    EXPECT_GT(ticked, 10); // the member, officer and agent pages' blocks at least
}

// Every text a page of a filled request shows, captions and values, is on the printed pages
// (everything ticked in the print dialog): a registration of each company form, the change
// requests and the name reservation, each page as the screen shows it. Each field holds a value
// of its own, so that no other field stands in for one that paper leaves out; every other tick
// box is ticked, and each tick box and option is ticked on paper exactly when it is on screen.
TEST_F(WholeRequest, EveryTextAFilledRequestShowsIsOnItsPrintedPages)
{
    QList<TRequestKind> requests;
    for (const TRequestKind &request : pendingpages::AllRequestKinds())
        if (request.Kind != dtChange)
            requests.append(request);
    for (const TRequestKind &request : coveringRequests())
        if (request.Kind == dtChange)
            requests.append(request);
    int texts = 0;
    QSet<QString> pageClasses;
    for (const TRequestKind &request : std::as_const(requests)) {
        SCOPED_TRACE(nameOf(request).toStdString());
        RequestWorkspace workspace;
        workspace.NewRequest(request.Kind, request.Code);
        ASSERT_TRUE(workspace.View);
        if (!addsAPageClass(workspace.View->Paper(), pageClasses) && kNewPageClassesOnly)
            continue;
        ASSERT_NO_FATAL_FAILURE(showActive(workspace.Form));
        QList<std::pair<QString, QStringList>> shown; // each page's class and texts
        {
            BoundPages bound(workspace.View->Paper());
            int marks = 0;
            for (TkyStripe *page : bound.Frames()) {
                fillLong(page, &marks);
                tickEveryOther(page);
            }
            QCoreApplication::processEvents();
            for (int i = 0; i < bound.Frames().size(); ++i)
                shown.append({bound.Names().at(i), shownTexts(bound.Frames().at(i), true)});
        }
        TRecordingPrintBackend backend;
        DocumentPrinter().SetBackend(&backend);
        workspace.View->ExecPrintDialog = [](QPrinter *) { return true; };
        workspace.View->OnPrintDialogShown = [](QWidget *dialog) {
            static_cast<TfrmPrintPageChoice *>(dialog)->BitBtn1Click(); // every section
            static_cast<TfrmPrintPageChoice *>(dialog)->Button3->click();
        };
        workspace.View->Print();
        DocumentPrinter().SetBackend(nullptr);
        if (const QString shots = qEnvironmentVariable("QUINTARO_SHOTS"); !shots.isEmpty()) {
            // The same pages in a PDF, to look at.
            QPrinter *printer = DocumentPrinter().SystemPrinter();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(
                shots + u"/request-sweep-%1-%2.pdf"_s.arg(int(request.Kind)).arg(request.Code));
            workspace.View->Print();
            ResetDocumentPrinter();
        }
        QStringList printed;
        for (const QPicture &page : std::as_const(backend.Pages))
            printed << printedTexts(page, true);
        // What paper leaves out, page by page, beside the pages it leaves out on purpose: the
        // small-business-tax declaration prints only for the company forms whose lawyer may
        // tick it; the others show it with its box locked.
        static const QList<TFirmTypeID> smallBusinessForms{2, 3, 4, 7, 8, 10, 14, 16, 17, 20};
        QStringList leftOut;
        for (const auto &[pageClass, pageTexts] : std::as_const(shown)) {
            if (pageClass == u"TkyAdatlap8C"_s && !smallBusinessForms.contains(request.Code))
                continue;
            texts += int(pageTexts.size());
            for (const QString &text : missingOnPaper(pageTexts, printed))
                leftOut << pageClass + u": "_s + text;
        }
        EXPECT_EQ(leftOut, QStringList());
        // Nor does paper tick what the screen leaves clear.
        const auto ticks = [](const QStringList &texts) {
            return texts.join(QString()).count(kTickMark);
        };
        qsizetype shownTicks = 0;
        for (const auto &page : std::as_const(shown))
            shownTicks += ticks(page.second);
        EXPECT_EQ(ticks(printed), shownTicks);
        workspace.FreeView();
    }
    EXPECT_GT(texts, 5000);
}

// In the person and firm blocks of every page a caption shows exactly while its field does, and a
// foreign residence a page leaves out leaves no empty band under the residence.
TEST_F(WholeRequest, BlocksShowNoLoneCaptionAndNoBandOfAHiddenResidence)
{
    int blocks = 0;
    int withoutResidence = 0;
    for (const TRequestKind &request : coveringRequests()) {
        if (request.Kind == dtReservation)
            continue;
        SCOPED_TRACE(nameOf(request).toStdString());
        RequestWorkspace workspace;
        if (request.Kind == dtRegistration)
            workspace.NewRegistration(request.Code);
        else
            workspace.NewChange(request.Code);
        ASSERT_TRUE(workspace.View);
        {
            BoundPages bound(workspace.View->Paper());
            for (int i = 0; i < bound.Frames().size(); ++i) {
                const std::string pageClass = bound.Names().at(i).toStdString();
                for (TkyPartyBlock *block : bound.Frames().at(i)->findChildren<TkyPartyBlock *>()) {
                    ++blocks;
                    for (QWidget *control : block->findChildren<QWidget *>()) {
                        const TkyLabel *caption = block->RowCaption(control);
                        if (caption && control->parentWidget() == block) {
                            EXPECT_EQ(caption->isVisibleTo(block), control->isVisibleTo(block))
                                << pageClass << ": " << caption->text().toStdString();
                        }
                    }
                    auto *person = qobject_cast<TkyTermSzemelyX *>(block);
                    if (!person || !person->DeleteLowerAddress() || !person->NodeHandler())
                        continue;
                    ++withoutResidence;
                    const int residenceBottom = person->kyAddress1->geometry().bottom();
                    int next = block->height();
                    for (QWidget *w : block->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
                        if (w->isVisibleTo(block) && w->y() > residenceBottom)
                            next = std::min(next, w->y());
                    EXPECT_LE(next - residenceBottom, 12) << pageClass;
                }
            }
        }
        workspace.FreeView();
    }
    EXPECT_GT(blocks, 20);
    EXPECT_GT(withoutResidence, 0);
}

// The representative's page shows its read-only fields as fields: grey boxes on the white paper,
// empty ones included.
TEST_F(WholeRequest, TheRepresentativesPageShowsItsReadOnlyFields)
{
    QWidget window;
    auto *page = new TkyAdatlap9(&window);
    window.resize(page->size());
    ASSERT_NO_FATAL_FAILURE(showActive(window));
    const QImage image = page->grab().toImage();
    const QList<TkyEdit *> edits = page->findChildren<TkyEdit *>();
    ASSERT_GE(edits.size(), 8);
    for (const TkyEdit *edit : edits) {
        SCOPED_TRACE(edit->objectName().toStdString());
        EXPECT_FALSE(edit->isEnabled());
        const QPoint inside = edit->mapTo(page, QPoint(edit->width() / 2, 4));
        EXPECT_NE(image.pixelColor(inside), QColor(Qt::white));
    }
}

// A tax identifier or tax number that breaks its rules is marked on its own field, not only in
// the page's state icon; put right, the mark goes.
TEST_F(WholeRequest, AnInvalidTaxIdentifierIsMarkedOnItsField)
{
    RequestWorkspace workspace;
    workspace.NewRegistration(7); // Kft
    ASSERT_TRUE(workspace.View);
    ASSERT_NO_FATAL_FAILURE(showActive(workspace.Form));
    TkyDocument *document = workspace.View->kyDocument();
    BoundPages bound(workspace.View->Paper());
    struct Case
    {
        QString element, invalid, valid;
    };
    const Case cases[] = {
        {u"AdóazonosítóJel"_s, u"8123456789"_s, u"8123456786"_s},
        {u"Adószám"_s, u"12345678101"_s, {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.element.toStdString());
        TkyEdit *field = nullptr;
        forEachHandler(document, [&](TkyNodeHandler *handler) {
            auto *edit = dynamic_cast<TkyEdit *>(handler->XMLInputControl());
            if (!field && edit && edit->isEnabled() && handler->XMLNode().localName() == c.element)
                field = edit;
        });
        ASSERT_TRUE(field);
        field->setFocus();
        typeText(field, c.invalid);
        document->DocumentElementHandler()->State(); // as the state icons ask
        EXPECT_TRUE(field->XMLError()) << field->text().toStdString();
        EXPECT_FALSE(field->toolTip().isEmpty());
        field->selectAll();
        field->del();
        typeText(field, c.valid);
        document->DocumentElementHandler()->State();
        EXPECT_FALSE(field->XMLError()) << field->text().toStdString();
    }
}

// An opened request shows its states as soon as its pages are bound: each state icon the state
// a fresh evaluation of the whole document gives it, and a red frame only on a value the request
// misses, not in an untouched optional block.
TEST_F(WholeRequest, AnOpenedRequestShowsItsStatesAtOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray bytes =
        readFile(QStringLiteral(QUINTARO_FIXTURES_DIR "/smoke/kft-registration.xml"));
    ASSERT_FALSE(bytes.isEmpty());
    bytes.replace("@VERSION@", QUINTARO_VERSION_STRING);
    const QString file = writeFile(dir, u"kft.xml"_s, bytes);
    RequestWorkspace workspace;
    ASSERT_TRUE(workspace.Open(file));
    workspace.ShowRequestTab();
    ASSERT_NO_FATAL_FAILURE(showActive(workspace.Form));
    TkyDocument *document = workspace.View->kyDocument();
    {
        BoundPages bound(workspace.View->Paper());
        const QStringList opened = iconStates(bound);
        EXPECT_EQ(strayErrorFrames(document), QStringList());
        forEachHandler(document, [](TkyNodeHandler *handler) { handler->InvalidateState(); });
        document->DocumentElementHandler()->State();
        const QStringList evaluated = iconStates(bound);
        ASSERT_EQ(opened.size(), evaluated.size());
        for (int i = 0; i < opened.size(); ++i)
            EXPECT_EQ(opened.at(i), evaluated.at(i));
        // The representative the file holds reads its state on the item's page.
        EXPECT_TRUE(std::any_of(evaluated.begin(), evaluated.end(), [](const QString &line) {
            return line.contains(u"TkyAlt13/kyStatusThumbnail1"_s) &&
                   !line.endsWith(u": %1"_s.arg(int(kysIrrelevant)));
        })) << evaluated.join(u'\n').toStdString();
        EXPECT_EQ(strayErrorFrames(document), QStringList());
    }
    workspace.FreeView();

    // Typed by the user into a new request: the representative's name, mother's name and
    // Hungarian residence; the foreign residence beside them stays untouched and unframed.
    workspace.NewRegistration(7);
    ASSERT_TRUE(workspace.View);
    document = workspace.View->kyDocument();
    {
        BoundPages bound(workspace.View->Paper());
        TkyNodeHandler *item =
            ChildHandler(generalSection(requestElementOf(document), 13), u"Alrovat"_s);
        TkyNodeHandler *person = handlerAtPath(item, u"TermészetesSzemély/Személymutató"_s);
        ASSERT_TRUE(person);
        auto type = [person](const QString &path, const QString &text) {
            TkyNodeHandler *handler = handlerAtPath(person, path);
            ASSERT_TRUE(handler && handler->XMLInputControl()) << path.toStdString();
            auto *control = qobject_cast<QWidget *>(handler->XMLInputControl()->GetComponent());
            ASSERT_TRUE(control);
            QTest::keyClicks(control, text);
            EXPECT_EQ(handler->NodeText(), text) << path.toStdString();
        };
        type(u"Név"_s, u"Kiss Peter"_s); // typed in plain letters
        type(u"AnyjaNeve"_s, u"Nagy Eva"_s);
        type(u"Lakóhely/TagoltCím/Hely"_s, u"Budapest"_s);
        type(u"Lakóhely/TagoltCím/Terület"_s, u"Kossuth"_s);
        type(u"Lakóhely/TagoltCím/Hsz"_s, u"1."_s);
        document->DocumentElementHandler()->State();
        EXPECT_EQ(strayErrorFrames(document), QStringList());
    }
    workspace.FreeView();
}

// In a window as wide as a 1280-pixel screen the paper shows its widest page whole beside the
// section list: the seat's row on the data sheet and the member pages' blocks are not cut. No page
// is wider than the paper's pages, which the widest one fills.
TEST_F(WholeRequest, TheWidestPageShowsWholeOnAScreen1280PixelsWide)
{
    RequestWorkspace workspace;
    workspace.Form.resize(1280, 1000);
    workspace.NewRegistration(7);
    ASSERT_TRUE(workspace.View);
    ASSERT_NO_FATAL_FAILURE(showActive(workspace.Form));
    TkyPaper *paper = workspace.View->Paper();
    int widest = 0;
    QString widestClass;
    for (TStripeReference *reference : paper->StripeReferenceList())
        if (reference->Size().width() > widest) {
            widest = reference->Size().width();
            widestClass = reference->StripeClass()->Name;
        }
    EXPECT_EQ(widest, 680) << widestClass.toStdString();
    EXPECT_LE(paper->PaperClearance().Left() + paper->Padding().left() + widest,
              paper->viewport()->width())
        << widestClass.toStdString() << " is " << widest << " pixels wide";
    workspace.FreeView();
}

// The item numbers the bounds allow (a section of up to 3,000 items) show whole on every numbered
// page of a registration, where a label shows the number, and of a change request, where the
// lawyer types it: on screen and on paper.
TEST_F(WholeRequest, EveryItemNumberTheBoundsAllowShowsAndPrintsWhole)
{
    ASSERT_EQ(MaxRovatItems, 3000);
    const QStringList numbers{u"999"_s, u"1000"_s, u"2993"_s, u"3000"_s};
    int pages = 0;
    for (const TDocumentType kind : {dtRegistration, dtChange}) {
        SCOPED_TRACE(int(kind));
        RequestWorkspace workspace;
        workspace.NewRequest(kind, 7);
        ASSERT_TRUE(workspace.View);
        ASSERT_NO_FATAL_FAILURE(showActive(workspace.Form));
        {
            BoundPages bound(workspace.View->Paper());
            QSet<QString> seen;
            for (int i = 0; i < bound.Frames().size(); ++i) {
                auto *page = qobject_cast<TkyBSection *>(bound.Frames().at(i));
                const QString pageClass = bound.Names().at(i);
                if (!page || seen.contains(pageClass))
                    continue;
                QWidget *number = page->kyXMLLabel1;
                if (!number || !geometry::ShownOn(number, page))
                    number = page->kyNumEdit1;
                if (!number || !geometry::ShownOn(number, page))
                    continue;
                seen.insert(pageClass);
                ++pages;
                for (const QString &n : numbers) {
                    SCOPED_TRACE((pageClass + u" "_s + n).toStdString());
                    dynamic_cast<IkyXMLInputControl *>(number)->SetXMLValue(n);
                    const QString section = page->kyLabel1->text();
                    if (n == u"3000"_s && pageClass == u"TkyAlt6"_s)
                        saveShot(page, u"item3000_%1_%2"_s.arg(int(kind)).arg(pageClass));
                    EXPECT_EQ(cutOnScreen(page), QStringList());
                    const int needed = number->fontMetrics().horizontalAdvance(n);
                    if (auto *edit = qobject_cast<TkyEdit *>(number))
                        EXPECT_LE(needed, edit->FormattingRect().width());
                    else
                        EXPECT_LE(needed, static_cast<QLabel *>(number)->contentsRect().width());
                    EXPECT_EQ(unreadableOnPaper(page), QStringList());
                    QStringList printed;
                    for (const QPicture &sheet : printedAlone(page))
                        printed << printedTexts(sheet);
                    EXPECT_TRUE(printed.contains(n)) << printed.join(u'|').left(600).toStdString();
                    EXPECT_TRUE(printed.contains(section)) << section.toStdString();
                }
            }
        }
        workspace.FreeView();
    }
    EXPECT_GT(pages, 40);
}

// The longest values a lawyer meets, each in the fields that take it: a company name of 250
// characters in every name memo, the names of five joint signatories with their titles (178
// characters) in every wide edit, a name of 88 characters in every edit half as wide, and a
// four-digit item number. Every page of every request kind shows each whole on screen (an edit
// scrolls, so its text is left to the paper; a memo shows every line of it), and prints each
// whole, under no clip, in letters of 6 points or more.
TEST_F(WholeRequest, TheLongestRealisticValuesShowAndPrintWholeAndReadable)
{
    const QString company =
        u"Dunamenti Ingatlanfejlesztő, Beruházó és Vagyonkezelő Nonprofit Zártkörűen Működő "
        u"Részvénytársaság Magyarországi Fióktelepe, a Kelet-Közép-Európai Regionális "
        u"Infrastruktúra-fejlesztési és Környezetvédelmi Beruházási Alap Vagyonkezelő Társasága "
        u"Kft. Budapest"_s;
    const QString signatories =
        u"dr. Kovács-Szentgyörgyi Anna ügyvezető, Nagy Péter Pál ügyvezető, Szabó-Tóth Eszter "
        u"cégvezető, ifj. Horváth Gábor Zoltán ügyvezető és Kiss-Varga Judit Mária "
        u"gazdasági cégvezető"_s;
    const QString person = u"Dr. Árvíztűrő-Tükörfúrógépes Szentgyörgyváry-Kisfaludy Kálmán Bonifác "
                           u"Zoltán Ferenc Gáspár"_s;
    ASSERT_GE(company.size(), 250);
    ASSERT_GE(signatories.size(), 170);
    ASSERT_GE(person.size(), 88);
    int pages = 0;
    for (const TRequestKind &request : coveringRequests()) {
        SCOPED_TRACE(nameOf(request).toStdString());
        RequestWorkspace workspace;
        workspace.NewRequest(request.Kind, request.Code);
        ASSERT_TRUE(workspace.View);
        ASSERT_NO_FATAL_FAILURE(showActive(workspace.Form));
        {
            BoundPages bound(workspace.View->Paper());
            for (int i = 0; i < bound.Frames().size(); ++i) {
                TkyStripe *page = bound.Frames().at(i);
                const QString pageClass = bound.Names().at(i);
                const auto filled = [page](const QWidget *w) {
                    return geometry::ShownOn(w, page) && w->isEnabled();
                };
                for (TkyMemo *memo : page->findChildren<TkyMemo *>())
                    if (filled(memo) && !memo->isReadOnly() &&
                        !qobject_cast<TkyMemoWithList *>(memo))
                        memo->SetText(company.left(250));
                for (TkyEdit *edit : page->findChildren<TkyEdit *>()) {
                    if (!filled(edit) || edit->isReadOnly() || edit->width() < 250 ||
                        qobject_cast<TkyEditWithList *>(edit))
                        continue;
                    const QString &value = edit->width() >= 450 ? signatories : person;
                    edit->SetXMLValue(value.left(edit->maxLength()));
                }
                if (auto *numbered = qobject_cast<TkyBSection *>(page)) {
                    if (numbered->kyXMLLabel1)
                        numbered->kyXMLLabel1->SetXMLValue(u"3000"_s);
                    if (numbered->kyNumEdit1)
                        numbered->kyNumEdit1->SetXMLValue(u"3000"_s);
                }
                ++pages;
                DeliverPendingResizes(page);
                for (const QString &fault : cutOnScreen(page) + cutMemos(page))
                    ADD_FAILURE() << pageClass.toStdString()
                                  << " on screen: " << fault.toStdString();
                for (const QString &fault : unreadableOnPaper(page))
                    ADD_FAILURE() << pageClass.toStdString()
                                  << " on paper: " << fault.toStdString();
            }
        }
        if (const QString shots = qEnvironmentVariable("QUINTARO_SHOTS"); !shots.isEmpty()) {
            // The request with these values in a PDF, to look at.
            workspace.View->ExecPrintDialog = [](QPrinter *) { return true; };
            workspace.View->OnPrintDialogShown = [](QWidget *dialog) {
                static_cast<TfrmPrintPageChoice *>(dialog)->BitBtn1Click(); // every section
                static_cast<TfrmPrintPageChoice *>(dialog)->Button3->click();
            };
            QPrinter *printer = DocumentPrinter().SystemPrinter();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(
                shots + u"/request-longest-%1-%2.pdf"_s.arg(int(request.Kind)).arg(request.Code));
            workspace.View->Print();
            ResetDocumentPrinter();
        }
        workspace.FreeView();
    }
    EXPECT_GT(pages, 200);
}

// ---- popups ----

// Every request file among the test fixtures.
QStringList requestFixtures()
{
    QStringList files;
    QDirIterator it(QStringLiteral(QUINTARO_FIXTURES_DIR), {u"*.xml"_s}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        if (GetDocumentInformation(file).DocumentKind == dkKérelem)
            files << file;
    }
    files.sort();
    return files;
}

// A proposal list, a drop-down list or a completer opens only at the lawyer's own typing or click
// in its field: no request file of the fixtures that the program opens (the others hold parts of
// requests, for the upgrade's tests), and no request of any kind with every page class filled,
// shows one while its pages are shown one by one and printed.
//
// Under the address sanitizer a fixture is shown and printed only where it holds a page class no
// fixture before it held (kNewPageClassesOnly); the requests of every page class below are all
// shown and printed. The normal build shows and prints every fixture.

TEST_F(WholeRequest, NoPopupOpensWhileEveryPageIsShownAndPrinted)
{
    QStringList opened;
    int shown = 0;                // the fixtures shown and printed
    QSet<QString> fixtureClasses; // the page classes of the fixtures shown
    int listsOpened = 0;
    QSet<QString> pagesSwept; // the page classes whose lists were opened
    for (const QString &file : requestFixtures()) {
        SCOPED_TRACE(file.toStdString());
        RequestWorkspace workspace;
        if (!workspace.Open(file))
            continue;
        opened << QFileInfo(file).fileName();
        const bool newClass = addsAPageClass(workspace.View->Paper(), fixtureClasses);
        const bool registration = QFileInfo(file).fileName() == u"kft-registration.xml"_s;
        if (kNewPageClassesOnly && !newClass && !registration) {
            workspace.FreeView();
            continue;
        }
        ++shown;
        ASSERT_NO_FATAL_FAILURE(showActive(workspace.Form));
        expectNoPopupWhileShownAndPrinted(workspace.View);
        // A reopened registration with its attachments: each list opened, then the paper moved.
        if (registration)
            listsOpened += expectNoListOutlivesItsField(workspace.View, pagesSwept);
        workspace.FreeView();
    }
    EXPECT_GE(opened.size(), 15) << opened.join(u' ').toStdString();
    EXPECT_GE(shown, kNewPageClassesOnly ? 2 : opened.size());
    std::printf("%d of %lld request fixtures shown and printed\n", shown,
                static_cast<long long>(opened.size()));
    EXPECT_TRUE(opened.contains(u"request.xml"_s)) << opened.join(u' ').toStdString();
    for (const TRequestKind &request : coveringRequests()) {
        SCOPED_TRACE(nameOf(request).toStdString());
        RequestWorkspace workspace;
        workspace.NewRequest(request.Kind, request.Code);
        ASSERT_TRUE(workspace.View);
        ASSERT_NO_FATAL_FAILURE(showActive(workspace.Form));
        {
            BoundPages bound(workspace.View->Paper());
            QList<QWidget *> areas{workspace.View->Paper()};
            for (TkyStripe *page : bound.Frames()) {
                fillLong(page);
                // An attachment named as its proposals name it (the long name has none).
                for (TkyMellekletBase *row : page->findChildren<TkyMellekletBase *>()) {
                    QStringList names;
                    row->LoadBaseList(names);
                    if (!names.isEmpty())
                        row->kyMemoWithList1->SetText(names.first());
                }
                if (!areas.contains(page->parentWidget()))
                    areas << page->parentWidget();
            }
            QCoreApplication::processEvents();
            EXPECT_EQ(visiblePopups(areas), QStringList()) << "filled";
        }
        expectNoPopupWhileShownAndPrinted(workspace.View);
        listsOpened += expectNoListOutlivesItsField(workspace.View, pagesSwept);
        workspace.FreeView();
    }
    EXPECT_GT(listsOpened, 50);
}

// ---- stored values longer than the fields take ----

// The text control a handler is bound to (an edit, a memo, a row of boxes); null for the others.
IkyXMLInputControl *textControlOf(const TkyNodeHandler *handler)
{
    IkyXMLInputControl *control = handler->XMLInputControl();
    if (!control || !NodeHoldsText(handler->XMLNode()))
        return nullptr;
    const bool text = dynamic_cast<QLineEdit *>(control) ||
                      dynamic_cast<QPlainTextEdit *>(control) ||
                      dynamic_cast<TFramedBoxes *>(control);
    return text ? control : nullptr;
}

// A value of 300 digits, longer than any field takes by typing, numbered.
QString longValue(qsizetype index)
{
    return (QString::number(index).rightJustified(6, u'0') + QString(u"1234567890"_s).repeated(30))
        .left(300);
}

// Every text the pages of the workspace's request show in a text control set to
// value(the index of its element's name): one value for each name, so that a rule that copies one
// element into another of its name (the applicant's address from the seat) changes nothing.
void setEveryShownText(RequestWorkspace &workspace, const std::function<QString(qsizetype)> &value)
{
    QList<xml::Node> shown;
    {
        BoundPages bound(workspace.View->Paper());
        forEachHandler(workspace.View->kyDocument(), [&shown](TkyNodeHandler *handler) {
            if (textControlOf(handler))
                shown.append(handler->XMLNode());
        });
    }
    QStringList names;
    for (const xml::Node &node : std::as_const(shown))
        if (!names.contains(node.localName()))
            names.append(node.localName());
    for (xml::Node &node : shown)
        node.setText(value(names.indexOf(node.localName())));
}

// A request of each of the covering kinds whose every shown text is an OddValue and whose
// activity codes stand empty, as a file from elsewhere may hold them, written in dir and appended
// to files; how many codes were emptied.
qsizetype writeOddRequests(const QTemporaryDir &dir, RecordingMessages &messages,
                           QStringList &files)
{
    qsizetype emptyActivities = 0;
    for (const TRequestKind &request : coveringRequests()) {
        SCOPED_TRACE(nameOf(request).toStdString());
        RequestWorkspace workspace;
        workspace.NewRequest(request.Kind, request.Code);
        setEveryShownText(workspace, savesweep::OddValue);
        files << dir.filePath(u"odd-%1.xml"_s.arg(files.size()));
        workspace.View->AskFileName = [&files](QWidget *) { return files.last(); };
        messages.queueAnswer(idOK);
        EXPECT_TRUE(workspace.View->SaveFileAs());
        workspace.FreeView();
        // The activity codes stand empty in the file, as a file from elsewhere may hold them.
        const std::unique_ptr<xml::Document> file = LoadXmlFile(files.last());
        if (!file) {
            ADD_FAILURE() << "not saved";
            continue;
        }
        std::function<void(xml::Node)> empty = [&](xml::Node element) {
            for (xml::Node child = element.firstChild(); child; child = child.nextSibling())
                if (child.isElement() && child.localName() == u"TEÁOR25"_s) {
                    child.setText(QString());
                    ++emptyActivities;
                } else if (child.isElement()) {
                    empty(child);
                }
        };
        empty(file->documentElement());
        writeFile(dir, QFileInfo(files.last()).fileName(), file->toBytes());
        const QString written = QString::fromUtf8(readFile(files.last()));
        EXPECT_TRUE(written.contains(u"  kettős  szóköz\tés&#13;\nsor € Ω 😀 <"_s));
    }
    return emptyActivities;
}

// Every field of every page holds a stored value longer than the field takes by typing: opened,
// nothing changes as the pages show it, each text control holds it whole (what it writes when
// touched is what is stored), and with one digit typed over in one field and saved, nothing else
// has changed.
TEST_F(WholeRequest, StoredValuesLongerThanTheFieldsTakeAreShownAndSavedWhole)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(u"long.xml"_s);
    int fields = 0;
    for (const TRequestKind &request : coveringRequests()) {
        SCOPED_TRACE(nameOf(request).toStdString());
        messages.shown.clear();
        {
            // The file: what the pages show of a new request, every text a long one.
            RequestWorkspace workspace;
            workspace.NewRequest(request.Kind, request.Code);
            ASSERT_TRUE(workspace.View);
            setEveryShownText(workspace, longValue);
            workspace.View->AskFileName = [&file](QWidget *) { return file; };
            messages.queueAnswer(idOK); // saved with its errors
            ASSERT_TRUE(workspace.View->SaveFileAs());
            workspace.FreeView();
        }
        const QMap<QString, QString> stored = textsByPath(LoadXmlFile(file)->documentElement());

        RequestWorkspace workspace;
        ASSERT_TRUE(workspace.Open(file));
        TkyDocument *document = workspace.View->kyDocument();
        const xml::Node root = document->XMLDocument()->documentElement();
        EXPECT_EQ(changedTexts(stored, textsByPath(root)), QStringList()) << "opened";
        QString typedValue;
        {
            BoundPages bound(workspace.View->Paper());
            EXPECT_EQ(changedTexts(stored, textsByPath(root)), QStringList()) << "bound";
            TkyEdit *typedInto = nullptr;
            // Typed into a field of a name no other field has: a rule may copy an element into
            // another of its name (the seat into the applicant's address).
            QHash<QString, int> named;
            forEachHandler(document, [&named](TkyNodeHandler *handler) {
                if (textControlOf(handler))
                    ++named[handler->XMLNode().localName()];
            });
            forEachHandler(document, [&](TkyNodeHandler *handler) {
                IkyXMLInputControl *control = textControlOf(handler);
                if (!control)
                    return;
                const QString value = handler->XMLNode().text();
                ++fields;
                EXPECT_EQ(control->GetXMLValue(), value)
                    << handler->XMLNode().localName().toStdString() << " in "
                    << handler->XMLNode().parent().localName().toStdString() << " shown by "
                    << dynamic_cast<QObject *>(control)->metaObject()->className();
                auto *edit = dynamic_cast<TkyEdit *>(control);
                if (!typedInto && edit && typeid(*edit) == typeid(TkyEdit) && edit->isEnabled() &&
                    !edit->isReadOnly() && value.size() == 300 &&
                    named.value(handler->XMLNode().localName()) == 1) {
                    typedInto = edit;
                    typedValue = value.chopped(1) + u"7"_s;
                }
            });
            ASSERT_TRUE(typedInto);
            // The last digit typed over: Backspace and another digit.
            typedInto->end(false);
            QTest::keyClick(typedInto, Qt::Key_Backspace);
            QTest::keyClick(typedInto, Qt::Key_7);
            ASSERT_EQ(typedInto->text(), typedValue);
        }
        messages.queueAnswer(idOK); // saved with its errors
        ASSERT_TRUE(workspace.View->SaveFile());
        workspace.FreeView();

        const QStringList changed =
            changedTexts(stored, textsByPath(LoadXmlFile(file)->documentElement()));
        ASSERT_EQ(changed.size(), 1) << changed.join(u'\n').toStdString();
        EXPECT_TRUE(changed.first().endsWith(u" -> "_s + typedValue))
            << changed.first().toStdString();
    }
    EXPECT_GT(fields, 500);
}

// A request saved with nothing typed writes back what it read: every request the program holds
// (the smoke run's, the upgrade fixtures once upgraded as their upgrade says), and requests of
// every page class whose every shown field holds a value with blanks around and doubled, a tab, a
// line break and characters outside Latin-2.
TEST_F(WholeRequest, AnUntouchedSaveWritesBackWhatItRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList files{stampedFixture(dir, u"smoke/kft-registration.xml"_s),
                      stampedFixture(dir, u"founding/request.xml"_s)};
    // The main activity's code left empty, as a request made elsewhere may hold it.
    QByteArray emptyCode = fixtureBytes(u"smoke/kft-registration.xml"_s);
    ASSERT_TRUE(emptyCode.contains("<TEÁOR25>6210</TEÁOR25>"));
    emptyCode.replace("<TEÁOR25>6210</TEÁOR25>", "<TEÁOR25/>");
    files << writeFile(dir, u"emptycode.xml"_s, emptyCode);
    const QDir upgrades(QStringLiteral(QUINTARO_FIXTURES_DIR) + u"/upgrade/request"_s);
    for (const QString &name : upgrades.entryList({u"*.before.xml"_s}, QDir::Files)) {
        // An old file changes as its upgrade says: what a save without the view writes of it is
        // the file as the program reads it.
        const QString copy = stampedFixture(dir, u"upgrade/request/"_s + name);
        messages.shown.clear();
        request::TRequestDocument service;
        if (!service.OpenFile(copy))
            continue; // a version the program no longer opens
        messages.queueAnswer(idOK);
        ASSERT_TRUE(service.SaveFile()) << name.toStdString();
        files << copy;
    }
    const qsizetype emptyActivities = writeOddRequests(dir, messages, files);
    ASSERT_GT(files.size(), 20);
    EXPECT_GT(emptyActivities, 0);
    for (const QString &file : std::as_const(files)) {
        SCOPED_TRACE(file.toStdString());
        messages.shown.clear();
        EXPECT_EQ(savedUntouched(file, messages).join(u'\n').toStdString(), "");
    }
}

// A key that types nothing (a move, Escape, an undo or redo with nothing to undo, a copy),
// pressed in a control of each kind of every page class, changes nothing in the request, and the
// save then writes back what it read: the smoke run's request and requests of every page class
// whose every shown field holds a stored value and whose activities hold a name without a code.
TEST_F(WholeRequest, NoKeyThatTypesNothingChangesTheRequest)
{
    TEAORDictionaries::LoadTEAORZList(u"TEAOR"_s);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList files{stampedFixture(dir, u"smoke/kft-registration.xml"_s)};
    EXPECT_GT(writeOddRequests(dir, messages, files), 0);
    int controls = 0;
    QMap<QString, bool> swept; // each kind once, where it holds a value
    for (const QString &file : std::as_const(files)) {
        SCOPED_TRACE(file.toStdString());
        messages.shown.clear();
        const QMap<QString, QString> read = textsByPath(LoadXmlFile(file)->documentElement());
        RequestWorkspace workspace;
        ASSERT_TRUE(workspace.Open(file));
        {
            BoundPages bound(workspace.View->Paper());
            QList<QWidget *> widgets;
            for (TkyStripe *frame : bound.Frames())
                widgets << frame << frame->findChildren<QWidget *>();
            EXPECT_EQ(keysweep::KeysThatChangedTheDocument(
                          widgets, *workspace.View->kyDocument()->XMLDocument(), &controls, &swept)
                          .join(u'\n')
                          .toStdString(),
                      "");
        }
        messages.queueAnswer(idOK); // saved with its errors
        EXPECT_TRUE(workspace.View->SaveFile()) << messages.texts().join(u'|').toStdString();
        workspace.FreeView();
        EXPECT_EQ(savesweep::ChangedBySave(read, file).join(u'\n').toStdString(), "");
    }
    EXPECT_GT(controls, 500);
    RecordProperty("controls", controls);
}

// ---- the states at the open are the states after every page is shown and touched ----

// "path "text": state message" of every handler of the document, the path naming each element by
// its name and its index among its parent's children.
QStringList handlerStates(TkyDocument *document)
{
    QStringList states;
    forEachHandler(document, [&states](TkyNodeHandler *handler) {
        QString path;
        for (xml::Node node = handler->XMLNode(); node && node.parent(); node = node.parent())
            path.prepend(node.isAttribute()
                             ? u"/@"_s + node.localName()
                             : u"/%1[%2]"_s.arg(node.localName()).arg(node.parent().indexOf(node)));
        states << u"%1 \"%2\": %3 %4"_s
                      .arg(path,
                           NodeHoldsText(handler->XMLNode()) ? handler->NodeText() : QString())
                      .arg(int(handler->State()))
                      .arg(handler->StateString());
    });
    return states;
}

// "caption: state image" of each row of the view's section list.
QStringList sectionListStates(TkyVisualFirmDoc *view)
{
    QStringList rows;
    TSectionList *list = view->ListView1();
    for (int i = 0; i < list->Count(); ++i)
        rows << u"%1: %2"_s.arg(list->At(i)->Caption).arg(list->At(i)->ImageIndex());
    return rows;
}

// The same of each row of the print dialog's list, read from the image it shows.
QStringList printDialogStates(TkyVisualFirmDoc *view)
{
    QStringList rows;
    view->OnPrintDialogShown = [&rows](QWidget *dialog) {
        auto *choice = static_cast<TfrmPrintPageChoice *>(dialog);
        for (int i = 0; i < choice->ItemCount(); ++i) {
            const QListWidgetItem *row = choice->ItemRow(i);
            int image = -1;
            for (int k = 0; k < 3; ++k)
                if (row->icon().cacheKey() == TSectionList::StateImage(k).cacheKey())
                    image = k;
            rows << u"%1: %2"_s.arg(row->text()).arg(image);
        }
    };
    view->Print();
    view->OnPrintDialogShown = {};
    return rows;
}

// The lines of after that differ from before, as "before -> after", at most a few.
std::string differences(const QStringList &before, const QStringList &after)
{
    QStringList lines;
    if (before.size() != after.size())
        lines << u"%1 lines, then %2"_s.arg(before.size()).arg(after.size());
    for (qsizetype i = 0; i < std::min(before.size(), after.size()) && lines.size() < 8; ++i)
        if (before.at(i) != after.at(i))
            lines << before.at(i) + u"  ->  "_s + after.at(i);
    return lines.join(u'\n').toStdString();
}

// A key typed into the control and taken back: the text is as it was, and the handler has heard
// of a change.
void typeAndUndo(IkyXMLInputControl *control)
{
    auto *widget = qobject_cast<QWidget *>(control->GetComponent());
    if (!widget || !widget->isEnabled())
        return;
    if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
        if (edit->isReadOnly())
            return;
        edit->end(false);
        const QString before = edit->text();
        QTest::keyClick(edit, Qt::Key_X);
        if (edit->text() != before)
            QTest::keyClick(edit, Qt::Key_Backspace);
        EXPECT_EQ(edit->text(), before);
    } else if (auto *memo = qobject_cast<QPlainTextEdit *>(widget)) {
        if (memo->isReadOnly())
            return;
        memo->moveCursor(QTextCursor::End);
        const QString before = memo->toPlainText();
        QTest::keyClick(memo, Qt::Key_X);
        if (memo->toPlainText() != before)
            QTest::keyClick(memo, Qt::Key_Backspace);
        EXPECT_EQ(memo->toPlainText(), before);
    }
}

// Every item of every page touched as the lawyer touches it: a key and its undo in each name
// the page shows, and in the first text field of a page that shows none.
int touchEveryPage(TkyDocument *document, const BoundPages &bound)
{
    // The text fields bound now; gathered again once a touch has freed a widget (a page may
    // build its rows anew).
    QList<std::pair<TkyNodeHandler *, QPointer<QWidget>>> fields;
    const auto gather = [document, &fields] {
        fields.clear();
        forEachHandler(document, [&fields](TkyNodeHandler *handler) {
            if (IkyXMLInputControl *control = textControlOf(handler))
                if (auto *widget = qobject_cast<QWidget *>(control->GetComponent()))
                    fields.append({handler, widget});
        });
    };
    gather();
    int touched = 0;
    for (TkyStripe *frame : bound.Frames()) {
        if (std::any_of(fields.begin(), fields.end(),
                        [](const auto &field) { return field.second.isNull(); }))
            gather();
        QList<TkyNodeHandler *> names;
        TkyNodeHandler *first = nullptr;
        for (const auto &[handler, widget] : std::as_const(fields)) {
            if (!frame->isAncestorOf(widget))
                continue;
            if (!first)
                first = handler;
            if (handler->XMLNode().localName() == u"Név"_s)
                names.append(handler);
        }
        if (names.isEmpty() && first)
            names.append(first);
        for (TkyNodeHandler *handler : std::as_const(names)) {
            if (IkyXMLInputControl *control = handler->XMLInputControl()) {
                typeAndUndo(control);
                ++touched;
            }
            QCoreApplication::processEvents();
        }
    }
    return touched;
}

// Opens the file in the view and compares what the view shows at the open with what it shows once
// every page is bound, then every page touched, then every state evaluated anew: the section
// list, the print dialog's list, the state icons of the pages and the states of the document's
// handlers. Returns the number of fields touched.
int expectTheOpenShowsWhatATouchShows(const QString &file)
{
    SCOPED_TRACE(file.toStdString());
    RecordingMessages messages;
    RequestWorkspace workspace;
    if (!workspace.Open(file)) {
        ADD_FAILURE() << "not opened: " << messages.texts().join(u'\n').toStdString();
        return 0;
    }
    workspace.ShowRequestTab();
    QCoreApplication::processEvents();
    TkyVisualFirmDoc *view = workspace.View;
    TkyDocument *document = view->kyDocument();
    const QStringList openedList = sectionListStates(view);
    const QStringList openedPrint = printDialogStates(view);
    EXPECT_EQ(openedPrint, openedList) << differences(openedList, openedPrint);
    const QStringList openedHandlers = handlerStates(document);
    int touched = 0;
    {
        BoundPages bound(view->Paper());
        QCoreApplication::processEvents();
        const QStringList boundIcons = iconStates(bound);
        touched = touchEveryPage(document, bound);
        const QStringList touchedIcons = iconStates(bound);
        EXPECT_EQ(touchedIcons, boundIcons) << differences(boundIcons, touchedIcons);
        forEachHandler(document, [](TkyNodeHandler *handler) { handler->InvalidateState(); });
        document->DocumentElementHandler()->State();
        QCoreApplication::processEvents();
        const QStringList evaluatedIcons = iconStates(bound);
        EXPECT_EQ(evaluatedIcons, boundIcons) << differences(boundIcons, evaluatedIcons);
    }
    QCoreApplication::processEvents();
    const QStringList evaluatedHandlers = handlerStates(document);
    EXPECT_EQ(evaluatedHandlers, openedHandlers) << differences(openedHandlers, evaluatedHandlers);
    const QStringList evaluatedList = sectionListStates(view);
    EXPECT_EQ(evaluatedList, openedList) << differences(openedList, evaluatedList);
    const QStringList evaluatedPrint = printDialogStates(view);
    EXPECT_EQ(evaluatedPrint, evaluatedList) << differences(evaluatedList, evaluatedPrint);
    workspace.FreeView();
    return touched;
}

// A person or an agent is left as it is; the first item of each section gets a whole person
// wherever it names one (the item's own, a member's, a pledgor's and a pledgee's): name, birth
// date, mother's name, a tax identifier that fits the birth date and a Hungarian residence.
int fillFirstItemsPersons(TkyDocument *document)
{
    QList<TkyNodeHandler *> persons;
    forEachHandler(document, [document, &persons](TkyNodeHandler *handler) {
        if (!dynamic_cast<TSzemélymutató *>(handler))
            return;
        bool first = false;
        for (xml::Node node = handler->XMLNode().parent(); node; node = node.parent()) {
            const QString name = node.localName();
            if (name == u"KézbesítésiMegbízott"_s || name == u"KiskorúKépviselője"_s)
                return;
            if (name == u"Alrovat"_s) {
                const auto *item = dynamic_cast<const TAlrovat *>(document->GetHandler(node));
                first = item && item->Rovat() && item->Index() == 0;
                break;
            }
        }
        if (first)
            persons.append(handler);
    });
    const QDate born(1980, 2, 3);
    const QString days = u"%1"_s.arg(QDate(1867, 1, 1).daysTo(born), 5, 10, QChar(u'0'));
    int serial = 0;
    for (TkyNodeHandler *person : std::as_const(persons)) {
        QString taxId;
        for (int sum = 10; sum % 11 == 10;) {
            taxId = u"8"_s + days + u"%1"_s.arg(++serial, 3, 10, QChar(u'0'));
            sum = 0;
            for (int i = 0; i < 9; ++i)
                sum += (i + 1) * taxId.at(i).digitValue();
            taxId += QString::number(sum % 11);
        }
        const auto fill = [person](const QString &path, const QString &value) {
            if (TkyNodeHandler *handler = handlerAtPath(person, path))
                Enter(handler, value);
            else
                ADD_FAILURE() << path.toStdString();
        };
        fill(u"Név"_s, u"Példa Ember %1"_s.arg(serial));
        fill(u"SzületésiIdő"_s, born.toString(Qt::ISODate));
        fill(u"AnyjaNeve"_s, u"Minta Anna"_s);
        fill(u"AdóazonosítóJel"_s, taxId);
        fill(u"Lakóhely/TagoltCím/Irsz"_s, u"1011"_s);
        fill(u"Lakóhely/TagoltCím/Hely"_s, u"Budapest"_s);
        fill(u"Lakóhely/TagoltCím/Terület"_s, u"Fő"_s);
        fill(u"Lakóhely/TagoltCím/Jelleg"_s, u"utca"_s);
        fill(u"Lakóhely/TagoltCím/Hsz"_s, u"1."_s);
    }
    return int(persons.size());
}

// What a variant takes out of the first item of each section.
enum class TTakenOut {
    TaxId,     // the tax identifier or tax number of the person or the firm it names
    BirthDate, // the birth date of the person
    Mandatory, // the first value the item requires by itself
};

// The file saved again with one value of the first item of each section taken out; returns the
// number of items that lost one.
int takeOutOfFirstItems(const QString &from, const QString &to, TTakenOut what)
{
    RecordingMessages messages;
    TRequestDocument request;
    if (!request.OpenFile(from)) {
        ADD_FAILURE() << from.toStdString();
        return 0;
    }
    TkyDocument *document = request.kyDocument();
    QList<TAlrovat *> items;
    forEachHandler(document, [&items](TkyNodeHandler *handler) {
        if (auto *rovat = dynamic_cast<TRovat *>(handler); rovat && !rovat->Alrovatok().isEmpty())
            items.append(rovat->Alrovatok().constFirst());
    });
    int taken = 0;
    for (TAlrovat *item : std::as_const(items)) {
        TkyNodeHandler *value = nullptr;
        std::function<void(const xml::Node &)> find = [&](const xml::Node &element) {
            for (xml::Node child = element.firstChild(); child && !value;
                 child = child.nextSibling()) {
                if (!child.isElement())
                    continue;
                TkyNodeHandler *handler = document->GetHandler(child);
                const QString name = child.localName();
                const bool wanted =
                    what == TTakenOut::TaxId ? name == u"AdóazonosítóJel"_s || name == u"Adószám"_s
                    : what == TTakenOut::BirthDate ? name == u"SzületésiIdő"_s
                                                   : handler && handler->Mandatory();
                if (handler && wanted && NodeHoldsText(child) && !handler->NodeText().isEmpty())
                    value = handler;
                else
                    find(child);
            }
        };
        find(item->XMLNode());
        if (value) {
            Enter(value, QString());
            ++taken;
        }
    }
    EXPECT_TRUE(request.SaveFileAs(to));
    return taken;
}

// Each file, then the file with the tax identifier, the birth date or a value an item requires
// taken out of the first item of each section, opened in the view: it shows at the open what it
// shows once every page has been shown and each of its items touched. Returns the number of
// values taken out and of fields touched.
std::pair<int, int> expectEachAndItsVariantsShowAtTheOpenWhatATouchShows(const QTemporaryDir &dir,
                                                                         QStringList files)
{
    int taken = 0;
    for (const QString &file : QStringList(files)) {
        const QString base = dir.filePath(QFileInfo(file).completeBaseName());
        for (const auto &[what, suffix] :
             {std::pair{TTakenOut::TaxId, u"-notax.xml"_s},
              std::pair{TTakenOut::BirthDate, u"-noborn.xml"_s},
              std::pair{TTakenOut::Mandatory, u"-nomandatory.xml"_s}}) {
            const int out = takeOutOfFirstItems(file, base + suffix, what);
            if (out > 0) {
                taken += out;
                files << base + suffix;
            }
        }
    }
    int touched = 0;
    for (const QString &file : std::as_const(files))
        touched += expectTheOpenShowsWhatATouchShows(file);
    std::printf("%lld files, %d values taken out, %d fields touched\n",
                static_cast<long long>(files.size()), taken, touched);
    return {taken, touched};
}

// Every request file of the fixtures that the program opens.
TEST_F(WholeRequest, TheStatesAtTheOpenAreTheStatesAfterATouchInEveryFixture)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The others hold parts of requests, for the upgrade's tests; the program's version is
    // written where a fixture leaves its place.
    QStringList files;
    for (const QString &fixture : requestFixtures()) {
        QByteArray bytes = readFile(fixture);
        bytes.replace("@VERSION@", QUINTARO_VERSION_STRING);
        const QString file = writeFile(dir, QFileInfo(fixture).fileName(), bytes);
        RecordingMessages messages;
        TRequestDocument request;
        if (request.OpenFile(file))
            files << file;
    }
    EXPECT_GE(files.size(), 15);
    const auto [taken, touched] = expectEachAndItsVariantsShowAtTheOpenWhatATouchShows(dir, files);
    EXPECT_GT(taken, 10);
    EXPECT_GT(touched, 1000);
}

// A registration and a change request of every company form, the persons of the first item of
// each section filled whole.
TEST_F(WholeRequest, TheStatesAtTheOpenAreTheStatesAfterATouchInEveryCompanyForm)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QStringList files;
    int filled = 0;
    for (const TRequestKind &kind : pendingpages::AllRequestKinds()) {
        if (kind.Kind == dtReservation)
            continue;
        RecordingMessages messages;
        TRequestDocument request;
        if (kind.Kind == dtRegistration)
            request.OpenEmptyRegDocument(kind.Code);
        else
            request.OpenEmptyChangeDocument(kind.Code);
        filled += fillFirstItemsPersons(request.kyDocument());
        const QString path =
            dir.filePath(u"%1-%2.xml"_s.arg(kind.Kind == dtRegistration ? u"reg"_s : u"chg"_s)
                             .arg(kind.Code, 2, 10, QChar(u'0')));
        ASSERT_TRUE(request.SaveFileAs(path));
        // A company form that no new registration takes is refused at the open.
        TRequestDocument reopened;
        if (reopened.OpenFile(path))
            files << path;
    }
    EXPECT_GE(files.size(), 30);
    EXPECT_GT(filled, 40);
    const auto [taken, touched] = expectEachAndItsVariantsShowAtTheOpenWhatATouchShows(dir, files);
    EXPECT_GT(taken, 100);
    EXPECT_GT(touched, 1000);
}

} // namespace request_view_wholerequest_test
} // namespace
