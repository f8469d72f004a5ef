/*
 * Sends made-up mouse and wheel events to a widget and records what an overlay is told in answer.
 * Each helper ends in QApplication::sendEvent, which returns after the widget has handled the
 * event, so a test can read the counters of RecordingOverlay straight after the call. Positions
 * are in widget coordinates.
 */
#pragma once

// Small helpers shared by the image editor tests: mouse events with explicit held buttons,
// test images, and an overlay that records how the view drives it.

#include "iimageeditoroverlay.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QRectF>
#include <QTransform>
#include <QWheelEvent>
#include <QWidget>

namespace ViewTest {

inline void mouse(QWidget* widget, QEvent::Type type, const QPoint& pos, Qt::MouseButton button,
                  Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The position on the screen is derived from the widget, so both positions in the event agree.
    QMouseEvent event(type, QPointF(pos), QPointF(widget->mapToGlobal(pos)), button, buttons, modifiers);
    QApplication::sendEvent(widget, &event);
}

inline void press(QWidget* w, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
{
    mouse(w, QEvent::MouseButtonPress, pos, button, button);
}

inline void move(QWidget* w, const QPoint& pos, Qt::MouseButtons buttons = Qt::LeftButton,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // A move names no button as its cause; the held ones are passed apart.
    mouse(w, QEvent::MouseMove, pos, Qt::NoButton, buttons, modifiers);
}

inline void release(QWidget* w, const QPoint& pos, Qt::MouseButton button = Qt::LeftButton)
{
    // After the release no button is held, so the helper suits presses of a single button.
    mouse(w, QEvent::MouseButtonRelease, pos, button, Qt::NoButton);
}

inline void drag(QWidget* w, const QPoint& from, const QPoint& to, Qt::MouseButton button = Qt::LeftButton)
{
    press(w, from, button);
    // A step halfway: from (0, 0) to (10, 4) the widget sees a move at (5, 2) before the last one.
    move(w, (from + to) / 2, button);
    move(w, to, button);
    release(w, to, button);
}

inline void wheel(QWidget* w, const QPoint& pos, const QPoint& angleDelta, Qt::KeyboardModifiers modifiers)
{
    QWheelEvent event(QPointF(pos), QPointF(w->mapToGlobal(pos)), QPoint(), angleDelta, Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

// An image whose pixels all differ from their neighbours, so that misplaced pixels show.
inline QImage patternImage(int width, int height)
{
    // Red changes by 37 from column to column and green by 59 from row to row, modulo 256: pixel
    // (0, 0) is (0, 0, 0) and pixel (1, 0) is (37, 0, 11).
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 37) & 0xff, (y * 59) & 0xff, ((x + y) * 11) & 0xff));
    return image;
}

// Records the calls of the view; hit and hovered inside `area` (widget coordinates).
class RecordingOverlay : public IImageEditorOverlay
{
public:
    explicit RecordingOverlay(const QRectF& area = QRectF())
        : area(area)
    { }
    void paint(QPainter*, const QTransform&) override { ++paints; }
    bool hitTest(const QPointF& pos, const QTransform&) override { return area.contains(pos); }
    bool hover(const QPointF& pos, const QTransform&) override
    {
        ++hovers;
        return area.contains(pos);
    }
    bool isDragging() override { return dragging; }
    void mousePress(const QPoint&, const QTransform&) override
    {
        ++presses;
        // Stays set until mouseRelease, as isDragging reports it to the view.
        dragging = true;
    }
    void mouseMove(const QPoint& pos, const QTransform&, bool shift) override
    {
        ++moves;
        lastMove = pos;
        lastShift = shift;
    }
    void mouseRelease() override
    {
        ++releases;
        dragging = false;
    }
    bool isEnabled() override { return true; }
    // Ignored: the overlay stays enabled.
    void setEnabled(bool) override { }

    QRectF area;
    bool dragging = false;
    int paints = 0, hovers = 0, presses = 0, moves = 0, releases = 0;
    QPoint lastMove;
    bool lastShift = false;
};

} // namespace ViewTest
