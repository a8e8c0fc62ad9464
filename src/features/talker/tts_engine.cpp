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

#ifdef ZORVI_HAVE_SPEECHD
// Every voice of speech-dispatcher with the language it names for it ("de", "en-US", "cmn").
// Runs on a thread of its own with its own connection. When the engine is started at the same
// moment, the dispatcher may not accept connections yet: try again for a while.
QVariantList speechdVoices()
{
    QVariantList voices;
    SPDConnection *connection = nullptr;
    for (int attempt = 0; attempt < 40 && !connection; ++attempt) {
        connection = spd_open("zorvi-aac", "voices", nullptr, SPD_MODE_SINGLE);
        if (!connection)
            QThread::msleep(250);
    }
    if (!connection)
        return voices;
    QSet<QString> seen;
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
    return voices;
}
#endif

// Every installed voice with the locale it speaks, from Qt's engine (on the engine's thread).
QVariantList qtVoices(QTextToSpeech &speech)
{
    QVariantList voices;
    QSet<QString> seen;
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
#ifdef ZORVI_HAVE_SPEECHD
    if (QTextToSpeech::availableEngines().contains(QStringLiteral("speechd")))
        m_engineName = QStringLiteral("speechd");
#endif
    m_thread.setObjectName(QStringLiteral("zorvi-speech"));
    m_worker = new QObject;
    m_worker->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    m_thread.start();
    post([](QTextToSpeech &) {}); // connects to the engine now, off the UI thread

    // The voice list is wanted by the first press: start listing now, together with the
    // connection. Qt's speech-dispatcher back end gives voices without a locale until a locale is
    // set, so there the list comes from speech-dispatcher itself, which names each voice's
    // language.
    auto promise = std::make_shared<QPromise<QVariant>>();
    m_voices = promise->future();
    promise->start();
#ifdef ZORVI_HAVE_SPEECHD
    if (!m_engineName.isEmpty()) {
        m_lister.reset(QThread::create([promise] {
            promise->addResult(QVariant(speechdVoices()));
            promise->finish();
        }));
        m_lister->setObjectName(QStringLiteral("zorvi-voices"));
        m_lister->start(QThread::LowPriority);
        return;
    }
#endif
    post([promise](QTextToSpeech &speech) {
        promise->addResult(QVariant(qtVoices(speech)));
        promise->finish();
    });
}

QtTtsEngine::~QtTtsEngine()
{
    QMetaObject::invokeMethod(m_worker, [] { QThread::currentThread()->quit(); }, Qt::QueuedConnection);
    m_thread.wait();
    if (m_lister)
        m_lister->wait();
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
        auto *speech = m_engineName.isEmpty() ? new QTextToSpeech(m_worker) : new QTextToSpeech(m_engineName, m_worker);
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
    // Every caller shares the one listing started with the engine.
    QFuture<QVariant> listing = m_voices;
    const QVariant voices = co_await listing;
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
