#pragma once

#include <QCoroTask>
#include <QFuture>
#include <QMutex>
#include <QObject>
#include <deque>
#include <functional>
#include <QStringList>
#include <QThread>
#include <QVariant>
#include <memory>

class QTextToSpeech;

namespace zorvi {

// The platform's text-to-speech engine. Commands are requests: they are accepted at once, in
// the order given, and the engine carries them out on its own (speak returns as soon as the
// utterance has started, not when it ends).
class TtsEngine {
public:
    virtual ~TtsEngine() = default;
    // One map per installed voice, with at least "name" and "locale".
    virtual QCoro::Task<QVariant> listVoices() = 0;
    virtual void setLanguage(const QString &localeTag) = 0;
    virtual void setVoice(const QVariantMap &voice) = 0;
    virtual void setRate(double rate) = 0;
    virtual void setPitch(double pitch) = 0;
    virtual void setVolume(double volume) = 0;
    virtual void stop() = 0;
    virtual void speak(const QString &text) = 0;
};

// Qt TextToSpeech (speech-dispatcher on Linux, the system's engine on Windows). The engine lives
// on a thread of its own: connecting to it can take seconds on a cold system, and no command
// ever waits on the UI thread. The installed voices are listed once, starting with the engine;
// with speech-dispatcher on a thread of their own (listing espeak-ng's 13 000 voices takes about
// three seconds), so commands do not queue behind the listing.
class QtTtsEngine final : public TtsEngine {
public:
    QtTtsEngine();
    ~QtTtsEngine() override;

    QCoro::Task<QVariant> listVoices() override;
    void setLanguage(const QString &localeTag) override;
    void setVoice(const QVariantMap &voice) override;
    void setRate(double rate) override;
    void setPitch(double pitch) override;
    void setVolume(double volume) override;
    void stop() override;
    void speak(const QString &text) override;

private:
    void post(std::function<void(QTextToSpeech &)> command);
    void drain(); // on m_thread

    QMutex m_mutex;
    std::deque<std::function<void(QTextToSpeech &)>> m_commands; // guarded by m_mutex
    bool m_connecting = false; // m_thread only
    QString m_engineName;      // the Qt engine plug-in to use; empty for the default
    QThread m_thread;
    QObject *m_worker = nullptr;
    QTextToSpeech *m_speech = nullptr; // created and used on m_thread only
    std::unique_ptr<QThread> m_lister; // lists speech-dispatcher's voices, when that is the engine
    QFuture<QVariant> m_voices;        // the installed voices, listed once
};

// Records every command instead of speaking, for tests and benchmarks.
class RecordingTtsEngine final : public TtsEngine {
public:
    QVariant voices = QVariantList();
    QStringList calls;
    bool failSpeak = false;

    QCoro::Task<QVariant> listVoices() override
    {
        calls << QStringLiteral("listVoices");
        QVariant copy = voices; // g++ 12 moves from a member named in co_return
        co_return copy;
    }
    void setLanguage(const QString &tag) override { calls << QStringLiteral("setLanguage:") + tag; }
    void setVoice(const QVariantMap &voice) override
    {
        calls << QStringLiteral("setVoice:") + voice.value("name").toString() + QLatin1Char('|')
                + voice.value("locale").toString();
    }
    void setRate(double rate) override { calls << QStringLiteral("setRate:") + QString::number(rate); }
    void setPitch(double pitch) override { calls << QStringLiteral("setPitch:") + QString::number(pitch); }
    void setVolume(double volume) override { calls << QStringLiteral("setVolume:") + QString::number(volume); }
    void stop() override { calls << QStringLiteral("stop"); }
    void speak(const QString &text) override
    {
        if (failSpeak)
            throw std::runtime_error("The speech engine failed");
        calls << QStringLiteral("speak:") + text;
    }
};

} // namespace zorvi
