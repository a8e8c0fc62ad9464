#include "features/talker/tts_engine.h"

#include <QCoroFuture>
#include <QPromise>
#include <QSet>
#include <QTextToSpeech>
#include <QVoice>

#ifdef ZORVI_HAVE_SPEECHD
#include <speech-dispatcher/libspeechd.h>
#endif

namespace zorvi {

namespace {

QVariantMap voiceEntry(const QString &name, const QString &locale)
{
    return {{QStringLiteral("name"), name}, {QStringLiteral("locale"), locale}};
}

// Every installed voice with the locale it speaks. Qt's speech-dispatcher backend gives voices
// without a locale until a locale is set, so on Linux the list comes from speech-dispatcher
// itself, which names each voice's language ("de", "en-us").
QVariantList gatherVoices(QTextToSpeech &speech)
{
    QVariantList voices;
    QSet<QString> seen;
#ifdef ZORVI_HAVE_SPEECHD
    if (speech.engine() == QLatin1StringView("speechd")) {
        if (SPDConnection *connection = spd_open("zorvi-aac", "voices", nullptr, SPD_MODE_SINGLE)) {
            if (SPDVoice **list = spd_list_synthesis_voices(connection)) {
                for (int i = 0; list[i]; ++i) {
                    const QString name = QString::fromUtf8(list[i]->name);
                    if (name.isEmpty() || seen.contains(name))
                        continue;
                    seen.insert(name);
                    voices.append(voiceEntry(name, QString::fromUtf8(list[i]->language)));
                }
                free_spd_voices(list);
            }
            spd_close(connection);
        }
        return voices;
    }
#endif
    for (const QVoice &voice : speech.availableVoices()) {
        if (voice.name().isEmpty() || seen.contains(voice.name()))
            continue;
        seen.insert(voice.name());
        voices.append(voiceEntry(voice.name(), voice.locale().name()));
    }
    return voices;
}

} // namespace

QtTtsEngine::QtTtsEngine()
{
    m_thread.setObjectName(QStringLiteral("zorvi-speech"));
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    post([](QTextToSpeech &) {}); // connects to the engine now, off the UI thread
}

QtTtsEngine::~QtTtsEngine()
{
    QMetaObject::invokeMethod(m_worker, [] { QThread::currentThread()->quit(); }, Qt::QueuedConnection);
    m_thread.wait();
}

void QtTtsEngine::post(std::function<void(QTextToSpeech &)> command)
{
    {
        QMutexLocker lock(&m_mutex);
        m_commands.push_back(std::move(command));
    }
    QMetaObject::invokeMethod(m_worker, [this] { drain(); }, Qt::QueuedConnection);
}

void QtTtsEngine::drain()
{
    // Connecting may run a nested event loop that calls drain again: commands wait in the
    // queue until the engine exists, and run in the order they came.
    if (!m_speech) {
        if (m_connecting)
            return;
        m_connecting = true;
        auto *speech = new QTextToSpeech(m_worker);
        m_speech = speech;
        m_connecting = false;
    }
    for (;;) {
        std::function<void(QTextToSpeech &)> command;
        {
            QMutexLocker lock(&m_mutex);
            if (m_commands.empty())
                return;
            command = std::move(m_commands.front());
            m_commands.pop_front();
        }
        command(*m_speech);
    }
}

QCoro::Task<QVariant> QtTtsEngine::listVoices()
{
    if (m_voices) {
        QVariant cached = *m_voices; // g++ 12 moves from what co_return names
        co_return cached;
    }
    auto promise = std::make_shared<QPromise<QVariant>>();
    auto future = promise->future();
    promise->start();
    post([promise](QTextToSpeech &speech) {
        promise->addResult(QVariant(gatherVoices(speech)));
        promise->finish();
    });
    const QVariant voices = co_await future;
    m_voices = std::make_shared<QVariant>(voices);
    co_return voices;
}

void QtTtsEngine::setLanguage(const QString &localeTag)
{
    post([localeTag](QTextToSpeech &speech) { speech.setLocale(QLocale(localeTag)); });
}

void QtTtsEngine::setVoice(const QVariantMap &wanted)
{
    const QString name = wanted.value(QStringLiteral("name")).toString();
    const QLocale locale(wanted.value(QStringLiteral("locale")).toString());
    post([name, locale](QTextToSpeech &speech) {
        const auto find = [&] {
            for (const QVoice &voice : speech.availableVoices()) {
                if (voice.name() == name) {
                    speech.setVoice(voice);
                    return true;
                }
            }
            return false;
        };
        // The backend offers the voices of its current locale; a voice of a neighbouring locale
        // (en-GB for en-US) is found under its own.
        if (!find()) {
            speech.setLocale(locale);
            find();
        }
    });
}

void QtTtsEngine::setRate(double rate)
{
    // Qt's scale is -1 (slowest) to 1 (fastest) around the normal rate 0; the service's is 0.1
    // to 2.0 around 1.0.
    const double qtRate = rate >= 1.0 ? std::min(1.0, rate - 1.0) : std::max(-1.0, (rate - 1.0) / 0.9);
    post([qtRate](QTextToSpeech &speech) { speech.setRate(qtRate); });
}

void QtTtsEngine::setPitch(double pitch)
{
    // Profiles store 1.0 for the normal pitch (0.5 to 2.0); Qt's scale is -1 to 1 around 0.
    const double qtPitch = std::clamp(pitch - 1.0, -1.0, 1.0);
    post([qtPitch](QTextToSpeech &speech) { speech.setPitch(qtPitch); });
}

void QtTtsEngine::setVolume(double volume)
{
    post([volume](QTextToSpeech &speech) { speech.setVolume(volume); });
}

void QtTtsEngine::stop()
{
    post([](QTextToSpeech &speech) { speech.stop(); });
}

void QtTtsEngine::speak(const QString &text)
{
    post([text](QTextToSpeech &speech) { speech.say(text); });
}

} // namespace zorvi
