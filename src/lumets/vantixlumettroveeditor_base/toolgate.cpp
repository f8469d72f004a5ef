#include "toolgate.h"

#include <QAbstractSlider>
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

namespace Plugin {
namespace VantixLumetTroveCompanion {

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
    // A slider pressed on its groove goes on paging while the mouse is down, hidden or not: each one
    // is let go as the user would let go of the mouse. A slider that is not pressed ignores the release,
    // which goes no further.
    const auto sliders = editor.findChildren<QAbstractSlider*>();
    for (QAbstractSlider* slider : sliders)
    {
        const bool propagates = !slider->testAttribute(Qt::WA_NoMousePropagation);
        slider->setAttribute(Qt::WA_NoMousePropagation);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(slider, &release);
        if (propagates)
            slider->setAttribute(Qt::WA_NoMousePropagation, false);
    }
}

void ToolGate::open(QWidget& editor)
{
    if (ToolGate* gate = find(editor))
        gate->m_open = true;
}

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
