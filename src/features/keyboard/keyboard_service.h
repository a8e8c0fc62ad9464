#pragma once

#include "data/db/records.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace zorvi {

class ActiveProfileNotifier;
class AppDatabase;
class AppLocalizations;
class PredictionService;
class TtsService;

// The two words prediction works from: the word being typed (empty at the start of a new word)
// and the word before it (empty when there is none).
struct WordContext {
    QString previous;
    QString current;
    bool operator==(const WordContext &) const = default;
};

// Words are the runs of characters between white space. Inside a word unless the text is empty
// or ends with a space (U+0020); a line break or tab at the end still counts as inside the last
// word. Reads only the end of the text, so a long text costs no more than a short one.
WordContext wordContext(const QString &text);
// The text with the word being typed replaced by `word` and one space; at the start of a new
// word, `word` and one space appended. A text ending in a line break or tab keeps it and gets
// the word after it.
QString withSuggestion(const QString &text, const QString &word);

// The operations of the keyboard screen. The typed text and its suggestions live in the screen;
// this holds none of them.
class KeyboardService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Providers")

public:
    KeyboardService(AppDatabase &db, ActiveProfileNotifier &profile, PredictionService &prediction, TtsService &tts,
                     AppLocalizations &l10n, QObject *parent = nullptr);

    // Loads the prediction model for the active profile (waiting for it while it loads), then
    // emits predictionReady, also when loading failed: the keyboard works without suggestions.
    Q_INVOKABLE void prepare();
    // The suggestions for a text as it stands.
    Q_INVOKABLE QStringList suggestionsFor(const QString &text) const;
    Q_INVOKABLE QString applySuggestion(const QString &text, const QString &word) const
    {
        return withSuggestion(text, word);
    }
    // Speaks the trimmed text with the active profile's settings and, unless it is incognito,
    // learns and logs every word in order; a blank text does nothing.
    Q_INVOKABLE void speakText(const QString &text);
    // "Excuse me!" in the UI language; nothing is logged.
    Q_INVOKABLE void attention();

    QCoro::Task<void> load();
    QCoro::Task<void> speak(Profile profile, QString text);
    QCoro::Task<void> attend(Profile profile);

Q_SIGNALS:
    void predictionReady();
    // A speak operation has run to its end or to its first error.
    void speakFinished();

private:
    AppDatabase &m_db;
    ActiveProfileNotifier &m_profile;
    PredictionService &m_prediction;
    TtsService &m_tts;
    AppLocalizations &m_l10n;
};

} // namespace zorvi
