#pragma once

#include "features/talker/tts_engine.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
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
    QCoro::Task<QVariant> rohStimmen();

    static double platformRate(double speechRate);
    static int quality(const QString &voiceName);
    // The ranking of voicesFor over a raw voice list.
    static QList<TtsVoice> rankVoices(const QVariant &rawVoices, const QString &languageCode);

    TtsEngine &engine() { return *m_engine; }

private:
    void say(const QString &text, double volume);

    std::unique_ptr<TtsEngine> m_engine;
    std::optional<QString> m_currentLanguage;
    std::optional<QString> m_currentVoice;
    QVariant m_rankedSource;                   // the raw list m_ranked was made from
    QHash<QString, QList<TtsVoice>> m_ranked; // language code -> ranked voices
};

} // namespace zorvi

Q_DECLARE_METATYPE(zorvi::TtsVoice)
