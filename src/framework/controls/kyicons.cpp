#include "framework/controls/kyicons.h"

#include "framework/exception.h"
#include "framework/resourceloader.h"

#include <QPainter>
#include <QSvgRenderer>

using namespace Qt::Literals::StringLiterals;

QString StateIconName(TkyState state)
{
    switch (state) {
    case kysOK:
        return u"KY_STATE_OK_5FC4615F1A648459E5FE9587C2C7A6D1"_s;
    case kysWarning:
        return u"KY_STATE_WARNING_F3472E078119A9BDB68F52936A0013C1"_s;
    case kysError:
        return u"KY_STATE_ERROR_BC56BDEB675951F9B6A948F48E53F23D"_s;
    case kysIrrelevant:
        break;
    }
    return {};
}

QString InfoIconName()
{
    return u"KY_INFO_77B66A70B1E00ED73C58E6D461BD48BA"_s;
}

QImage RenderIcon(const QString &resourceName, const QSize &size)
{
    QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    if (resourceName.isEmpty() || image.isNull())
        return image;
    QSvgRenderer renderer(ReadResource(resourceName));
    if (!renderer.isValid())
        throw Exception(u"Hibás kép: %1"_s.arg(resourceName));
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}
