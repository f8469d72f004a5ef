#pragma once

#include <QCursor>

class QWidget;

// The cursor an overlay shows on its host widget. Restoring puts back what the widget showed
// before the overlay set its cursor, and only while the widget still shows the overlay's cursor:
// a cursor the overlay never set (the view's brush) is left alone.
class OverlayCursor
{
public:
    void set(QWidget* widget, Qt::CursorShape shape);
    void restore(QWidget* widget);
    bool isSet() const { return m_set; }

private:
    bool m_set = false;
    Qt::CursorShape m_shape = Qt::ArrowCursor;
    bool m_hadCursor = false;
    QCursor m_previous;
};
