#pragma once

#include <QObject>

class QWidget;

namespace Plugin {
namespace VantixLumetTroveCompanion {

// Whether an editor reaches its tool: from its creation until its dialog ends, and again from its next
// show. Whatever is still under way when the dialog ends (a held slider's auto-repeat, a drag or brush
// stroke on the image, a timer, a late signal, a queued call, a file read or training that finishes
// late) reaches nothing, because every tool call of an editor goes through ToolCall, which asks the
// gate. It lives as a child of the editor and goes with it.
class ToolGate : public QObject
{
    Q_OBJECT

public:
    static bool isOpen(const QWidget& editor);
    // The editor's dialog has ended: tool calls are refused until open(), and whatever the user still
    // holds in the editor is let go: its sliders stop repeating, the widgets marked with
    // releaseOnClose end their gestures, so that the next show starts with none.
    static void close(QWidget& editor);
    static void open(QWidget& editor);
    // Marks a widget that keeps a gesture from a mouse press to its release (a drag, a stroke): the
    // close() of the editor it belongs to lets go of it with a mouse release, as of a held slider.
    static void releaseOnClose(QWidget& widget);

private:
    explicit ToolGate(QWidget* editor);
    static ToolGate* find(const QWidget& editor);

    bool m_open = true;
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
