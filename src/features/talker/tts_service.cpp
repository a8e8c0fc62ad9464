#include "features/talker/tts_service.h"

#include "core/languages.h"

#include <algorithm>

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

QCoro::Task<QVariant> TtsService::rohStimmen()
{
    co_return co_await m_engine->listVoices();
}

QCoro::Task<QList<TtsVoice>> TtsService::voicesFor(QString languageCode)
{
    const QVariant raw = co_await m_engine->listVoices();
    // The engine hands out the same list until its voices change; ranking thousands of
    // voices on every press would cost more than the press itself.
    const auto *list = raw.typeId() == QMetaType::QVariantList ? static_cast<const QVariantList *>(raw.constData()) : nullptr;
    const auto *cachedList = m_rankedSource.typeId() == QMetaType::QVariantList
        ? static_cast<const QVariantList *>(m_rankedSource.constData())
        : nullptr;
    if (!list || !cachedList || list->constData() != cachedList->constData() || list->size() != cachedList->size()) {
        m_ranked.clear();
        m_rankedSource = raw; // keeps the list (and so its address) alive
    }
    const auto it = m_ranked.constFind(languageCode);
    if (it != m_ranked.constEnd())
        co_return *it;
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

QList<TtsVoice> TtsService::rankVoices(const QVariant &rawVoices, const QString &languageCode)
{
    if (rawVoices.typeId() != QMetaType::QVariantList)
        return {};
    const QString tag = localeTagFor(languageCode).toLower();
    const QString primary = tag.section(QLatin1Char('-'), 0, 0);
    QList<TtsVoice> voices;
    for (const QVariant &entry : rawVoices.toList()) {
        const QVariantMap map = entry.toMap();
        const QString name = map.value(QStringLiteral("name")).toString();
        const QString locale = map.value(QStringLiteral("locale")).toString();
        const QString normalised = locale.toLower().replace(QLatin1Char('_'), QLatin1Char('-'));
        if (name.isEmpty())
            continue;
        if (normalised != primary && !normalised.startsWith(primary + QLatin1Char('-')))
            continue;
        voices.append(TtsVoice{name, locale, normalised == tag, quality(name)});
    }
    std::stable_sort(voices.begin(), voices.end(), [](const TtsVoice &a, const TtsVoice &b) {
        if (a.score != b.score)
            return a.score > b.score;
        if (a.exactLocale != b.exactLocale)
            return a.exactLocale;
        return a.name < b.name; // by character codes, case-sensitive
    });
    return voices;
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
