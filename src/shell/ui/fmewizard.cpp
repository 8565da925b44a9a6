#include "shell/ui/fmewizard.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

using namespace Qt::StringLiterals;

namespace shell {

namespace {

// The areas as the main window places them: left, top, width, height.
constexpr QRect areas[TfmeWizard::AreaCount] = {
    {61, 79, 99, 121},   // open a document
    {177, 79, 145, 121}, // download an extract as a new change request
    {70, 229, 85, 96},   // Kft registration
    {173, 229, 114, 96}, // Kft change
    {369, 229, 82, 96},  // Bt registration
    {474, 229, 106, 96}, // Bt change
    {338, 79, 142, 121}, // import an extract
    {61, 328, 99, 96},   // Kft founding document
    {359, 328, 99, 96},  // Bt founding document
    {489, 79, 99, 121},  // the product's web page
};

QSvgRenderer &background()
{
    static QSvgRenderer renderer(u":/ui/startpage.svg"_s);
    return renderer;
}

} // namespace

TWizardShape::TWizardShape(QWidget *parent)
    : QWidget(parent)
    , FPenColor(Qt::white)
{
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
}

void TWizardShape::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QPen pen(FPenColor);
    pen.setStyle(Qt::DotLine);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void TWizardShape::enterEvent(QEnterEvent *event)
{
    QWidget::enterEvent(event);
    ShapeMouseEnter();
}

void TWizardShape::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    ShapeMouseLeave();
}

void TWizardShape::ShapeMouseEnter()
{
    FPenColor = QColor(192, 192, 192);
    update();
}

void TWizardShape::ShapeMouseLeave()
{
    FPenColor = Qt::white;
    update();
}

void TWizardShape::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    emit MouseUp();
}

TfmeWizard::TfmeWizard(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(u"fmeWizard1"_s);
    setFixedSize(627, 458);
    Label1 = new QLabel(this);
    Label1->setObjectName(u"Label1"_s);
    Label1->setGeometry(161, 44, 440, 22);
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    QFont font = Label1->font();
    font.setBold(true);
    font.setPixelSize(15);
    Label1->setFont(font);
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    Label1->setPalette(palette);
    for (int i = 0; i < AreaCount; ++i) {
        auto *shape = new TWizardShape(this);
        shape->setObjectName(u"Shape"_s + QString::number(i + 1));
        shape->setGeometry(areas[i]);
        const int number = i + 1;
        connect(shape, &TWizardShape::MouseUp, this, [this, number] { emit AreaClicked(number); });
        FShapes[i] = shape;
    }
}

void TfmeWizard::paintEvent(QPaintEvent *)
{
    // The drawing's text is laid out anew on every render: it is drawn once per size and screen.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (FBackground.size() != pixels || FBackground.devicePixelRatio() != ratio) {
        FBackground = QPixmap(pixels);
        FBackground.setDevicePixelRatio(ratio);
        FBackground.fill(Qt::transparent);
        QPainter onPixmap(&FBackground);
        background().render(&onPixmap, QRectF(rect()));
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, FBackground);
}

} // namespace shell

#include "moc_fmewizard.cpp"
