#pragma once

#include "features/talker/tts_engine.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <coroutine>
#include <deque>
#include <memory>
#include <optional>

namespace zorvi {

// An installed voice that suits a language, with its rank.
struct TtsVoice {
    Q_GADGET
    QML_VALUE_TYPE(ttsVoice)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString locale MEMBER locale CONSTANT)
    Q_PROPERTY(bool exactLocale MEMBER exactLocale CONSTANT)
    Q_PROPERTY(int score MEMBER score CONSTANT)

public:
    QString name;
    QString locale; // as the engine reports it
    bool exactLocale = false;
    int score = 0;

    bool operator==(const TtsVoice &) const = default;
};

// The one way to the speech engine: configures it for a profile, speaks at full volume, plays
// quiet cues, and ranks the installed voices for a language.
class TtsService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Providers")

public:
    explicit TtsService(std::unique_ptr<TtsEngine> engine, QObject *parent = nullptr);

    // Language, voice (empty: the best installed one), pitch and speech rate of a profile.
    QCoro::Task<void> configure(QString languageCode, QString voiceName, double pitch, double speechRate);
    // Speaks at full volume, cutting off what is being spoken; blank texts are ignored.
    Q_INVOKABLE void speak(const QString &text);
    // The same at reduced volume, for auditory cues.
    Q_INVOKABLE void cue(const QString &text);

    QCoro::Task<QList<TtsVoice>> voicesFor(QString languageCode);
    QCoro::Task<std::optional<QString>> bestVoiceName(QString languageCode);
    // The installed voices as the engine lists them. The engine is asked once per process; every
    // caller that comes while the listing runs waits for that one answer, and callers resume in
    // the order they came.
    QCoro::Task<QVariant> rawVoices();
    // Starts listing the installed voices now (at start-up), so the first press finds them.
    void prefetchVoices();
    bool voicesListed() const { return m_voices.has_value(); }

    static double platformRate(double speechRate);
    static int quality(const QString &voiceName);
    // The ranking of voicesFor over a raw voice list.
    static QList<TtsVoice> rankVoices(const QVariant &rawVoices, const QString &languageCode);
    // The catalogue language a voice speaks, from the locale the engine reports for it
    // ("cmn" and "zh-cmn" speak zh, "zh-HK" speaks yue, "pa-PK" speaks pnb); the language
    // subtag when nothing needs mapping.
    static QString spokenLanguage(const QString &engineLocale);

    TtsEngine &engine() { return *m_engine; }

Q_SIGNALS:
    // The voice list has arrived (once per process).
    void voicesChanged();

private:
    struct VoiceListAwaiter {
        TtsService *service;
        bool await_ready() const noexcept { return service->m_voices.has_value(); }
        void await_suspend(std::coroutine_handle<> waiting) { service->m_waiting.push_back(waiting); }
        QVariant await_resume() const { return service->m_voices.value_or(QVariant()); }
    };

    void say(const QString &text, double volume);
    QCoro::Task<void> fetchVoices();

    std::unique_ptr<TtsEngine> m_engine;
    std::optional<QString> m_currentLanguage;
    std::optional<QString> m_currentVoice;
    bool m_listing = false;                      // the engine is listing its voices
    std::optional<QVariant> m_voices;            // the engine's answer, once it came
    std::deque<std::coroutine_handle<>> m_waiting; // callers waiting for it, in arrival order
    QHash<QString, QList<TtsVoice>> m_ranked;    // language code -> ranked voices
};

} // namespace zorvi

Q_DECLARE_METATYPE(zorvi::TtsVoice)
