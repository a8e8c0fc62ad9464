#pragma once

#include "data/db/records.h"
#include "features/edit/edit_providers.h"
#include "features/talker/board_state.h"
#include "features/talker/tts_service.h"
#include "profile/active_profile.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QQmlParserStatus>
#include <QTimer>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zorvi {

// Switch scanning of the board grid: the rows of the page are offered one after another, then
// the buttons of the chosen row, and the chosen button is pressed as a tap would press it.
// Created with the grid and gone with it; active while the profile scans and edit mode is off.
class ScanState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(zorvi::BoardState *board READ board WRITE setBoard NOTIFY sourcesChanged)
    Q_PROPERTY(zorvi::ActiveProfileNotifier *profile READ profile WRITE setProfile NOTIFY sourcesChanged)
    Q_PROPERTY(zorvi::EditModeState *editMode READ editMode WRITE setEditMode NOTIFY sourcesChanged)
    Q_PROPERTY(zorvi::TtsService *tts READ tts WRITE setTts NOTIFY sourcesChanged)
    // The window the grid is drawn in: a step asks it for a frame at once.
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY sourcesChanged)
    // Each notifies only when its own value changed, so a step re-evaluates only what depends on
    // the row or the button that moved.
    Q_PROPERTY(bool active READ isActive NOTIFY stateChanged)
    Q_PROPERTY(bool scanning READ isScanning NOTIFY stateChanged)
    Q_PROPERTY(bool inRow READ inRow NOTIFY inRowChanged)
    Q_PROPERTY(int scanRow READ scanRow NOTIFY scanRowChanged)
    Q_PROPERTY(int scanCol READ scanCol NOTIFY scanColChanged)

public:
    explicit ScanState(QObject *parent = nullptr);
    ~ScanState() override;

    BoardState *board() const { return m_board; }
    void setBoard(BoardState *board);
    ActiveProfileNotifier *profile() const { return m_profile; }
    void setProfile(ActiveProfileNotifier *profile);
    EditModeState *editMode() const { return m_editMode; }
    void setEditMode(EditModeState *editMode);
    TtsService *tts() const { return m_tts; }
    void setTts(TtsService *tts);
    QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);

    // The profile scans and edit mode is off.
    bool isActive() const;
    // Active with buttons on the page: rows or buttons are offered and drawn.
    bool isScanning() const;
    bool inRow() const { return m_inRow; }
    int scanRow() const { return m_scanRow; }
    int scanCol() const { return m_scanCol; }
    const QTimer &timer() const { return m_timer; }

    // Starts afresh at row 0 (no timer when inactive or without buttons) and announces it.
    Q_INVOKABLE void restartScan();
    // One step forward: the next row, or the next button of the chosen row.
    Q_INVOKABLE void advance();
    // Chooses the row offered, or presses the button offered and goes back to the rows.
    Q_INVOKABLE void select();
    // The cue for what is offered, when the profile asks for cues.
    Q_INVOKABLE void announceCurrent();
    // The keys: Space steps at once and starts the interval afresh; Escape goes back to the rows.
    Q_INVOKABLE void next();
    Q_INVOKABLE void back();

    void classBegin() override { m_complete = false; }
    void componentComplete() override;

Q_SIGNALS:
    void sourcesChanged();
    void stateChanged();
    void inRowChanged();
    void scanRowChanged();
    void scanColChanged();

private:
    void connectSources();
    void onProfileChanged();
    int rows() const;
    // Tells of what changed since the last call, and has the change drawn in a frame now.
    void publish();

    QPointer<BoardState> m_board;
    QPointer<ActiveProfileNotifier> m_profile;
    QPointer<EditModeState> m_editMode;
    QPointer<TtsService> m_tts;
    QPointer<QQuickWindow> m_window;
    std::optional<Profile> m_lastProfile;
    QList<QMetaObject::Connection> m_connections;
    bool m_complete = true; // false while QML is still setting properties
    QTimer m_timer;
    bool m_inRow = false;
    int m_scanRow = 0;
    int m_scanCol = 0;
    // The values last told (active, scanning, in row, row, column).
    struct Told {
        bool active = false;
        bool scanning = false;
        bool inRow = false;
        int row = 0;
        int col = 0;
    } m_told;
};

} // namespace zorvi
