#pragma once

#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>
#include <memory>

class QSvgRenderer;

namespace zorvi {

// Draws an SVG from the asset bundle (an asset path such as "assets/icon/logo_mark.svg"),
// scaled to fit the item with its aspect ratio kept and centred. A missing or broken file
// draws nothing.
class SvgImage : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(bool valid READ isValid NOTIFY sourceChanged)

public:
    explicit SvgImage(QQuickItem *parent = nullptr);
    ~SvgImage() override;

    QString source() const { return m_source; }
    void setSource(const QString &source);
    bool isValid() const { return m_renderer != nullptr; }

    void paint(QPainter *painter) override;

    // The rectangle a picture of `natural` size takes inside `box`: fitted, aspect kept, centred.
    static QRectF fitted(const QSizeF &natural, const QRectF &box);

Q_SIGNALS:
    void sourceChanged();

private:
    QString m_source;
    std::shared_ptr<QSvgRenderer> m_renderer;
};

} // namespace zorvi
