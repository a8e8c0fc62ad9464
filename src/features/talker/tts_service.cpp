#include "features/talker/tts_service.h"

#include "core/languages.h"

#include <QLocale>
#include <QPointer>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace zorvi {

TtsService::TtsService(std::unique_ptr<TtsEngine> engine, QObject *parent)
    : QObject(parent)
    , m_engine(std::move(engine))
{
}

QCoro::Task<void> TtsService::configure(QString languageCode, QString voiceName, double pitch, double speechRate)
{
    const QString tag = localeTagFor(languageCode);
    if (tag != m_currentLanguage) {
        m_engine->setLanguage(tag);
        m_currentLanguage = tag;
        m_currentVoice.reset();
    }
    std::optional<QString> wanted = voiceName;
    if (voiceName.isEmpty())
        wanted = co_await bestVoiceName(languageCode);
    if (wanted && !wanted->isEmpty() && wanted != m_currentVoice) {
        const QList<TtsVoice> voices = co_await voicesFor(languageCode);
        const auto match = std::find_if(voices.begin(), voices.end(), [&](const TtsVoice &v) { return v.name == *wanted; });
        if (match != voices.end()) {
            m_engine->setVoice({{QStringLiteral("name"), match->name}, {QStringLiteral("locale"), match->locale}});
            m_currentVoice = wanted;
        }
    }
    m_engine->setRate(platformRate(speechRate));
    m_engine->setPitch(pitch);
}

void TtsService::speak(const QString &text)
{
    say(text, 1.0);
}

void TtsService::cue(const QString &text)
{
    say(text, 0.35);
}

void TtsService::say(const QString &text, double volume)
{
    if (text.trimmed().isEmpty())
        return;
    m_engine->setVolume(volume);
    m_engine->stop();
    m_engine->speak(text);
}

void TtsService::prefetchVoices()
{
    if (!m_listing && !m_voices)
        fetchVoices();
}

QCoro::Task<void> TtsService::fetchVoices()
{
    QPointer<TtsService> self(this);
    m_listing = true;
    QVariant voices;
    try {
        auto listing = m_engine->listVoices();
        voices = co_await listing;
    } catch (...) {
        // An engine that cannot list its voices has none to offer: speech still runs in the
        // voice the engine picks for the language.
    }
    if (!self)
        co_return;
    m_voices = voices;
    m_listing = false;
    m_ranked.clear();
    // Resume the waiting callers one after the other, in the order they came: each runs up to
    // its next wait (a press: up to its `speak` and the log insert) before the next one goes on.
    std::deque<std::coroutine_handle<>> waiting;
    waiting.swap(m_waiting);
    Q_EMIT voicesChanged();
    for (const std::coroutine_handle<> caller : waiting)
        caller.resume();
}

QCoro::Task<QVariant> TtsService::rawVoices()
{
    prefetchVoices();
    const QVariant voices = co_await VoiceListAwaiter{this};
    co_return voices;
}

QCoro::Task<QList<TtsVoice>> TtsService::voicesFor(QString languageCode)
{
    QPointer<TtsService> self(this);
    const QVariant raw = co_await rawVoices();
    if (!self)
        co_return {};
    // Ranking thousands of voices on every press would cost more than the press itself.
    const auto it = m_ranked.constFind(languageCode);
    if (it != m_ranked.constEnd()) {
        const QList<TtsVoice> cached = *it;
        co_return cached;
    }
    const QList<TtsVoice> ranked = rankVoices(raw, languageCode);
    m_ranked.insert(languageCode, ranked);
    co_return ranked;
}

QCoro::Task<std::optional<QString>> TtsService::bestVoiceName(QString languageCode)
{
    const QList<TtsVoice> voices = co_await voicesFor(languageCode);
    if (voices.isEmpty())
        co_return std::nullopt;
    co_return voices.first().name;
}

namespace {

// A voice locale as the engine reports it, read as a language tag.
struct VoiceLocale {
    QString normalised; // lower case, "-" between subtags, the language subtag mapped
    QString language;   // language subtag, mapped to the catalogue's code ("cmn" -> "zh")
    QString script;     // four letters, or empty
    QString region;     // two letters or three digits, or empty
    bool variant = false; // more subtags follow (a dialect, a private use such as "x-central")
    QString speaks;     // the catalogue language the voice speaks
};

bool isLetters(QStringView s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c >= u'a' && c <= u'z'; });
}

bool isDigits(QStringView s)
{
    return std::all_of(s.begin(), s.end(), [](QChar c) { return c.isDigit(); });
}

