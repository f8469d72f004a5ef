#pragma once

#include <QObject>

class QWidget;

namespace Plugin {
namespace VantixLumetTroveCompanion {

// Whether an editor reaches its tool: from its creation until its dialog ends, and again from its next
// show. Whatever is still under way when the dialog ends (a held slider's auto-repeat, a timer, a late
// signal, a queued call, a file read or training that finishes late) reaches nothing, because every
// tool call of an editor goes through ToolCall, which asks the gate. It lives as a child of the editor
// and goes with it.
class ToolGate : public QObject
{
    Q_OBJECT

public:
    static bool isOpen(const QWidget& editor);
    // The editor's dialog has ended: tool calls are refused until open(), and the editor's held
    // sliders stop repeating.
    static void close(QWidget& editor);
    static void open(QWidget& editor);

private:
    explicit ToolGate(QWidget* editor);
    static ToolGate* find(const QWidget& editor);

    bool m_open = true;
};

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
