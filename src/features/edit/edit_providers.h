#pragma once

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <stdexcept>

namespace zorvi {

class AppDatabase;
struct BoardButton;
class Preferences;

// Edit mode: one flag for the whole process, off at every start, never stored.
class EditModeState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Providers")
    Q_PROPERTY(bool enabled READ isEnabled WRITE setEnabled NOTIFY enabledChanged)

public:
    using QObject::QObject;
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);

Q_SIGNALS:
    void enabledChanged();

private:
    bool m_enabled = false;
};

// The edit-mode PIN: the text stored under "zorvi_edit_pin", else the build's default PIN. It
// keeps a board from being changed by accident; it guards nothing else.
class PinService : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Providers")

public:
    PinService(Preferences &preferences, QString defaultPin, QObject *parent = nullptr);

    QString currentPin() const;
    // Exactly the current PIN: case-sensitive, nothing trimmed.
    Q_INVOKABLE bool verify(const QString &entered) const;

private:
    Preferences &m_preferences;
    QString m_defaultPin;
};

// An add was refused: a button (visible or hidden) already lies in that cell of the page.
class CellOccupied : public std::runtime_error {
public:
    CellOccupied()
        : std::runtime_error("This cell already has a button.")
    {
    }
};

// The write operations on board buttons. Every edit is written at once; views follow through
// their live queries.
class ButtonEditor {
public:
    explicit ButtonEditor(AppDatabase &db);

    // Writes label, spoken text, symbol and colour key; nothing else.
    QCoro::Task<void> update(QString buttonId, QString colorKey, QString label, QString speakText, QString symbolPath);
    // A word button in an empty cell. Both adds look at the cell in the transaction that
    // inserts, and throw CellOccupied (writing nothing) when any button of the page lies there.
    QCoro::Task<void> createAt(QString pageId, qint64 row, qint64 col, QString label);
    // A new empty page of the board and a folder button opening it, in one transaction;
    // returns the new page's id.
    QCoro::Task<QString> createFolderAt(QString boardId, QString pageId, qint64 row, qint64 col, QString label);
    QCoro::Task<void> setHidden(QString buttonId, bool hidden);

private:
    AppDatabase &m_db;
};

} // namespace zorvi
