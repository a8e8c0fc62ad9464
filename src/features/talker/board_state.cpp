/*
 * Places a page's buttons on a grid and keeps the talker board in step with the active profile.
 * loadBoard reads the profile's board through the database, and watchButtons replaces the live
 * query for the page shown. onButtons turns each delivery into a BoardLayout and into the cell
 * model. status() combines the board's own state with the query's, and m_loadGeneration drops
 * results of loads that a newer one has overtaken. Presses add words to the sentence, speak and
 * log them, or open folders, while edits go through ButtonEditor and reportEdit turns their
 * exceptions into editFailed and the optional JS callback.
 */
#include "features/talker/board_state.h"

#include "profile/active_profile.h"
#include "data/db/app_database.h"
#include "data/db/companions.h"
#include "features/edit/edit_providers.h"
#include "features/talker/sentence.h"
#include "features/talker/tts_service.h"
#include "l10n/app_localizations.h"

#include <QCoroFuture>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <algorithm>

namespace zorvi {

// This reads cells, which holds one button per cell, so a cell where two buttons were stored
// counts once.
QList<int> BoardLayout::occupiedCols(int row) const
{
    QList<int> cols;
    for (const auto &button : cells) {
        if (button.row == row)
            cols << int(button.col);
    }
    std::sort(cols.begin(), cols.end());
    return cols;
}

// The index is row * columns + col; with 6 columns, the free cell (1,2) is 8.
QList<int> BoardLayout::freeCells() const
{
    QList<int> free;
    if (!inEditMode)
        return free;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < columns; ++col) {
            // byPos also holds hidden buttons in edit mode, because the query lists them there, so
            // their cells are not offered.
            if (!byPos.contains({row, col}))
                free << row * columns + col;
        }
    }
    return free;
}

BoardLayout BoardLayout::of(const QList<BoardButton> &buttons, bool inEditMode)
{
    BoardLayout layout;
    layout.inEditMode = inEditMode;
    QHash<QPair<int, int>, int> order; // cell -> index in `cells`
    for (const auto &button : buttons) {
        // Compared as stored (64 bits): only a position inside the drawable area becomes an int.
        if (button.row < 0 || button.col < 0 || button.row >= maxSide || button.col >= maxSide)
            continue; // never drawn
        const QPair<int, int> cell(int(button.row), int(button.col));
        // The size grows to the farthest button: a lone button at (2,5) gives 3 rows and 6
        // columns.
        layout.rows = std::max(layout.rows, cell.first + 1);
        layout.columns = std::max(layout.columns, cell.second + 1);
        layout.byPos.insert(cell, button);
        // order remembers each cell's slot in cells, so a later duplicate replaces the earlier
        // button in place. byPos's insert overwrites it the same way.
        const auto it = order.constFind(cell);
        if (it != order.constEnd()) {
            layout.cells[*it] = button; // the later one wins
        } else {
            order.insert(cell, layout.cells.size());
            layout.cells << button;
        }
    }
    if (inEditMode) {
        // Even an empty page shows at least a 4 by 6 grid for adding.
        layout.rows = std::max(layout.rows, 4);
        layout.columns = std::max(layout.columns, 6);
        // The count includes skipped and duplicate buttons. For example, 24 buttons on a 4 by 6
        // grid give 5 rows, and the grid never grows past maxSide.
        if (qint64(buttons.size()) >= qint64(layout.rows) * layout.columns && layout.rows < maxSide)
            layout.rows += 1; // always an empty cell to add to
    }
    return layout;
}

BoardState::BoardState(AppDatabase &db, ActiveProfileNotifier &profile, SentenceNotifier &sentence, TtsService &tts,
                       EditModeState &editMode, QObject *parent)
    : QObject(parent)
    , m_db(db)
    , m_profile(profile)
    , m_sentence(sentence)
    , m_tts(tts)
    , m_editMode(editMode)
{
    connect(&m_profile, &ActiveProfileNotifier::changed, this, [this] { loadBoard(); });
    // Toggling edit mode needs a new query, because only edit mode lists hidden buttons.
    connect(&m_editMode, &EditModeState::enabledChanged, this, &BoardState::watchButtons);
    loadBoard();
}

BoardState::~BoardState() = default;

BoardState::Status BoardState::status() const
{
    // The board's own Loading or Error takes precedence over the query's status.
    if (m_boardStatus != Ready)
        return m_boardStatus;
    if (m_query && m_query->status() == LiveQueryBase::Error)
        return Error;
    // A new page keeps the previous one on screen until its buttons arrive.
    return m_shown ? Ready : Loading;
}

QString BoardState::errorString() const
{
    if (m_boardStatus == Error)
        return m_boardError;
    return m_query ? m_query->errorString() : QString();
}

