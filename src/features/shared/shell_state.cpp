/*
 * Reads and writes the launch counter and the welcome flag in the preferences store, and does
 * nothing when the store is not open.
 */
#include "features/shared/shell_state.h"

#include "platform/preferences.h"

#include <algorithm>
#include <limits>

namespace zorvi {

ShellState::ShellState(Preferences &preferences, QObject *parent)
    : QObject(parent)
    , m_preferences(preferences)
{
}

int ShellState::launchCount()
{
    if (!m_launchCount) {
        // Set to 0 before the store check, so a closed store is asked only once and the count is
        // never incremented twice in one process.
        m_launchCount = 0;
        if (m_preferences.isOpen()) {
            const QString key = QString::fromLatin1(Preferences::launchCount);
            const qint64 counted = m_preferences.readInt(key).value_or(0) + 1;
            m_preferences.writeInt(key, counted);
            // A missing count gives 1. A stored value beyond int range is capped, and a negative
            // one becomes 0.
            m_launchCount = int(std::clamp<qint64>(counted, 0, std::numeric_limits<int>::max()));
        }
    }
    return *m_launchCount;
}

bool ShellState::welcomeNeeded() const
{
    if (!m_preferences.isOpen())
        return false;
    return !m_preferences.readBool(QString::fromLatin1(Preferences::onboardingDone)).value_or(false);
}

void ShellState::markWelcomeDone()
{
    if (m_preferences.isOpen())
        m_preferences.writeBool(QString::fromLatin1(Preferences::onboardingDone), true);
}

} // namespace zorvi