// Language subtags that engines use for a language the catalogue names with another code:
// individual languages of a macro-language and older codes.
QString catalogueCode(const QString &subtag)
{
    static const QHash<QString, QString> aliases = {
        {u"cmn"_s, u"zh"_s},  {u"zho"_s, u"zh"_s},  {u"arb"_s, u"ar"_s},  {u"pes"_s, u"fa"_s},
        {u"zsm"_s, u"ms"_s},  {u"swh"_s, u"sw"_s},  {u"uzn"_s, u"uz"_s},  {u"azj"_s, u"az"_s},
        {u"kmr"_s, u"ku"_s},  {u"ory"_s, u"or"_s},  {u"npi"_s, u"ne"_s},  {u"lvs"_s, u"lv"_s},
        {u"ekk"_s, u"et"_s},  {u"als"_s, u"sq"_s},  {u"khk"_s, u"mn"_s},  {u"pbu"_s, u"ps"_s},
        {u"pst"_s, u"ps"_s},  {u"gaz"_s, u"om"_s},  {u"tl"_s, u"fil"_s},  {u"tgl"_s, u"fil"_s},
        {u"iw"_s, u"he"_s},   {u"in"_s, u"id"_s},   {u"jw"_s, u"jv"_s},   {u"no"_s, u"nb"_s},
        {u"nob"_s, u"nb"_s},  {u"mo"_s, u"ro"_s},   {u"sh"_s, u"sr"_s},
    };
    return aliases.value(subtag, subtag);
}

VoiceLocale readLocale(const QString &engineLocale)
{
    VoiceLocale v;
    const QStringList parts = engineLocale.toLower().replace(u'_', u'-').split(u'-');
    qsizetype i = 1;
    v.language = parts.first();
    // An extended language subtag names the language itself: "zh-yue" is Cantonese.
    if (i < parts.size() && parts[i].size() == 3 && isLetters(parts[i]))
        v.language = parts[i++];
    v.language = catalogueCode(v.language);
    v.normalised = v.language;
    if (i < parts.size())
        v.normalised += u'-' + parts.mid(i).join(u'-');
    if (i < parts.size() && parts[i].size() == 4 && isLetters(parts[i]))
        v.script = parts[i++];
    if (i < parts.size()
        && ((parts[i].size() == 2 && isLetters(parts[i])) || (parts[i].size() == 3 && isDigits(parts[i]))))
        v.region = parts[i++];
    v.variant = i < parts.size();
    // Chinese of Hong Kong and Macao is Cantonese; Punjabi of Pakistan (or in Arabic script) is
    // the catalogue's Western Punjabi.
    v.speaks = v.language;
    if (v.language == u"zh" && (v.region == u"hk" || v.region == u"mo"))
        v.speaks = u"yue"_s;
    else if (v.language == u"pa" && (v.region == u"pk" || v.script == u"arab"))
        v.speaks = u"pnb"_s;
    return v;
}

std::optional<LanguageScript> fromQtScript(QLocale::Script script)
{
    switch (script) {
    case QLocale::LatinScript: return LanguageScript::latin;
    case QLocale::CyrillicScript: return LanguageScript::cyrillic;
    case QLocale::GreekScript: return LanguageScript::greek;
    case QLocale::ArabicScript: return LanguageScript::arabic;
    case QLocale::HebrewScript: return LanguageScript::hebrew;
    case QLocale::DevanagariScript: return LanguageScript::devanagari;
    case QLocale::BanglaScript: return LanguageScript::bengali;
    case QLocale::GurmukhiScript: return LanguageScript::gurmukhi;
    case QLocale::GujaratiScript: return LanguageScript::gujarati;
    case QLocale::OdiaScript: return LanguageScript::odia;
    case QLocale::TamilScript: return LanguageScript::tamil;
    case QLocale::TeluguScript: return LanguageScript::telugu;
    case QLocale::KannadaScript: return LanguageScript::kannada;
    case QLocale::MalayalamScript: return LanguageScript::malayalam;
    case QLocale::SinhalaScript: return LanguageScript::sinhala;
    case QLocale::ThaiScript: return LanguageScript::thai;
    case QLocale::LaoScript: return LanguageScript::lao;
    case QLocale::MyanmarScript: return LanguageScript::myanmar;
    case QLocale::GeorgianScript: return LanguageScript::georgian;
    case QLocale::ArmenianScript: return LanguageScript::armenian;
    case QLocale::EthiopicScript: return LanguageScript::ethiopic;
    case QLocale::HanScript:
    case QLocale::SimplifiedHanScript:
    case QLocale::TraditionalHanScript: return LanguageScript::han;
    case QLocale::HangulScript:
    case QLocale::KoreanScript: return LanguageScript::hangul;
    case QLocale::JapaneseScript: return LanguageScript::japanese;
    default: return std::nullopt;
    }
}