bool BoardState::isOnRootPage() const
{
    // Without a board or a chosen page, the root page counts as shown.
    return !m_board || !m_pageId || *m_pageId == m_board->rootPageId;
}

void BoardState::setCurrentPageId(const std::optional<QString> &pageId)
{
    if (pageId == m_pageId)
        return;
    m_pageId = pageId;
    Q_EMIT pageChanged();
    watchButtons();
}

void BoardState::goHome()
{
    setCurrentPageId(std::nullopt);
}

void BoardState::retry()
{
    // Only the first failing source in this order is retried.
    if (m_profile.status() == ActiveProfileNotifier::Error)
        m_profile.retry(); // its new value reloads the board
    else if (m_boardStatus == Error)
        loadBoard();
    else if (m_query && m_query->status() == LiveQueryBase::Error)
        watchButtons();
}

QCoro::Task<void> BoardState::loadBoard()
{
    // Recomputed whenever the active profile changes; a profile's settings changing keeps the
    // board (and the buttons on screen) as they are.
    QPointer<BoardState> self(this);
    // Each load takes a new number; a result that arrives after a newer load began is dropped at
    // both outcomes below.
    const int generation = ++m_loadGeneration;
    if (!m_profile.hasValue()) {
        m_board.reset();
        m_boardStatus = m_profile.status() == ActiveProfileNotifier::Error ? Error : Loading;
        m_boardError = m_profile.errorString();
        m_query.reset();
        m_shown = false;
        Q_EMIT statusChanged();
        co_return;
    }
    const QString profileId = m_profile.value()->id;
    // A reload for the same profile keeps the page being shown.
    if (profileId != m_profileId) {
        // Another profile: its pages are not this page's; begin at its root page.
        m_profileId = profileId;
        if (m_pageId) {
            m_pageId.reset();
            Q_EMIT pageChanged();
        }
    }
    // A profile with no board row throws, and that message becomes errorString.
    auto job = m_db.run([profileId](SQLite::Database &c) {
        SQLite::Statement q(c, std::string("SELECT ") + Board::columns + " FROM boards WHERE profile_id = ? LIMIT 1");
        q.bind(1, profileId.toStdString());
        if (!q.executeStep())
            throw std::runtime_error("This profile has no board.");
        return Board::fromRow(q);
    });
    try {
        const Board board = co_await job;
        if (!self || generation != m_loadGeneration)
            co_return;
        // When the board is unchanged and a query exists, no new query is made, so the buttons on
        // screen stay as they are.
        const bool same = m_board == board && m_query;
        m_board = board;
        m_boardStatus = Ready;
        m_boardError.clear();
        Q_EMIT pageChanged(); // the root page may be another one
        if (!same)
            watchButtons();
        Q_EMIT statusChanged();
    } catch (const std::exception &e) {
        if (!self || generation != m_loadGeneration)
            co_return;
        m_board.reset();
        m_boardStatus = Error;
        m_boardError = QString::fromUtf8(e.what());
        m_query.reset();
        m_shown = false;
        // Emptying the model removes the failed board's old buttons from the grid.
        m_cells.setRows({});
        Q_EMIT statusChanged();
    }
}

void BoardState::watchButtons()
{
    if (!m_board)
        return;
    const QString pageId = m_pageId.value_or(m_board->rootPageId);
    const bool all = inEditMode(); // edit mode lists hidden buttons too
    // Replacing m_query destroys the old query along with its connection. m_buttons and m_layout
    // keep the old rows until onButtons runs for the new query.
    m_query = std::make_unique<LiveQuery<BoardButton>>(
        &m_db, QSet<QString>{QStringLiteral("board_buttons")}, [pageId, all](SQLite::Database &c) {
            SQLite::Statement q(c, std::string("SELECT ") + BoardButton::columns + " FROM board_buttons WHERE page_id = ?"
                                       + (all ? "" : " AND hidden = 0") + " ORDER BY \"row\", col");
            q.bind(1, pageId.toStdString());
            QList<BoardButton> rows;
            while (q.executeStep())
                rows << BoardButton::fromRow(q);
            return rows;
        });
    connect(m_query.get(), &LiveQueryBase::changed, this, &BoardState::onButtons);
    // While m_shown is true, status stays Ready and shows the previous buttons.
    Q_EMIT statusChanged();
}

void BoardState::onButtons()
{
    if (m_query->status() == LiveQueryBase::Loading)
        return; // the previous rows stay until these arrive
    // On Error, m_shown drops to false and the buttons become whatever rows the query holds.
    m_shown = m_query->status() == LiveQueryBase::Ready;
    m_buttons = m_query->rows();
    m_layout = BoardLayout::of(m_buttons, inEditMode());
    m_cells.setRows(m_layout.cells);
    Q_EMIT layoutChanged();
    Q_EMIT statusChanged();
}

