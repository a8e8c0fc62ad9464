/*
 * A Qt Quick item that paints an SVG asset scaled into its bounds. setSource resolves the path
 * through a process-wide cache, so items showing the same asset share one QSvgRenderer. paint asks
 * fitted for the largest centred rectangle with the picture's aspect ratio and renders into it.
 */
#include "platform/svg_image.h"

#include "platform/assets.h"

#include <QCache>
#include <QPainter>
#include <QSvgRenderer>

namespace zorvi {

namespace {

// Parsed pictures, shared by every item that shows the same asset (a board shows the same
// symbols again and again as pages change).
std::shared_ptr<QSvgRenderer> rendererFor(const QString &path)
{
    // Up to 256 entries; when the cache evicts one, items still holding that shared_ptr keep the
    // renderer alive.
    static QCache<QString, std::shared_ptr<QSvgRenderer>> cache(256);
    if (auto *cached = cache.object(path))
        return *cached;
    std::shared_ptr<QSvgRenderer> renderer;
    try {
        auto parsed = std::make_shared<QSvgRenderer>(assets::loadBytes(path));
        if (parsed->isValid())
            renderer = parsed;
    } catch (const std::exception &) {
        // Missing: draws nothing.
    }
    // A failed load is cached as an empty pointer, so a missing asset is not read again on later
    // lookups.
    cache.insert(path, new std::shared_ptr<QSvgRenderer>(renderer));
    return renderer;
}

} // namespace

SvgImage::SvgImage(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

SvgImage::~SvgImage() = default;

void SvgImage::setSource(const QString &source)
{
    if (source == m_source)
        return;
    m_source = source;
    m_renderer = source.isEmpty() ? nullptr : rendererFor(source);
    Q_EMIT sourceChanged();
    update();
}

QRectF SvgImage::fitted(const QSizeF &natural, const QRectF &box)
{
    if (natural.isEmpty() || box.isEmpty())
        return {};
    // For example, a 100×50 picture in a 200×200 box scales to 200×100 and is placed at (0, 50).
    const QSizeF size = natural.scaled(box.size(), Qt::KeepAspectRatio);
    return QRectF(box.center() - QPointF(size.width() / 2, size.height() / 2), size);
}

void SvgImage::paint(QPainter *painter)
{
    if (!m_renderer)
        return;
    const QRectF target = fitted(m_renderer->viewBoxF().size(), QRectF(0, 0, width(), height()));
    if (!target.isEmpty())
        m_renderer->render(painter, target);
}

} // namespace zorvi
