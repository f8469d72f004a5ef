#include "overlaycursor.h"

#include <QWidget>

void OverlayCursor::set(QWidget* widget, Qt::CursorShape shape)
{
    if (!widget)
        return;
    if (!m_set || widget->cursor().shape() != m_shape)
    {
        // Someone else's cursor is shown: that is the one to give back.
        m_hadCursor = widget->testAttribute(Qt::WA_SetCursor);
        m_previous = widget->cursor();
    }
    m_set = true;
    m_shape = shape;
    widget->setCursor(shape);
}

void OverlayCursor::restore(QWidget* widget)
{
    if (!m_set)
        return;
    m_set = false;
    if (!widget || widget->cursor().shape() != m_shape)
        return; // the widget has changed its cursor since
    if (m_hadCursor)
        widget->setCursor(m_previous);
    else
        widget->unsetCursor();
}
