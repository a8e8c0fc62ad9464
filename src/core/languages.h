#pragma once

#include <QList>
#include <QLocale>
#include <QObject>
#include <QString>
#include <optional>

namespace zorvi {

Q_NAMESPACE

// Writing systems of the catalogue languages. Carried as data only.
enum class LanguageScript {
    latin,
    cyrillic,
    greek,
    arabic,
    hebrew,
    devanagari,
    bengali,
    gurmukhi,
    gujarati,
    odia,
    tamil,
    telugu,
    kannada,
    malayalam,
    sinhala,
    thai,
    lao,
    myanmar,
    georgian,
    armenian,
    ethiopic,
    han,
    hangul,
    japanese,
};
Q_ENUM_NS(LanguageScript)

// "LanguageScript.latin" and so on.
QString toString(LanguageScript script);

// One of the 100 languages a profile can speak and the interface is offered in.
struct AppLanguage {
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code CONSTANT)
    Q_PROPERTY(QString nativeName MEMBER nativeName CONSTANT)
    Q_PROPERTY(QString englishName MEMBER englishName CONSTANT)
    Q_PROPERTY(QString localeTag MEMBER localeTag CONSTANT)
    Q_PROPERTY(bool isRtl MEMBER isRtl CONSTANT)

public:
    QString code;
    QString nativeName;
    QString englishName;
    QString localeTag;
    LanguageScript script = LanguageScript::latin;
    bool isRtl = false;

    // Whether the entry matches a search text typed in the language picker.
    Q_INVOKABLE bool matches(const QString &query) const;

    bool operator==(const AppLanguage &) const = default;
};

// The catalogue, in its fixed order (English first).
const QList<AppLanguage> &appLanguages();

// First entry whose code equals `code` exactly (case-sensitive).
std::optional<AppLanguage> languageFor(const QString &code);
// The entry's locale tag, or `code` itself when it is not in the catalogue.
QString localeTagFor(const QString &code);
bool isSupportedLanguage(const QString &code);
// Right to left for a catalogue language written so; left to right for anything else.
bool isRtlLanguage(const QString &code);

// The name of the system's preferred locale as the system gives it ("bho_IN", "de-DE", "C"),
// before Qt maps it onto the locales it has data for.
QString systemLocaleName();

// The catalogue code that best fits a locale name such as "bho_IN.UTF-8", "zh-Hant-HK" or "iw_IL"
// (the system's preferred locale by default). The language is read from the name itself, so a
// catalogue language that Qt has no locale data for is still found.
QString detectSystemLanguage(const QString &localeName = systemLocaleName());

// The supported UI locales: one per catalogue entry, in catalogue order, each the entry's code
// alone as a language tag (no region, no script).
QStringList zorviSupportedLocales();

} // namespace zorvi
