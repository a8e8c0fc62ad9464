#pragma once

#include "data/db/live_query.h"
#include "data/db/records.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <memory>

namespace zorvi {

class ActiveProfileNotifier;
class AppDatabase;
class TtsService;

// phrasesProvider: the active profile's phrases as a live list, ordered by `sort_order` and,
// for equal values, in the order they were added; it follows the active profile. Adding,
// deleting and speaking a phrase are its operations.
class PhrasesState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Providers")
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY statusChanged)
    Q_PROPERTY(QAbstractItemModel *phrases READ phrasesModel CONSTANT)

public:
    enum Status { Loading, Ready, Error };
    Q_ENUM(Status)

    PhrasesState(AppDatabase &db, ActiveProfileNotifier &profile, TtsService &tts, QObject *parent = nullptr);
    ~PhrasesState() override;

    Status status() const;
    QString errorString() const;
    QAbstractItemModel *phrasesModel() { return &m_model; }
    const QList<Phrase> &phrases() const { return m_model.rows(); }

    // The trimmed text as the last phrase of the active profile (waiting for it while it loads);
    // a blank text adds nothing.
    QCoro::Task<void> add(QString text);
    QCoro::Task<void> remove(QString phraseId);
    // Spoken with the active profile's settings; nothing is logged. Nothing while the profile
    // is not there.
    QCoro::Task<void> speak(QString text);

    // For views: a write that fails is reported by writeFailed.
    Q_INVOKABLE void addPhrase(const QString &text);
    Q_INVOKABLE void deletePhrase(const QString &phraseId);
    Q_INVOKABLE void speakPhrase(const QString &text);

Q_SIGNALS:
    void statusChanged();
    void writeFailed(const QString &message);

private:
    void followProfile();
    QCoro::Task<void> report(QCoro::Task<void> write);

    AppDatabase &m_db;
    ActiveProfileNotifier &m_profile;
    TtsService &m_tts;
    QString m_profileId;
    std::unique_ptr<LiveQuery<Phrase>> m_query;
    RecordListModel<Phrase> m_model;
};

} // namespace zorvi
