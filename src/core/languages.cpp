/*
 * Holds the catalogue of interface and speech languages and the lookups built on it: exact-code
 * search, locale-tag and text-direction queries, picker search, and mapping a system locale name
 * to a catalogue code. Every lookup goes through languageFor, a linear scan of a static catalogue
 * built on first use, so catalogue order decides which entry wins on a repeated code.
 * detectSystemLanguage reads the locale name itself before asking QLocale, so a language Qt has no
 * data for is still recognised. A name that matches nothing ends as English.
 */
#include "core/languages.h"

#include <QMetaEnum>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace zorvi {

QString toString(LanguageScript script)
{
    // valueToKey gives the enumerator's name as declared, so renaming an enumerator changes this
    // text. Q_ENUM_NS in the header is what makes this meta-enum available.
    const auto meta = QMetaEnum::fromType<LanguageScript>();
    return u"LanguageScript."_s + QLatin1StringView(meta.valueToKey(int(script)));
}

const QList<AppLanguage> &appLanguages()
{
    // A function-local static, built once on the first call and shared by reference afterwards.
    // Each row holds the code, native name, English name, locale tag, script and right-to-left
    // flag. Several codes share one locale tag: zh and wuu both use zh-CN, and bho and mai both
    // use hi-IN. A locale tag therefore does not lead back to a single code.
    static const QList<AppLanguage> catalogue = {
    {u"en"_s, u"English"_s, u"English"_s, u"en-US"_s, LanguageScript::latin, false},
    {u"zh"_s, u"中文（普通话）"_s, u"Chinese (Mandarin)"_s, u"zh-CN"_s, LanguageScript::han, false},
    {u"hi"_s, u"हिन्दी"_s, u"Hindi"_s, u"hi-IN"_s, LanguageScript::devanagari, false},
    {u"es"_s, u"Español"_s, u"Spanish"_s, u"es-ES"_s, LanguageScript::latin, false},
    {u"ar"_s, u"العربية"_s, u"Arabic"_s, u"ar-SA"_s, LanguageScript::arabic, true},
    {u"fr"_s, u"Français"_s, u"French"_s, u"fr-FR"_s, LanguageScript::latin, false},
    {u"bn"_s, u"বাংলা"_s, u"Bengali"_s, u"bn-BD"_s, LanguageScript::bengali, false},
    {u"pt"_s, u"Português"_s, u"Portuguese"_s, u"pt-PT"_s, LanguageScript::latin, false},
    {u"ru"_s, u"Русский"_s, u"Russian"_s, u"ru-RU"_s, LanguageScript::cyrillic, false},
    {u"ur"_s, u"اردو"_s, u"Urdu"_s, u"ur-PK"_s, LanguageScript::arabic, true},
    {u"id"_s, u"Bahasa Indonesia"_s, u"Indonesian"_s, u"id-ID"_s, LanguageScript::latin, false},
    {u"de"_s, u"Deutsch"_s, u"German"_s, u"de-DE"_s, LanguageScript::latin, false},
    {u"ja"_s, u"日本語"_s, u"Japanese"_s, u"ja-JP"_s, LanguageScript::japanese, false},
    {u"mr"_s, u"मराठी"_s, u"Marathi"_s, u"mr-IN"_s, LanguageScript::devanagari, false},
    {u"te"_s, u"తెలుగు"_s, u"Telugu"_s, u"te-IN"_s, LanguageScript::telugu, false},
    {u"tr"_s, u"Türkçe"_s, u"Turkish"_s, u"tr-TR"_s, LanguageScript::latin, false},
    {u"ta"_s, u"தமிழ்"_s, u"Tamil"_s, u"ta-IN"_s, LanguageScript::tamil, false},
    {u"yue"_s, u"粵語"_s, u"Cantonese"_s, u"zh-HK"_s, LanguageScript::han, false},
    {u"vi"_s, u"Tiếng Việt"_s, u"Vietnamese"_s, u"vi-VN"_s, LanguageScript::latin, false},
    {u"wuu"_s, u"吳語"_s, u"Wu Chinese"_s, u"zh-CN"_s, LanguageScript::han, false},
    {u"ko"_s, u"한국어"_s, u"Korean"_s, u"ko-KR"_s, LanguageScript::hangul, false},
    {u"fa"_s, u"فارسی"_s, u"Persian"_s, u"fa-IR"_s, LanguageScript::arabic, true},
    {u"ha"_s, u"Hausa"_s, u"Hausa"_s, u"ha-NG"_s, LanguageScript::latin, false},
    {u"sw"_s, u"Kiswahili"_s, u"Swahili"_s, u"sw-KE"_s, LanguageScript::latin, false},
    {u"jv"_s, u"Basa Jawa"_s, u"Javanese"_s, u"jv-ID"_s, LanguageScript::latin, false},
    {u"it"_s, u"Italiano"_s, u"Italian"_s, u"it-IT"_s, LanguageScript::latin, false},
    {u"pnb"_s, u"پنجابی"_s, u"Punjabi (Western)"_s, u"pa-PK"_s, LanguageScript::arabic, true},
    {u"gu"_s, u"ગુજરાતી"_s, u"Gujarati"_s, u"gu-IN"_s, LanguageScript::gujarati, false},
    {u"th"_s, u"ไทย"_s, u"Thai"_s, u"th-TH"_s, LanguageScript::thai, false},
    {u"kn"_s, u"ಕನ್ನಡ"_s, u"Kannada"_s, u"kn-IN"_s, LanguageScript::kannada, false},
    {u"am"_s, u"አማርኛ"_s, u"Amharic"_s, u"am-ET"_s, LanguageScript::ethiopic, false},
    {u"bho"_s, u"भोजपुरी"_s, u"Bhojpuri"_s, u"hi-IN"_s, LanguageScript::devanagari, false},
    {u"pa"_s, u"ਪੰਜਾਬੀ"_s, u"Punjabi (Eastern)"_s, u"pa-IN"_s, LanguageScript::gurmukhi, false},
    {u"nan"_s, u"閩南語"_s, u"Min Nan Chinese"_s, u"zh-TW"_s, LanguageScript::han, false},
    {u"fil"_s, u"Filipino"_s, u"Filipino"_s, u"fil-PH"_s, LanguageScript::latin, false},
    {u"ps"_s, u"پښتو"_s, u"Pashto"_s, u"ps-AF"_s, LanguageScript::arabic, true},
    {u"ms"_s, u"Bahasa Melayu"_s, u"Malay"_s, u"ms-MY"_s, LanguageScript::latin, false},
    {u"yo"_s, u"Yorùbá"_s, u"Yoruba"_s, u"yo-NG"_s, LanguageScript::latin, false},
    {u"or"_s, u"ଓଡ଼ିଆ"_s, u"Odia"_s, u"or-IN"_s, LanguageScript::odia, false},
    {u"mai"_s, u"मैथिली"_s, u"Maithili"_s, u"hi-IN"_s, LanguageScript::devanagari, false},
    {u"my"_s, u"မြန်မာ"_s, u"Burmese"_s, u"my-MM"_s, LanguageScript::myanmar, false},
    {u"pl"_s, u"Polski"_s, u"Polish"_s, u"pl-PL"_s, LanguageScript::latin, false},
    {u"uk"_s, u"Українська"_s, u"Ukrainian"_s, u"uk-UA"_s, LanguageScript::cyrillic, false},
    {u"ig"_s, u"Asụsụ Igbo"_s, u"Igbo"_s, u"ig-NG"_s, LanguageScript::latin, false},
    {u"sd"_s, u"سنڌي"_s, u"Sindhi"_s, u"sd-PK"_s, LanguageScript::arabic, true},
    {u"ro"_s, u"Română"_s, u"Romanian"_s, u"ro-RO"_s, LanguageScript::latin, false},
    {u"nl"_s, u"Nederlands"_s, u"Dutch"_s, u"nl-NL"_s, LanguageScript::latin, false},
    {u"su"_s, u"Basa Sunda"_s, u"Sundanese"_s, u"su-ID"_s, LanguageScript::latin, false},
    {u"uz"_s, u"Oʻzbekcha"_s, u"Uzbek"_s, u"uz-UZ"_s, LanguageScript::latin, false},
    {u"ml"_s, u"മലയാളം"_s, u"Malayalam"_s, u"ml-IN"_s, LanguageScript::malayalam, false},
    {u"hak"_s, u"客家話"_s, u"Hakka Chinese"_s, u"zh-TW"_s, LanguageScript::han, false},
    {u"om"_s, u"Afaan Oromoo"_s, u"Oromo"_s, u"om-ET"_s, LanguageScript::latin, false},
    {u"az"_s, u"Azərbaycan dili"_s, u"Azerbaijani"_s, u"az-AZ"_s, LanguageScript::latin, false},
    {u"ku"_s, u"Kurdî"_s, u"Kurdish"_s, u"ku-TR"_s, LanguageScript::latin, false},
    {u"ne"_s, u"नेपाली"_s, u"Nepali"_s, u"ne-NP"_s, LanguageScript::devanagari, false},
    {u"as"_s, u"অসমীয়া"_s, u"Assamese"_s, u"as-IN"_s, LanguageScript::bengali, false},
    {u"ceb"_s, u"Cebuano"_s, u"Cebuano"_s, u"ceb-PH"_s, LanguageScript::latin, false},
    {u"so"_s, u"Soomaali"_s, u"Somali"_s, u"so-SO"_s, LanguageScript::latin, false},
    {u"el"_s, u"Ελληνικά"_s, u"Greek"_s, u"el-GR"_s, LanguageScript::greek, false},
    {u"kk"_s, u"Қазақ тілі"_s, u"Kazakh"_s, u"kk-KZ"_s, LanguageScript::cyrillic, false},
    {u"hu"_s, u"Magyar"_s, u"Hungarian"_s, u"hu-HU"_s, LanguageScript::latin, false},
    {u"rw"_s, u"Ikinyarwanda"_s, u"Kinyarwanda"_s, u"rw-RW"_s, LanguageScript::latin, false},
    {u"zu"_s, u"isiZulu"_s, u"Zulu"_s, u"zu-ZA"_s, LanguageScript::latin, false},
    {u"cs"_s, u"Čeština"_s, u"Czech"_s, u"cs-CZ"_s, LanguageScript::latin, false},
    {u"si"_s, u"සිංහල"_s, u"Sinhala"_s, u"si-LK"_s, LanguageScript::sinhala, false},
    {u"ug"_s, u"ئۇيغۇرچە"_s, u"Uyghur"_s, u"ug-CN"_s, LanguageScript::arabic, true},
    {u"sv"_s, u"Svenska"_s, u"Swedish"_s, u"sv-SE"_s, LanguageScript::latin, false},
    {u"hmn"_s, u"Hmoob"_s, u"Hmong"_s, u"hmn-CN"_s, LanguageScript::latin, false},
    {u"sn"_s, u"ChiShona"_s, u"Shona"_s, u"sn-ZW"_s, LanguageScript::latin, false},
    {u"he"_s, u"עברית"_s, u"Hebrew"_s, u"he-IL"_s, LanguageScript::hebrew, true},
    {u"ht"_s, u"Kreyòl ayisyen"_s, u"Haitian Creole"_s, u"ht-HT"_s, LanguageScript::latin, false},
    {u"sr"_s, u"Српски"_s, u"Serbian"_s, u"sr-RS"_s, LanguageScript::cyrillic, false},
    {u"hr"_s, u"Hrvatski"_s, u"Croatian"_s, u"hr-HR"_s, LanguageScript::latin, false},
    {u"be"_s, u"Беларуская"_s, u"Belarusian"_s, u"be-BY"_s, LanguageScript::cyrillic, false},
    {u"bg"_s, u"Български"_s, u"Bulgarian"_s, u"bg-BG"_s, LanguageScript::cyrillic, false},
    {u"ca"_s, u"Català"_s, u"Catalan"_s, u"ca-ES"_s, LanguageScript::latin, false},
    {u"xh"_s, u"isiXhosa"_s, u"Xhosa"_s, u"xh-ZA"_s, LanguageScript::latin, false},
    {u"da"_s, u"Dansk"_s, u"Danish"_s, u"da-DK"_s, LanguageScript::latin, false},
    {u"fi"_s, u"Suomi"_s, u"Finnish"_s, u"fi-FI"_s, LanguageScript::latin, false},
    {u"sk"_s, u"Slovenčina"_s, u"Slovak"_s, u"sk-SK"_s, LanguageScript::latin, false},
    {u"nb"_s, u"Norsk bokmål"_s, u"Norwegian"_s, u"nb-NO"_s, LanguageScript::latin, false},
    {u"tg"_s, u"Тоҷикӣ"_s, u"Tajik"_s, u"tg-TJ"_s, LanguageScript::cyrillic, false},
    {u"tk"_s, u"Türkmen dili"_s, u"Turkmen"_s, u"tk-TM"_s, LanguageScript::latin, false},
    {u"ka"_s, u"ქართული"_s, u"Georgian"_s, u"ka-GE"_s, LanguageScript::georgian, false},
    {u"hy"_s, u"Հայերեն"_s, u"Armenian"_s, u"hy-AM"_s, LanguageScript::armenian, false},
    {u"mn"_s, u"Монгол хэл"_s, u"Mongolian"_s, u"mn-MN"_s, LanguageScript::cyrillic, false},
    {u"lo"_s, u"ລາວ"_s, u"Lao"_s, u"lo-LA"_s, LanguageScript::lao, false},
    {u"lt"_s, u"Lietuvių"_s, u"Lithuanian"_s, u"lt-LT"_s, LanguageScript::latin, false},
    {u"ti"_s, u"ትግርኛ"_s, u"Tigrinya"_s, u"ti-ER"_s, LanguageScript::ethiopic, false},
    {u"wo"_s, u"Wolof"_s, u"Wolof"_s, u"wo-SN"_s, LanguageScript::latin, false},
    {u"sl"_s, u"Slovenščina"_s, u"Slovenian"_s, u"sl-SI"_s, LanguageScript::latin, false},
    {u"lv"_s, u"Latviešu"_s, u"Latvian"_s, u"lv-LV"_s, LanguageScript::latin, false},
    {u"et"_s, u"Eesti"_s, u"Estonian"_s, u"et-EE"_s, LanguageScript::latin, false},
    {u"sq"_s, u"Shqip"_s, u"Albanian"_s, u"sq-AL"_s, LanguageScript::latin, false},
    {u"mk"_s, u"Македонски"_s, u"Macedonian"_s, u"mk-MK"_s, LanguageScript::cyrillic, false},
    {u"bs"_s, u"Bosanski"_s, u"Bosnian"_s, u"bs-BA"_s, LanguageScript::latin, false},
    {u"is"_s, u"Íslenska"_s, u"Icelandic"_s, u"is-IS"_s, LanguageScript::latin, false},
    {u"ga"_s, u"Gaeilge"_s, u"Irish"_s, u"ga-IE"_s, LanguageScript::latin, false},
    {u"cy"_s, u"Cymraeg"_s, u"Welsh"_s, u"cy-GB"_s, LanguageScript::latin, false},
    {u"eu"_s, u"Euskara"_s, u"Basque"_s, u"eu-ES"_s, LanguageScript::latin, false},    };
    // Returned by const reference, so a lookup makes no copy. This order is the one
    // zorviSupportedLocales reports.
    return catalogue;
}

