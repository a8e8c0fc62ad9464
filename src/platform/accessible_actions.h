#pragma once

namespace zorvi {

// Makes the press (and toggle) action that screen readers and switch-access tools send through
// the accessibility tree click every Qt Quick Controls button (Button, ToolButton, ItemDelegate,
// CheckBox, AbstractButton, ...) the way Space does. Qt 6.4 lists the action on these buttons
// but does nothing when it is sent. A button whose QML answers `Accessible.onPressAction`
// itself is left to that handler. Call once, before the first window is shown.
void installAccessibleActions();

} // namespace zorvi
