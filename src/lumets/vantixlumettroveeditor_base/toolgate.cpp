#include "toolgate.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace Plugin {
namespace VantixLumetTroveCompanion {

namespace {
constexpr const char* kReleaseOnClose = "vantixReleaseOnClose";
} // namespace

ToolGate::ToolGate(QWidget* editor)
    : QObject(editor)
{ }

ToolGate* ToolGate::find(const QWidget& editor)
{
    return editor.findChild<ToolGate*>(QString(), Qt::FindDirectChildrenOnly);
}

bool ToolGate::isOpen(const QWidget& editor)
{
    const ToolGate* gate = find(editor);
    return !gate || gate->m_open;
}

void ToolGate::close(QWidget& editor)
{
    ToolGate* gate = find(editor);
    if (!gate)
        gate = new ToolGate(&editor);
    gate->m_open = false;
    // A slider pressed on its groove goes on paging while the mouse is down, hidden or not, and a marked
    // widget goes on with its drag or stroke at the next move with the button down, also in the next
    // show: each one is let go as the user would let go of the mouse. A widget that holds nothing
    // ignores the release, which goes no further.
    const auto widgets = editor.findChildren<QWidget*>();
    for (QWidget* widget : widgets)
    {
        if (!qobject_cast<QAbstractSlider*>(widget) && !widget->property(kReleaseOnClose).toBool())
            continue;
        const bool propagates = !widget->testAttribute(Qt::WA_NoMousePropagation);
        widget->setAttribute(Qt::WA_NoMousePropagation);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(widget, &release);
        if (propagates)
            widget->setAttribute(Qt::WA_NoMousePropagation, false);
    }
}

void ToolGate::releaseOnClose(QWidget& widget)
{
    widget.setProperty(kReleaseOnClose, true);
}

void ToolGate::open(QWidget& editor)
{
    if (ToolGate* gate = find(editor))
        gate->m_open = true;
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
