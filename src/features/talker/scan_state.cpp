#include "features/talker/scan_state.h"

#include "features/edit/edit_providers.h"
#include "features/talker/board_state.h"
#include "features/talker/tts_service.h"
#include "profile/active_profile.h"

#include <QCoreApplication>
#include <utility>

namespace zorvi {

ScanState::ScanState(QObject *parent)
    : QObject(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &ScanState::advance);
}

ScanState::~ScanState() = default;

void ScanState::componentComplete()
{
    m_complete = true;
    connectSources();
}

void ScanState::setBoard(BoardState *board)
{
    if (board == m_board)
        return;
    m_board = board;
    Q_EMIT sourcesChanged();
    connectSources();
}

void ScanState::setProfile(ActiveProfileNotifier *profile)
{
    if (profile == m_profile)
        return;
    m_profile = profile;
    Q_EMIT sourcesChanged();
    connectSources();
}

void ScanState::setEditMode(EditModeState *editMode)
{
    if (editMode == m_editMode)
        return;
    m_editMode = editMode;
    Q_EMIT sourcesChanged();
    connectSources();
}

void ScanState::setTts(TtsService *tts)
{
    m_tts = tts;
    Q_EMIT sourcesChanged();
}

void ScanState::setWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    m_window = window;
    Q_EMIT sourcesChanged();
}

void ScanState::publish()
{
    const Told now{isActive(), isScanning(), m_inRow, m_scanRow, m_scanCol};
    const Told before = std::exchange(m_told, now);
    bool changed = false;
    if (now.active != before.active || now.scanning != before.scanning) {
        Q_EMIT stateChanged();
        changed = true;
    }
    if (now.inRow != before.inRow) {
        Q_EMIT inRowChanged();
        changed = true;
    }
    if (now.row != before.row) {
        Q_EMIT scanRowChanged();
        changed = true;
    }
    if (now.col != before.col) {
        Q_EMIT scanColChanged();
        changed = true;
    }
    // The highlight is drawn in a frame now: a window's own update request waits for the
    // platform's idle time (5 ms where frames are not paced by the display), which is most of a
    // step. The request it has pending still comes and finds nothing left to draw.
    if (changed && m_window && m_window->isExposed())
        QCoreApplication::postEvent(m_window, new QEvent(QEvent::UpdateRequest), Qt::HighEventPriority);
}

void ScanState::connectSources()
{
    // QML sets the sources one by one; the scan starts once all are there.
    if (!m_complete)
        return;
    for (const auto &c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    if (m_board) // a new button list: the page changed, or the live query delivered again
        m_connections << connect(m_board, &BoardState::layoutChanged, this, &ScanState::restartScan);
    if (m_profile)
        m_connections << connect(m_profile, &ActiveProfileNotifier::changed, this, &ScanState::onProfileChanged);
    if (m_editMode)
        m_connections << connect(m_editMode, &EditModeState::enabledChanged, this, &ScanState::restartScan);
    m_lastProfile = m_profile ? m_profile->value() : std::nullopt;
    restartScan();
}

void ScanState::onProfileChanged()
{
    // A re-read that changed nothing leaves the scan where it is.
    if (m_profile->value() == m_lastProfile)
        return;
    m_lastProfile = m_profile->value();
    restartScan();
}

bool ScanState::isActive() const
{
    return m_profile && m_profile->hasValue() && m_profile->value()->scanningEnabled
        && !(m_editMode && m_editMode->isEnabled());
}

bool ScanState::isScanning() const
{
    return isActive() && rows() > 0 && m_board && !m_board->layout().cells.isEmpty();
}

int ScanState::rows() const
{
    return m_board ? m_board->layout().rows : 0;
}

void ScanState::restartScan()
{
    m_timer.stop();
    m_inRow = false;
    m_scanRow = 0;
    m_scanCol = 0;
    if (!isScanning()) {
        publish();
        return;
    }
    m_timer.start(int(std::clamp<qint64>(m_profile->value()->scanIntervalMs, 1, 24 * 3600 * 1000)));
    publish();
    announceCurrent();
}

void ScanState::advance()
{
    if (!isActive() || rows() == 0)
        return;
    if (!m_inRow) {
        m_scanRow = (m_scanRow + 1) % rows();
    } else {
        const QList<int> cols = m_board->layout().occupiedCols(m_scanRow);
        if (cols.isEmpty()) {
            m_inRow = false; // the row's buttons have gone
        } else {
            const qsizetype at = cols.indexOf(m_scanCol);
            m_scanCol = cols.at((at + 1) % cols.size());
        }
    }
    publish();
    announceCurrent();
}

void ScanState::select()
{
    if (!isActive() || rows() == 0)
        return;
    if (m_inRow) {
        const int row = m_scanRow;
        const int col = m_scanCol;
        m_inRow = false;
        publish();
        // The grid's own press: spoken, added and logged as a tap is. A new page restarts the scan.
        m_board->pressAt(row, col);
        return;
    }
    const QList<int> cols = m_board->layout().occupiedCols(m_scanRow);
    if (cols.isEmpty())
        return;
    m_inRow = true;
    m_scanCol = cols.first();
    publish();
    announceCurrent();
}

void ScanState::next()
{
    if (!isActive() || rows() == 0)
        return;
    m_timer.start(); // the full interval again from now
    advance();
}

void ScanState::back()
{
    if (!isActive() || !m_inRow)
        return;
    m_inRow = false;
    publish();
}

void ScanState::announceCurrent()
{
    if (!m_tts || !m_board || !m_profile || !m_profile->hasValue() || !m_profile->value()->auditoryCues)
        return;
    const BoardLayout &layout = m_board->layout();
    int col = m_scanCol;
    if (!m_inRow) {
        const QList<int> cols = layout.occupiedCols(m_scanRow);
        if (cols.isEmpty())
            return;
        col = cols.first();
    }
    const auto it = layout.byPos.constFind({m_scanRow, col});
    if (it != layout.byPos.constEnd())
        m_tts->cue(it->label);
}

} // namespace zorvi
