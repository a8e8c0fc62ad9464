#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>
#include <optional>

namespace zorvi {

class Preferences;

// What the shell keeps in the preferences store: the launch count (read by the donation
// footer) and whether the welcome dialog has been closed once. A store that cannot be opened
// counts no launch, hides the footer and shows no welcome, without an error.
class ShellState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Reached through Providers")
    Q_PROPERTY(int launchCount READ launchCount CONSTANT)
    Q_PROPERTY(bool footerShown READ footerShown CONSTANT)

public:
    // Launches without the footer.
    static constexpr int quietLaunches = 10;

    explicit ShellState(Preferences &preferences, QObject *parent = nullptr);

    // launchCountProvider: this process's launch number, counted on the first read (1 on the
    // first launch); 0 when the store cannot be opened.
    int launchCount();
    bool footerShown() { return launchCount() > quietLaunches; }

    // Whether the welcome dialog is still to be shown (false when the store cannot be opened).
    Q_INVOKABLE bool welcomeNeeded() const;
    Q_INVOKABLE void markWelcomeDone();

private:
    Preferences &m_preferences;
    std::optional<int> m_launchCount;
};

} // namespace zorvi
