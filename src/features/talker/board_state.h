#pragma once

#include "data/db/live_query.h"
#include "data/db/records.h"

#include <QCoroTask>
#include <QHash>
#include <QJSValue>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <memory>
#include <optional>

namespace zorvi {

class ActiveProfileNotifier;
class AppDatabase;
class AppLocalizations;
class EditModeState;
class SentenceNotifier;
class TtsService;

// Where the buttons of a page go: the size comes from the buttons alone.
struct BoardLayout {
    // No screen shows more cells than this along one side; a button beyond it (an import can
    // bring one at row 2,147,483,647) is not drawn, like one at a negative position.
    static constexpr int maxSide = 64;

    int rows = 0;
    int columns = 0;
    bool inEditMode = false;
    // The buttons drawn: no negative positions; of two on one cell the later in the list wins.
    QList<BoardButton> cells;
    QHash<QPair<int, int>, BoardButton> byPos;

    // The columns of the buttons in row `row`, ascending, one per button.
    QList<int> occupiedCols(int row) const;
    // Edit mode: the cells (row * columns + col) where no button lies, hidden ones included.
    QList<int> freeCells() const;

    static BoardLayout of(const QList<BoardButton> &buttons, bool inEditMode);
};

// The board on the talker screen: the active profile's board, the page shown, its buttons as a
// live query, and what a press on a button does.
class BoardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Providers")
    Q_PROPERTY(Status status READ status NOTIFY statusChanged)
    Q_PROPERTY(QString errorString READ errorString NOTIFY statusChanged)
    Q_PROPERTY(bool onRootPage READ isOnRootPage NOTIFY pageChanged)
    Q_PROPERTY(QString currentPageId READ currentPageIdOrEmpty NOTIFY pageChanged)
    Q_PROPERTY(QAbstractItemModel *cells READ cellsModel CONSTANT)
    Q_PROPERTY(int rows READ rows NOTIFY layoutChanged)
    Q_PROPERTY(int columns READ columns NOTIFY layoutChanged)
    // Edit mode: the cells that offer an add tile, as row * columns + col; empty otherwise.
    Q_PROPERTY(QList<int> freeCells READ freeCells NOTIFY layoutChanged)

public:
    enum Status { Loading, Ready, Error };
    Q_ENUM(Status)

    BoardState(AppDatabase &db, ActiveProfileNotifier &profile, SentenceNotifier &sentence, TtsService &tts,
               EditModeState &editMode, QObject *parent = nullptr);
    ~BoardState() override;
    // The catalogue that an edit refused for a known reason takes its message from.
    void setLocalizations(AppLocalizations *l10n) { m_l10n = l10n; }

    // activeBoardProvider: the board of the active profile, once loaded.
    const std::optional<Board> &activeBoard() const { return m_board; }
    // currentPageIdProvider: the page shown; nothing means the board's root page.
    const std::optional<QString> &currentPageId() const { return m_pageId; }
    QString currentPageIdOrEmpty() const { return m_pageId.value_or(QString()); }
    void setCurrentPageId(const std::optional<QString> &pageId);
    // currentButtonsProvider: the visible buttons of the page shown, by row and column; in edit
    // mode currentButtonsAllProvider, hidden ones included.
    const QList<BoardButton> &buttons() const { return m_buttons; }
    bool inEditMode() const;

    // Loading until the board and its first buttons are there; Error when either failed. A new
    // page (or edit mode's list) keeps the previous buttons on screen until it arrives.
    Status status() const;
    QString errorString() const;
    bool isOnRootPage() const;
    const BoardLayout &layout() const { return m_layout; }
    int rows() const { return m_layout.rows; }
    int columns() const { return m_layout.columns; }
    QList<int> freeCells() const { return m_layout.freeCells(); }
    QAbstractItemModel *cellsModel() { return &m_cells; }

    // A press on a button outside edit mode: a folder opens its page; a word goes into the
    // sentence, is spoken when the profile speaks each word, is logged unless the profile is
    // incognito, and the board returns to its root page.
    QCoro::Task<void> press(BoardButton button);
    Q_INVOKABLE void pressButton(const QString &buttonId);
    // Presses the button drawn at a cell (switch scanning); nothing when the cell is empty.
    Q_INVOKABLE void pressAt(int row, int col);
    Q_INVOKABLE void goHome();
    // The board area's error state: loads again what failed (the active profile, the board or
    // the page's buttons), e.g. once the database file is free again.
    Q_INVOKABLE void retry();
    // Shows a page (the open-folder control of edit mode).
    Q_INVOKABLE void openPage(const QString &pageId) { setCurrentPageId(pageId); }
    Q_INVOKABLE bool hasButtonAt(int row, int col) const { return m_layout.byPos.contains({row, col}); }

    // Edit mode: a new word or folder in an empty cell of the page shown (a blank label creates
    // nothing; a cell that holds a button, hidden or not, is refused with CellOccupied), hiding
    // and showing, and saving a button's texts, colour and picture.
    QCoro::Task<void> addAt(qint64 row, qint64 col, QString label, bool folder);
    // A write that fails is reported by editFailed; `done`, when given, is called after the
    // write with "" or the failure's text.
    Q_INVOKABLE void addButtonAt(int row, int col, const QString &label, bool folder);
    Q_INVOKABLE void setHidden(const QString &buttonId, bool hidden);
    Q_INVOKABLE void updateButton(const QString &buttonId, const QString &colorKey, const QString &label,
                                  const QString &speakText, const QString &symbolPath,
                                  const QJSValue &done = QJSValue());
Q_SIGNALS:
    void statusChanged();
    void pageChanged();
    void layoutChanged();
    // A press has run to its end (or its first error).
    void pressFinished();
    // An edit could not be written; nothing of it was stored.
    void editFailed(const QString &message);

private:
    QCoro::Task<void> loadBoard();
    QCoro::Task<void> reportEdit(QCoro::Task<void> edit, QJSValue done = QJSValue());
    void watchButtons();
    void onButtons();

    AppDatabase &m_db;
    ActiveProfileNotifier &m_profile;
    SentenceNotifier &m_sentence;
    TtsService &m_tts;
    EditModeState &m_editMode;
    AppLocalizations *m_l10n = nullptr;

    QString m_profileId;
    Status m_boardStatus = Loading;
    QString m_boardError;
    std::optional<Board> m_board;
    std::optional<QString> m_pageId;
    std::unique_ptr<LiveQuery<BoardButton>> m_query;
    QList<BoardButton> m_buttons;
    BoardLayout m_layout;
    RecordListModel<BoardButton> m_cells;
    // The buttons of some page have been shown since the board loaded.
    bool m_shown = false;
    int m_loadGeneration = 0;
};

} // namespace zorvi
