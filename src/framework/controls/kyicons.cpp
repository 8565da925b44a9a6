/*
 * Maps states to resource names, draws those resources as images and hands out the style's
 * standard icons. Both kinds of picture are kept after their first use: images in a table by name
 * and size, icons in an object owned by the application that forgets a style's icons when the
 * style is destroyed.
 */
#include "framework/controls/kyicons.h"

#include "framework/exception.h"
#include "framework/resourceloader.h"

#include <QApplication>
#include <QHash>
#include <QPainter>
#include <QPointer>
#include <QSet>
#include <QSvgRenderer>
#include <QWidget>

#include <utility>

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
    // kysIrrelevant ends here with an empty name, which RenderIcon turns into a transparent image
    // instead of an exception.
    return {};
}

QString InfoIconName()
{
    return u"KY_INFO_77B66A70B1E00ED73C58E6D461BD48BA"_s;
}

namespace {

QImage renderIconUncached(const QString &resourceName, const QSize &size)
{
    // A negative side becomes 0: a size of -1 by 16 gives a 0 by 16 image, which is null and
    // returns below before the resource is read.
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

// The standard icons made so far, owned by the application so that they go before it does; a
// style that goes takes its icons with it.
class StandardIconCache : public QObject
{
public:
    using QObject::QObject;
    QIcon Icon(QStyle *style, QStyle::StandardPixmap icon)
    {
        const auto key = std::make_pair(static_cast<const void *>(style), int(icon));
        auto found = FIcons.constFind(key);
        if (found != FIcons.cend())
            return found.value();
        // One connection per style is enough, however many of its icons are kept.
        if (!FWatched.contains(style)) {
            FWatched.insert(style);
            connect(style, &QObject::destroyed, this, [this, style] {
                FWatched.remove(style);
                // The style's address is part of the key. Entries left behind could answer for a
                // new style created at the same address.
                FIcons.removeIf([style](const auto &entry) { return entry.key().first == style; });
            });
        }
        return FIcons.insert(key, style->standardIcon(icon)).value();
    }

private:
    QHash<std::pair<const void *, int>, QIcon> FIcons;
    QSet<QStyle *> FWatched;
};

} // namespace

QImage RenderIcon(const QString &resourceName, const QSize &size)
{
    // Drawn pictures by name and size; a few names at a few sizes.
    static QHash<std::pair<QString, QSize>, QImage> rendered;
    const auto key = std::make_pair(resourceName, size);
    auto found = rendered.constFind(key);
    // QImage shares its pixels until written to, so a hit copies no picture.
    if (found != rendered.cend())
        return found.value();
    QImage image = renderIconUncached(resourceName, size); // a failure is not kept
    rendered.insert(key, image);
    return image;
}

QIcon CachedStandardIcon(const QWidget *widget, QStyle::StandardPixmap icon)
{
    QStyle *style = widget ? widget->style() : QApplication::style();
    // Without an application nothing could own the cache, so the icon is made directly.
    if (!qApp || !style)
        return style ? style->standardIcon(icon) : QIcon();
    static QPointer<StandardIconCache> cache;
    // The QPointer turns null when the application deletes the cache, so a dangling one is never
    // used.
    if (!cache)
        cache = new StandardIconCache(qApp); // freed with the application
    return cache->Icon(style, icon);
}
