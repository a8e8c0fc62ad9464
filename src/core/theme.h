/*
 * Declares the theme data and ThemeController, which QML sees as the singleton ZorviColors.
 * ZorviTheme pairs a brightness with a map from role name to QColor and with the font families.
 * The controller keeps one theme per brightness and exposes each role as a property whose getter
 * calls color(), which blends the two themes by the mix factor. Every colour property shares the
 * single colorsChanged signal, so one notification refreshes all bindings during a switch. QML
 * obtains the instance through create, which reads what install stored on the engine.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class QQmlEngine;
class QVariantAnimation;
class QJSEngine;
#include <QtQml/qqmlregistration.h>

namespace zorvi {

// Chooses which scheme of the colour table zorviTheme reads.
enum class Brightness { light, dark };

// The visual theme for one brightness: the colour roles of the tonal scheme generated from the
// seed colour 0xFF3F8CFF, and the font families in order of preference.
struct ZorviTheme {
    Brightness brightness = Brightness::light;
    QVariantMap colors; // role name ("primary", "surfaceContainerLow", ...) to QColor
    QStringList fontFamilies;

    // A role missing from the map gives a default, invalid QColor rather than an error.
    QColor color(const QString &role) const { return colors.value(role).value<QColor>(); }
};

// Each call reads the role map again from the shared parsed table and returns a new theme.
ZorviTheme zorviTheme(Brightness brightness);

// Follows the system's light or dark setting and gives the views the colour roles of the theme
// in force. A switch of brightness blends from one theme to the other over 200 ms.
class ThemeController : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ZorviColors)
    QML_SINGLETON
    Q_PROPERTY(bool dark READ isDark NOTIFY darkChanged)
    Q_PROPERTY(QStringList fontFamilies READ fontFamilies CONSTANT)
    Q_PROPERTY(int switchDurationMs READ switchDurationMs CONSTANT)
    Q_PROPERTY(QColor primary READ primary NOTIFY colorsChanged)
    Q_PROPERTY(QColor onPrimary READ onPrimary NOTIFY colorsChanged)
    Q_PROPERTY(QColor primaryContainer READ primaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor onPrimaryContainer READ onPrimaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor secondaryContainer READ secondaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor onSecondaryContainer READ onSecondaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor tertiaryContainer READ tertiaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor onTertiaryContainer READ onTertiaryContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor error READ error NOTIFY colorsChanged)
    Q_PROPERTY(QColor onError READ onError NOTIFY colorsChanged)
    Q_PROPERTY(QColor errorContainer READ errorContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor onErrorContainer READ onErrorContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor background READ background NOTIFY colorsChanged)
    Q_PROPERTY(QColor onBackground READ onBackground NOTIFY colorsChanged)
    Q_PROPERTY(QColor surface READ surface NOTIFY colorsChanged)
    Q_PROPERTY(QColor onSurface READ onSurface NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceVariant READ surfaceVariant NOTIFY colorsChanged)
    Q_PROPERTY(QColor onSurfaceVariant READ onSurfaceVariant NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainerLowest READ surfaceContainerLowest NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainerLow READ surfaceContainerLow NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainer READ surfaceContainer NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainerHigh READ surfaceContainerHigh NOTIFY colorsChanged)
    Q_PROPERTY(QColor surfaceContainerHighest READ surfaceContainerHighest NOTIFY colorsChanged)
    Q_PROPERTY(QColor outline READ outline NOTIFY colorsChanged)
    Q_PROPERTY(QColor outlineVariant READ outlineVariant NOTIFY colorsChanged)
    Q_PROPERTY(QColor inverseSurface READ inverseSurface NOTIFY colorsChanged)
    Q_PROPERTY(QColor inverseOnSurface READ inverseOnSurface NOTIFY colorsChanged)

public:
    // QML takes the instance installed on the engine (see install and create).
    explicit ThemeController(QObject *parent);

    bool isDark() const { return m_dark; }
    // Taken from the light theme; both themes carry the same list.
    QStringList fontFamilies() const { return m_light.fontFamilies; }
    // The constructor uses this for the animation's length, and QML reads the same value as a
    // constant property.
    int switchDurationMs() const { return 200; }

    // Overrides the system's setting (tests).
    void setDark(bool dark);

    // A colour role of the theme in force (mid-switch, the blend of both).
    QColor color(const QString &role) const;
    // Each getter builds its role name on every call. The name must equal a key in the colour
    // table, or the role comes back as an invalid colour.
    QColor primary() const { return color(QStringLiteral("primary")); }
    QColor onPrimary() const { return color(QStringLiteral("onPrimary")); }
    QColor primaryContainer() const { return color(QStringLiteral("primaryContainer")); }
    QColor onPrimaryContainer() const { return color(QStringLiteral("onPrimaryContainer")); }
    QColor secondaryContainer() const { return color(QStringLiteral("secondaryContainer")); }
    QColor onSecondaryContainer() const { return color(QStringLiteral("onSecondaryContainer")); }
    QColor tertiaryContainer() const { return color(QStringLiteral("tertiaryContainer")); }
    QColor onTertiaryContainer() const { return color(QStringLiteral("onTertiaryContainer")); }
    QColor error() const { return color(QStringLiteral("error")); }
    QColor onError() const { return color(QStringLiteral("onError")); }
    QColor errorContainer() const { return color(QStringLiteral("errorContainer")); }
    QColor onErrorContainer() const { return color(QStringLiteral("onErrorContainer")); }
    QColor background() const { return color(QStringLiteral("background")); }
    QColor onBackground() const { return color(QStringLiteral("onBackground")); }
    QColor surface() const { return color(QStringLiteral("surface")); }
    QColor onSurface() const { return color(QStringLiteral("onSurface")); }
    QColor surfaceVariant() const { return color(QStringLiteral("surfaceVariant")); }
    QColor onSurfaceVariant() const { return color(QStringLiteral("onSurfaceVariant")); }
    QColor surfaceContainerLowest() const { return color(QStringLiteral("surfaceContainerLowest")); }
    QColor surfaceContainerLow() const { return color(QStringLiteral("surfaceContainerLow")); }
    QColor surfaceContainer() const { return color(QStringLiteral("surfaceContainer")); }
    QColor surfaceContainerHigh() const { return color(QStringLiteral("surfaceContainerHigh")); }
    QColor surfaceContainerHighest() const { return color(QStringLiteral("surfaceContainerHighest")); }
    QColor outline() const { return color(QStringLiteral("outline")); }
    QColor outlineVariant() const { return color(QStringLiteral("outlineVariant")); }
    QColor inverseSurface() const { return color(QStringLiteral("inverseSurface")); }
    QColor inverseOnSurface() const { return color(QStringLiteral("inverseOnSurface")); }

    // Makes this the engine's ZorviColors singleton.
    void install(QQmlEngine &engine);
    // The QML engine's singleton factory. It asserts that install ran on this engine and hands out
    // that instance, keeping ownership in C++.
    static ThemeController *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

Q_SIGNALS:
    // Emitted once, at the start of a blend rather than at its end, and only when the target
    // brightness actually changes.
    void darkChanged();
    // Emitted on every animation step, so bound colours follow the blend.
    void colorsChanged();

protected:
    // Watches the application for palette changes. The filter is installed in the constructor.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Static, since it reads only global application state.
    static bool systemIsDark();

    // Fixed after construction; only the mix moves between the two themes.
    ZorviTheme m_light;
    ZorviTheme m_darkTheme;
    // The target brightness. While a switch runs, it already names the end state.
    bool m_dark = false;
    // Stepped by m_switch. At 0.5, color() returns the midpoint of each channel.
    double m_mix = 0; // 0 light, 1 dark
    // Created in the constructor as a child of this controller.
    QVariantAnimation *m_switch = nullptr;
};

} // namespace zorvi