bool AppLanguage::matches(const QString &query) const
{
    // Trimming and lower-casing make " de " and "DE" the same query. Scripts without letter case
    // pass through unchanged.
    const QString q = query.trimmed().toLower();
    // A query that is empty or only whitespace matches every entry, so an empty search shows the
    // whole catalogue.
    if (q.isEmpty())
        return true;
    // Names match anywhere in the text, but codes match only as a prefix. For example, "ur"
    // matches Urdu through its code and also Turkish and Kurdish through their English names.
    // "rdu" finds Urdu by name alone.
    return nativeName.toLower().contains(q) || englishName.toLower().contains(q)
        || code.toLower().startsWith(q);
}

std::optional<AppLanguage> languageFor(const QString &code)
{
    for (const auto &language : appLanguages()) {
        // Exact, case-sensitive comparison, so "EN" and "en-US" are not found. A duplicate code
        // would resolve to its first row.
        if (language.code == code)
            return language;
    }
    // localeTagFor, isSupportedLanguage and isRtlLanguage all rest on this one scan and read
    // nullopt as "not in the catalogue".
    return std::nullopt;
}

QString localeTagFor(const QString &code)
{
    const auto language = languageFor(code);
    // An unknown code passes through unchanged: "en" gives "en-US", while "xx" gives "xx".
    return language ? language->localeTag : code;
}