// The script a voice reads: the one its locale names, else the usual one of its language and
// region; nothing when that is not known.
std::optional<LanguageScript> scriptOf(const VoiceLocale &v)
{
    if (!v.script.isEmpty())
        return fromQtScript(QLocale::codeToScript(QString(v.script.front().toUpper() + v.script.mid(1))));
    const QLocale::Language language = QLocale::codeToLanguage(v.language);
    if (language == QLocale::AnyLanguage || language == QLocale::C)
        return std::nullopt;
    const QLocale::Territory territory = v.region.isEmpty() ? QLocale::AnyTerritory : QLocale::codeToTerritory(v.region);
    const QLocale locale(language, territory);
    if (locale.language() != language)
        return std::nullopt;
    return fromQtScript(locale.script());
}

// Languages whose voices read a language's text when the engine has no voice for it.
QStringList standInLanguages(const QString &languageCode)
{
    if (languageCode == u"pnb")
        return {u"ur"_s}; // Urdu voices read Shahmukhi; Punjabi voices read Gurmukhi only
    return {};
}

} // namespace

QString TtsService::spokenLanguage(const QString &engineLocale)
{
    return readLocale(engineLocale).speaks;
}

QList<TtsVoice> TtsService::rankVoices(const QVariant &rawVoices, const QString &languageCode)
{
    if (rawVoices.typeId() != QMetaType::QVariantList)
        return {};
    const QString tag = localeTagFor(languageCode).toLower();
    const QString primary = tag.section(QLatin1Char('-'), 0, 0);
    const QString region = readLocale(tag).region;
    const std::optional<AppLanguage> language = languageFor(languageCode);
    const QStringList standIns = standInLanguages(languageCode);

    struct Ranked {
        TtsVoice voice;
        int fit;  // 0 the language itself, 1 another language that reads its script, 2 cannot read it
        int tier; // 0 the tag's region, 1 no region, 2 the region with a dialect, 3 a dialect, 4 another region
    };
    struct Reading {
        VoiceLocale locale;
        bool kept = false;
        int fit = 0;
        int tier = 0;
        bool exact = false;
    };
    QHash<QString, Reading> readings; // thousands of voices share a few hundred locales
    QList<Ranked> voices;
    for (const QVariant &entry : rawVoices.toList()) {
        const QVariantMap map = entry.toMap();
        const QString name = map.value(QStringLiteral("name")).toString();
        const QString locale = map.value(QStringLiteral("locale")).toString();
        if (name.isEmpty())
            continue;
        auto it = readings.find(locale);
        if (it == readings.end()) {
            Reading r;
            r.locale = readLocale(locale);
            const VoiceLocale &v = r.locale;
            r.kept = v.normalised == primary || v.normalised.startsWith(primary + QLatin1Char('-'))
                || v.speaks == languageCode || standIns.contains(v.speaks);
            if (r.kept) {
                const std::optional<LanguageScript> script = language ? scriptOf(v) : std::nullopt;
                const bool readsScript = !script || *script == language->script;
                r.fit = !readsScript ? 2 : v.speaks == languageCode || (v.speaks == primary && !language) ? 0 : 1;
                const bool ownLanguage = v.language == primary || v.speaks == languageCode;
                if (v.region.isEmpty())
                    r.tier = v.variant ? 3 : 1;
                else if (v.region == region)
                    r.tier = v.variant ? 2 : 0;
                else
                    r.tier = 4;
                r.exact = ownLanguage && r.tier == 0 && (v.script.isEmpty() || readsScript);
            }
            it = readings.insert(locale, r);
        }
        if (!it->kept)
            continue;
        voices.append(Ranked{TtsVoice{name, locale, it->exact, quality(name)}, it->fit, it->tier});
    }
    // A voice that reads the language comes first; then the better-sounding name; then the voice
    // made for the profile's region, a voice of no region before one of another region.
    std::stable_sort(voices.begin(), voices.end(), [](const Ranked &a, const Ranked &b) {
        if (a.fit != b.fit)
            return a.fit < b.fit;
        if (a.voice.score != b.voice.score)
            return a.voice.score > b.voice.score;
        if (a.tier != b.tier)
            return a.tier < b.tier;
        return a.voice.name < b.voice.name; // by character codes, case-sensitive
    });
    QList<TtsVoice> result;
    result.reserve(voices.size());
    for (const Ranked &r : std::as_const(voices))
        result.append(r.voice);
    return result;
}

double TtsService::platformRate(double speechRate)
{
    return std::clamp(speechRate * 2, 0.1, 2.0);
}

int TtsService::quality(const QString &voiceName)
{
    static const std::pair<const char *, int> ranks[] = {
        {"hedda", -1}, {"espeak", -1}, {"compact", -1}, {"natural", 4}, {"neural", 4},
        {"premium", 3}, {"enhanced", 3}, {"google", 2}, {"online", 1},
    };
    const QString lower = voiceName.toLower();
    for (const auto &[text, score] : ranks) {
        if (lower.contains(QLatin1StringView(text)))
            return score;
    }
    return 0;
}

} // namespace zorvi
