#include "platform/accessible_actions.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QPointer>
#include <QQuickItem>

namespace zorvi {
namespace {

// QObject::receivers is protected; a pointer to it taken through a subclass is not.
struct ReceiverCount : QObject {
    using QObject::receivers;
};

// Lives as a child of the button's `Accessible` attached object and answers its action signals.
class ActionRelay : public QObject {
    Q_OBJECT
public:
    ActionRelay(QObject *attached, QQuickItem *button) : QObject(attached), m_attached(attached), m_button(button) {}

public Q_SLOTS:
    void press() { clickUnlessHandled("2pressAction()"); }
    void toggle() { clickUnlessHandled("2toggleAction()"); }

private:
    void clickUnlessHandled(const char *signal)
    {
        static const auto receivers = &ReceiverCount::receivers;
        // More than this relay listening: the QML handles the action itself.
        if ((m_attached->*receivers)(signal) > 1)
            return;
        if (!m_button || !m_button->isEnabled() || !m_button->isVisible())
            return;
        // Space is the button's own key: press, release, and whatever a click means for it
        // (checking a checkable button, triggering its action, closing a dialog box).
        const QPointer<QQuickItem> button = m_button;
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(button, &down);
        if (!button)
            return;
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QCoreApplication::sendEvent(button, &up);
    }

    QObject *m_attached;
    QPointer<QQuickItem> m_button;
};

void relayActions(QQuickItem *button)
{
    QObject *attached = nullptr;
    for (QObject *child : button->children()) {
        if (child->inherits("QQuickAccessibleAttached")) {
            attached = child;
            break;
        }
    }
    if (!attached || attached->findChild<ActionRelay *>(QString(), Qt::FindDirectChildrenOnly))
        return;
    auto *relay = new ActionRelay(attached, button);
    const QMetaObject *from = attached->metaObject();
    const QMetaObject *to = relay->metaObject();
    const int press = from->indexOfSignal("pressAction()");
    const int toggle = from->indexOfSignal("toggleAction()");
    if (press >= 0)
        QObject::connect(attached, from->method(press), relay, to->method(to->indexOfSlot("press()")));
    if (toggle >= 0)
        QObject::connect(attached, from->method(toggle), relay, to->method(to->indexOfSlot("toggle()")));
}

// Asked for every object that gets an accessibility interface, before Qt Quick's own factory;
// it only connects the relay and leaves creating the interface to Qt Quick.
QAccessibleInterface *relayFactory(const QString &, QObject *object)
{
    if (object && object->inherits("QQuickAbstractButton")) {
        if (auto *button = qobject_cast<QQuickItem *>(object))
            relayActions(button);
    }
    return nullptr;
}

} // namespace

void installAccessibleActions()
{
    QAccessible::installFactory(relayFactory);
}

} // namespace zorvi

#include "accessible_actions.moc"