bool isSupportedLanguage(const QString &code)
{
    return languageFor(code).has_value();
}

bool isRtlLanguage(const QString &code)
{
    const auto language = languageFor(code);
    // The optional is checked before its flag is read, so an unknown code counts as left to right.
    return language && language->isRtl;
}

QString systemLocaleName()
{
    // The first of the user's preferred languages keeps the name even when Qt has no data for
    // the locale (QLocale::system() then reports "C").
    const QLocale system = QLocale::system();
    const QStringList preferred = system.uiLanguages();
    // uiLanguages lists the user's languages in order of preference. Only when it is empty does
    // the locale's own name, possibly "C", stand in.
    return preferred.isEmpty() ? system.name() : preferred.constFirst();
}

QString detectSystemLanguage(const QString &localeName)
{
    // "ll[_-]Script[_-]RR.codeset@modifier": drop codeset and modifier, then read the subtags.
    static const QRegularExpression tail(u"[.@]"_s), separator(u"[_-]"_s);
    // A view over the argument: cutting the tail only narrows the view, and nothing is copied
    // until toString.
    QStringView name(localeName);
    const qsizetype end = name.indexOf(tail);
    // Cuts at whichever of '.' or '@' comes first. "bho_IN.UTF-8" becomes "bho_IN", and
    // "sr_RS@latin" becomes "sr_RS".
    if (end >= 0)
        name = name.first(end);
    // Both '_' and '-' separate subtags, so POSIX names and language tags split alike:
    // "zh-Hant-HK" gives zh, Hant and HK.
    const QList<QStringView> subtags = name.split(separator);
    // Lower-cased because catalogue codes are lower case and languageFor compares
    // case-sensitively, so "DE_de" still finds "de".
    const QString language = subtags.value(0).toString().toLower();
    QString region;
    // Only the first region-shaped subtag counts, and the loop stops as soon as region is set.
    for (qsizetype i = 1; i < subtags.size() && region.isEmpty(); ++i) {
        const QStringView subtag = subtags.at(i);
        // A region is two characters, such as "HK", or three characters starting with a digit,
        // such as "419". A four-letter script subtag like "Hant" is skipped. Upper-casing makes
        // "zh_hk" compare as HK.
        if (subtag.size() == 2 || (subtag.size() == 3 && subtag.front().isDigit()))
            region = subtag.toString().toUpper();
    }

    // Checks one candidate code against the catalogue. It returns an empty string when the code is
    // unsupported, so the caller can fall through to the next source.
    const auto pick = [&region](const QString &code) -> QString {
        // Chinese with a Hong Kong or Macau region is taken as Cantonese: "zh-Hant-HK" gives
        // "yue", while "zh_CN" and "zh-TW" stay "zh".
        if (code == u"zh"_s && (region == u"HK"_s || region == u"MO"_s))
            return u"yue"_s;
        return isSupportedLanguage(code) ? code : QString();
    };
    // The name's own language subtag is tried first, so "bho_IN.UTF-8" gives "bho" even without Qt
    // locale data for it.
    if (QString code = pick(language); !code.isEmpty())
        return code;
    // A deprecated code ("iw" for Hebrew, "in" for Indonesian) as Qt maps it to the current one.
    const QLocale locale(name.toString());
    // A name Qt cannot read parses as the C locale, which has no language worth trying.
    if (locale.language() != QLocale::C) {
        // The code from Qt is lower-cased to match catalogue codes, and it goes through the same
        // pick, so the Hong Kong rule applies here as well.
        if (QString code = pick(QLocale::languageToCode(locale.language()).toLower()); !code.isEmpty())
            return code;
    }
    // Reached when neither the name nor Qt's reading of it gave a catalogue language, as with "C".
    return u"en"_s;
}

QStringList zorviSupportedLocales()
{
    QStringList locales;
    // Reserved to the catalogue's size, since exactly one code is appended per entry.
    locales.reserve(appLanguages().size());
    // Appends the bare code, so Portuguese gives "pt" rather than its "pt-PT" tag, and catalogue
    // order is kept.
    for (const auto &language : appLanguages())
        locales.append(language.code);
    return locales;
}

} // namespace zorvi
