/*
 * Builds the message catalogue for one UI language and decides which languages have one. A code is
 * lower-cased and stripped of deprecated forms by canonicalLanguageCode; a locale name first loses
 * its region, script and encoding in languageOf. setLanguage accepts only codes in uiLanguageCodes
 * and throws otherwise. It then loads that code's compiled catalogue from resources into a fresh
 * QTranslator, and text reads each message from it by key.
 */
#include "l10n/app_localizations.h"

#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QTranslator>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace zorvi {

const QStringList &uiLanguageCodes()
{
    // Built once, on the first call, and the reference stays valid for the rest of the program;
    // entries are lower case, matching what canonicalLanguageCode returns.
    static const QStringList codes = {
        u"am"_s,  u"ar"_s,  u"as"_s,  u"az"_s,  u"be"_s,  u"bg"_s,  u"bho"_s, u"bn"_s,  u"bs"_s,  u"ca"_s,
        u"ceb"_s, u"cs"_s,  u"cy"_s,  u"da"_s,  u"de"_s,  u"el"_s,  u"en"_s,  u"es"_s,  u"et"_s,  u"eu"_s,
        u"fa"_s,  u"fi"_s,  u"fil"_s, u"fr"_s,  u"ga"_s,  u"gu"_s,  u"ha"_s,  u"hak"_s, u"he"_s,  u"hi"_s,
        u"hmn"_s, u"hr"_s,  u"ht"_s,  u"hu"_s,  u"hy"_s,  u"id"_s,  u"ig"_s,  u"is"_s,  u"it"_s,  u"ja"_s,
        u"jv"_s,  u"ka"_s,  u"kk"_s,  u"kn"_s,  u"ko"_s,  u"ku"_s,  u"lo"_s,  u"lt"_s,  u"lv"_s,  u"mai"_s,
        u"mk"_s,  u"ml"_s,  u"mn"_s,  u"mr"_s,  u"ms"_s,  u"my"_s,  u"nan"_s, u"nb"_s,  u"ne"_s,  u"nl"_s,
        u"om"_s,  u"or"_s,  u"pa"_s,  u"pl"_s,  u"pnb"_s, u"ps"_s,  u"pt"_s,  u"ro"_s,  u"ru"_s,  u"rw"_s,
        u"sd"_s,  u"si"_s,  u"sk"_s,  u"sl"_s,  u"sn"_s,  u"so"_s,  u"sq"_s,  u"sr"_s,  u"su"_s,  u"sv"_s,
        u"sw"_s,  u"ta"_s,  u"te"_s,  u"tg"_s,  u"th"_s,  u"ti"_s,  u"tk"_s,  u"tr"_s,  u"ug"_s,  u"uk"_s,
        u"ur"_s,  u"uz"_s,  u"vi"_s,  u"wo"_s,  u"wuu"_s, u"xh"_s,  u"yo"_s,  u"yue"_s, u"zh"_s,  u"zu"_s,
    };
    return codes;
}

QString canonicalLanguageCode(const QString &code)
{
    // "ji" becomes "yi", which is not in uiLanguageCodes, so it still counts as untranslated.
    static const QHash<QString, QString> deprecated = {
        {u"iw"_s, u"he"_s}, {u"in"_s, u"id"_s}, {u"jw"_s, u"jv"_s}, {u"mo"_s, u"ro"_s}, {u"ji"_s, u"yi"_s},
    };
    // Lower-casing comes first, so "IW" and "iw" both give "he"; a code not in the table comes
    // back only lower-cased.
    const QString lower = code.toLower();
    return deprecated.value(lower, lower);
}

namespace {

// "de", "de_AT", "de-AT", "sr_Cyrl_RS": the language part.
QString languageOf(const QString &localeName)
{
    // The first '-', '_', '.' or '@' ends the language: "sr_Cyrl_RS" -> "sr", "iw-IL" -> "he".
    // With no separator the whole name is kept, so "" stays empty and matches no UI language.
    const qsizetype end = localeName.indexOf(QRegularExpression(u"[-_.@]"_s));
    return canonicalLanguageCode(end < 0 ? localeName : localeName.left(end));
}

} // namespace

AppLocalizations::AppLocalizations(const QString &languageCode, QObject *parent)
    : QObject(parent)
{
    // A std::invalid_argument from setLanguage leaves the constructor, so no object exists without
    // a supported language.
    setLanguage(languageCode);
}

AppLocalizations::~AppLocalizations() = default;

void AppLocalizations::setLanguage(const QString &languageCode)
{
    const QString code = canonicalLanguageCode(languageCode);
    if (!uiLanguageCodes().contains(code)) {
        throw std::invalid_argument(
            "AppLocalizations.delegate failed to load unsupported locale \"" + code.toStdString()
            + "\". This is likely an issue with the localizations generation tool. Please file an issue "
              "on GitHub with a reproducible sample app and the gen-l10n configuration that was used.");
    }
    // A repeated request for the language in force neither reloads nor emits languageChanged.
    if (code == m_languageCode && m_translator)
        return;
    auto translator = std::make_unique<QTranslator>();
    // A missing file only warns: the empty translator still replaces the old one, so every text
    // then reads empty.
    if (!translator->load(u":/i18n/zorvi_%1.qm"_s.arg(code)))
        qWarning("The message catalogue for %s is missing", qPrintable(code));
    // Swapped in before the code and the signal, so getters re-read on languageChanged already see
    // the new catalogue; the old translator is destroyed here.
    m_translator = std::move(translator);
    m_languageCode = code;
    Q_EMIT languageChanged();
}

QString AppLocalizations::text(const QString &key) const
{
    if (!m_translator)
        return {};
    // The UTF-8 bytes are held in a local so the pointer stays valid during the lookup.
    const QByteArray id = key.toUtf8();
    return m_translator->translate(nullptr, id.constData());
}

QString AppLocalizations::syncSignedInAs(const QString &email) const
{
    // With no message for the key the result is empty; every "%1" receives the address.
    QString pattern = text(u"syncSignedInAs"_s);
    // Placed by plain substitution, so that nothing in the address is interpreted.
    return pattern.replace(u"%1"_s, email);
}

std::unique_ptr<AppLocalizations> lookupAppLocalizations(const QString &localeName)
{
    return std::make_unique<AppLocalizations>(languageOf(localeName));
}

bool hasUiTranslation(const QString &languageCode)
{
    return uiLanguageCodes().contains(languageOf(languageCode));
}

QString uiLanguageFor(const QString &languageCode)
{
    const QString code = languageOf(languageCode);
    // E.g. "pt_BR" -> "pt"; "ji" -> "yi", not translated, -> "en".
    return uiLanguageCodes().contains(code) ? code : u"en"_s;
}

} // namespace zorvi
