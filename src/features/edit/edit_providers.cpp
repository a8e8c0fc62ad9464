/*
 * Backs edit mode. EditModeState holds the on/off flag and signals its changes, and PinService
 * compares an entered PIN with the stored one or a default. ButtonEditor writes button and page
 * changes as AppDatabase jobs that it awaits. Creating in a cell checks the cell and inserts in
 * one transaction, while updates assign only the columns they change.
 */
#include "features/edit/edit_providers.h"

#include "core/ids.h"
#include "data/db/app_database.h"
#include "data/db/companions.h"
#include "platform/preferences.h"

#include <QCoroFuture>
#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>

namespace zorvi {

namespace {
// A new button in a cell, speaking its label; the other columns take their defaults.
BoardButtonsCompanion newButton(const QString &pageId, qint64 row, qint64 col, const QString &label)
{
    BoardButtonsCompanion button;
    button.id = newRowId();
    button.pageId = pageId;
    button.row = row;
    button.col = col;
    button.label = label;
    button.speakText = label;
    return button;
}

// Inside the inserting transaction, so that nothing can take the cell in between.
void requireEmptyCell(SQLite::Database &c, const QString &pageId, qint64 row, qint64 col)
{
    // Any button in the cell counts, hidden ones included, so a hidden button still blocks
    // creation there.
    SQLite::Statement q(c, "SELECT 1 FROM board_buttons WHERE page_id = ? AND \"row\" = ? AND col = ? LIMIT 1");
    q.bind(1, pageId.toStdString());
    q.bind(2, static_cast<int64_t>(row));
    q.bind(3, static_cast<int64_t>(col));
    if (q.executeStep())
        throw CellOccupied();
}
} // namespace

void EditModeState::setEnabled(bool enabled)
{
    // Setting the same value again emits nothing, so listeners see only real changes.
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    Q_EMIT enabledChanged();
}

PinService::PinService(Preferences &preferences, QString defaultPin, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
    , m_defaultPin(std::move(defaultPin))
{
}

QString PinService::currentPin() const
{
    // Only an absent key falls back; a stored empty text is the PIN.
    return m_preferences.readText(QString::fromLatin1(Preferences::editPin)).value_or(m_defaultPin);
}

bool PinService::verify(const QString &entered) const
{
    // The comparison is exact and case-sensitive; an empty entry passes only when the stored PIN
    // is the empty text.
    return entered == currentPin();
}

ButtonEditor::ButtonEditor(AppDatabase &db)
    : m_db(db)
{
}

QCoro::Task<void> ButtonEditor::update(QString buttonId, QString colorKey, QString label, QString speakText,
                                       QString symbolPath)
{
    // Only these four columns are assigned in the companion passed to updateById; id, page and
    // position are left unset.
    BoardButtonsCompanion row;
    row.label = label;
    row.speakText = speakText;
    row.symbolPath = symbolPath;
    row.colorKey = colorKey;
    auto job = m_db.run([buttonId, row](SQLite::Database &c) { updateById(c, buttonId, row); });
    co_await job;
}

QCoro::Task<void> ButtonEditor::createAt(QString pageId, qint64 row, qint64 col, QString label)
{
    BoardButtonsCompanion button = newButton(pageId, row, col, label);
    // A new word button gets an empty symbol path and the colour "noun".
    button.symbolPath = QString();
    button.colorKey = QStringLiteral("noun");
    auto job = m_db.transaction([button, pageId, row, col](SQLite::Database &c) {
        requireEmptyCell(c, pageId, row, col);
        insert(c, button);
    });
    co_await job;
}

QCoro::Task<QString> ButtonEditor::createFolderAt(QString boardId, QString pageId, qint64 row, qint64 col, QString label)
{
    // The id is made before the transaction, so it serves as the page's id and the button's
    // target, and it can be returned after the job.
    const QString newPageId = newRowId();
    PagesCompanion page;
    page.id = newPageId;
    page.boardId = boardId;
    page.name = label;
    BoardButtonsCompanion button = newButton(pageId, row, col, label);
    button.colorKey = QStringLiteral("folder");
    button.kind = QStringLiteral("folder");
    button.targetPageId = std::optional<QString>(newPageId);
    auto job = m_db.transaction([page, button, pageId, row, col](SQLite::Database &c) {
        requireEmptyCell(c, pageId, row, col);
        // The page is inserted before the button that targets it, and an occupied cell throws
        // before either insert runs.
        insert(c, page);
        insert(c, button);
    });
    co_await job;
    co_return newPageId;
}

QCoro::Task<void> ButtonEditor::setHidden(QString buttonId, bool hidden)
{
    BoardButtonsCompanion row;
    // Only the hidden flag is assigned in the companion passed to updateById.
    row.hidden = hidden;
    auto job = m_db.run([buttonId, row](SQLite::Database &c) { updateById(c, buttonId, row); });
    co_await job;
}

} // namespace zorvi
