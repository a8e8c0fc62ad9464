/*
 * Builds the light and dark themes from a colour table bundled as a Qt resource, and runs the
 * controller that serves their roles to QML. ThemeController holds both themes and a mix factor.
 * setDark animates that factor between 0 and 1, and each animation step emits colorsChanged, so
 * each role getter recomputes a blend. The controller follows the system by watching the
 * application's palette changes. It must be installed on an engine before QML first asks for the
 * singleton.
 */
#include "core/theme.h"

#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPalette>
#include <QQmlEngine>
#include <QVariantAnimation>


namespace zorvi {

namespace {

constexpr const char *engineProperty = "_zorviTheme";

QVariantMap roles(const char *brightness)
{
    // Read and parsed once per process, on the first call. A missing or unparsable file yields an
    // empty object and so an empty role map.
    static const QJsonObject all = [] {
        QFile file(QStringLiteral(":/Zorvi/core/theme_colors.json"));
        file.open(QIODevice::ReadOnly);
        return QJsonDocument::fromJson(file.readAll()).object();
    }();
    QVariantMap colors;
    const QJsonObject scheme = all.value(QLatin1StringView(brightness)).toObject();
    for (auto it = scheme.begin(); it != scheme.end(); ++it)
        colors.insert(it.key(), QColor(it.value().toString()));
    return colors;
}

} // namespace

ZorviTheme zorviTheme(Brightness brightness)
{
    // Both brightnesses get the same font list; only the role map differs.
    return ZorviTheme{brightness, roles(brightness == Brightness::dark ? "dark" : "light"),
                      {QStringLiteral("Roboto"), QStringLiteral("Segoe UI"), QStringLiteral("Arial")}};
}

ThemeController::ThemeController(QObject *parent)
    : QObject(parent)
    , m_light(zorviTheme(Brightness::light))
    , m_darkTheme(zorviTheme(Brightness::dark))
    , m_dark(systemIsDark())
    , m_mix(m_dark ? 1 : 0)
    , m_switch(new QVariantAnimation(this))
{
    m_switch->setDuration(switchDurationMs());
    // Each step stores the interpolated mix and notifies the views. The animation is a child of
    // this object, so it is deleted along with it.
    connect(m_switch, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_mix = value.toDouble();
        Q_EMIT colorsChanged();
    });
    // Without an application object no palette events arrive, and the brightness stays as it was
    // at construction.
    if (qApp)
        qApp->installEventFilter(this);
}

void ThemeController::setDark(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    m_switch->stop();
    // Starting from the current mix rather than 0 or 1 means a reversal mid-switch blends back
    // from where it is, with no jump.
    m_switch->setStartValue(m_mix);
    m_switch->setEndValue(dark ? 1.0 : 0.0);
    m_switch->start();
    Q_EMIT darkChanged();
}

QColor ThemeController::color(const QString &role) const
{
    const QColor from = m_light.color(role);
    const QColor to = m_darkTheme.color(role);
    // At either end the stored colour is returned untouched, so a settled theme shows exactly its
    // own values.
    if (m_mix <= 0)
        return from;
    if (m_mix >= 1)
        return to;
    // A linear blend per channel. At a mix of 0.25, a red of 0.2 in light and 1.0 in dark blends
    // to 0.2 + 0.8 × 0.25 = 0.4.
    const auto blend = [this](float a, float b) { return a + (b - a) * float(m_mix); };
    return QColor::fromRgbF(blend(from.redF(), to.redF()), blend(from.greenF(), to.greenF()),
                            blend(from.blueF(), to.blueF()), blend(from.alphaF(), to.alphaF()));
}

void ThemeController::install(QQmlEngine &engine)
{
    engine.setProperty(engineProperty, QVariant::fromValue(this));
}

ThemeController *ThemeController::create(QQmlEngine *qmlEngine, QJSEngine *)
{
    auto *theme = qmlEngine->property(engineProperty).value<ThemeController *>();
    Q_ASSERT_X(theme, "ZorviColors", "ThemeController::install was not called for this engine");
    // The QML engine must not delete the controller, because its C++ parent owns it.
    QJSEngine::setObjectOwnership(theme, QJSEngine::CppOwnership);
    return theme;
}

bool ThemeController::systemIsDark()
{
    // Qt 6.4 has no colour-scheme query; the platform palette follows the system's setting.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return false;
    const QPalette palette = QGuiApplication::palette();
    // A dark palette paints text lighter than the window, so comparing the two lightnesses reveals
    // the setting.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

bool ThemeController::eventFilter(QObject *watched, QEvent *event)
{
    // Only palette changes on the application itself count, and the event is always passed on,
    // never consumed.
    if (watched == qApp && event->type() == QEvent::ApplicationPaletteChange)
        setDark(systemIsDark());
    return QObject::eventFilter(watched, event);
}

} // namespace zorvi