bool BoardState::inEditMode() const
{
    return m_editMode.isEnabled();
}

QCoro::Task<void> BoardState::addAt(qint64 row, qint64 col, QString label, bool folder)
{
    // label is a by-value copy, so trimming it affects only this call.
    label = label.trimmed();
    if (label.isEmpty() || !m_board)
        co_return;
    const QString pageId = m_pageId.value_or(m_board->rootPageId);
    ButtonEditor editor(m_db);
    if (folder)
        co_await editor.createFolderAt(m_board->id, pageId, row, col, label);
    else
        co_await editor.createAt(pageId, row, col, label);
}

void BoardState::addButtonAt(int row, int col, const QString &label, bool folder)
{
    reportEdit(addAt(row, col, label, folder));
}

void BoardState::setHidden(const QString &buttonId, bool hidden)
{
    reportEdit(ButtonEditor(m_db).setHidden(buttonId, hidden));
}

QCoro::Task<void> BoardState::reportEdit(QCoro::Task<void> edit, QJSValue done)
{
    QPointer<BoardState> self(this);
    QString error;
    try {
        // Awaiting the edit here is where its exception surfaces.
        co_await std::move(edit);
    } catch (const CellOccupied &e) {
        // Said in the carer's language.
        error = self && self->m_l10n ? self->m_l10n->cellOccupied() : QString::fromUtf8(e.what());
    } catch (const std::exception &e) {
        error = QString::fromUtf8(e.what());
    }
    if (!self)
        co_return;
    // An empty error means success, and no signal is sent.
    if (!error.isEmpty())
        Q_EMIT self->editFailed(error);
    // The callback always gets a single argument: either "" or the failure text.
    if (done.isCallable())
        done.call({error});
}

void BoardState::updateButton(const QString &buttonId, const QString &colorKey, const QString &label,
                              const QString &speakText, const QString &symbolPath, const QJSValue &done)
{
    reportEdit(ButtonEditor(m_db).update(buttonId, colorKey, label.trimmed(), speakText.trimmed(), symbolPath), done);
}

void BoardState::pressButton(const QString &buttonId)
{
    // Only drawn cells are searched, so a button hidden outside edit mode, or one placed off the
    // grid, cannot be pressed by id.
    for (const auto &button : std::as_const(m_layout.cells)) {
        if (button.id == buttonId) {
            press(button);
            return;
        }
    }
}

void BoardState::pressAt(int row, int col)
{
    const auto it = m_layout.byPos.constFind({row, col});
    if (it != m_layout.byPos.constEnd())
        press(*it);
}

QCoro::Task<void> BoardState::press(BoardButton button)
{
    QPointer<BoardState> self(this);
    // Its destructor runs when the coroutine frame ends, on any co_return or exception, and
    // signals pressFinished if the object still exists.
    struct Finished {
        QPointer<BoardState> state;
        ~Finished()
        {
            if (state)
                Q_EMIT state->pressFinished();
        }
    } finished{self};

    // A folder without a target page does nothing, yet pressFinished is still sent.
    if (button.kind == QLatin1StringView("folder")) {
        if (button.targetPageId)
            setCurrentPageId(button.targetPageId);
        co_return;
    }
    if (!m_profile.hasValue())
        co_return;
    // Copying the profile means the later steps use the settings as they were at the time of the
    // press.
    const Profile profile = *m_profile.value();
    // An empty speakText falls back to the label for speech and the log.
    const QString spoken = button.speakText.isEmpty() ? button.label : button.speakText;
    m_sentence.add(SentenceItem{button.label, spoken, button.symbolPath});

    // A failure of speech or of the log ends the press; the word stays in the sentence.
    co_await m_tts.configure(profile.languageCode, profile.voiceName, profile.pitch, profile.speechRate);
    if (!self)
        co_return;
    if (profile.speakEachWord)
        m_tts.speak(spoken);
    if (!profile.incognito) {
        UsageLogsCompanion log;
        log.profileId = profile.id;
        log.word = spoken;
        // The log record is copied into the job, so it outlives this frame.
        auto insertJob = m_db.run([log](SQLite::Database &c) { insert(c, log); });
        co_await insertJob;
        if (!self)
            co_return;
    }
    // The return to the root page happens only after speech and logging succeed; an exception
    // earlier leaves the page as it is.
    if (m_board && m_pageId && *m_pageId != m_board->rootPageId)
        setCurrentPageId(std::nullopt);
}

} // namespace zorvi
