#pragma once

#include <QDialog>
#include <QList>
#include <QPointer>

class QCloseEvent;
class QEventLoop;

namespace Vantix {
namespace DataProcessingGui {
namespace Core {
class EditorWidgetBase;
} // namespace Core
namespace Qml {

// The modal dialog that hosts one editor. Requests to run it while it runs wait in nested event
// loops until the run has ended.
class EditorWidgetDialog : public QDialog
{
    Q_OBJECT

public:
    EditorWidgetDialog(Core::EditorWidgetBase* editor, QWidget* parent);
    ~EditorWidgetDialog() override;

    // Runs the dialog modally, or waits until its running modal run has ended.
    void execDialog();
    bool isRunning() const { return m_running; }
    Core::EditorWidgetBase* editor() const;

    // Deletes the dialog later. A running dialog is ended first (its waiters are released) and
    // deleted once its modal run has returned.
    void dispose();

    void done(int result) override;
    void setVisible(bool visible) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void releaseWaiters();

    QPointer<Core::EditorWidgetBase> m_editor;
    QList<QEventLoop*> m_eventLoops;
    bool m_running = false;
    bool m_disposed = false;
};

} // namespace Qml
} // namespace DataProcessingGui
} // namespace Vantix
