#pragma once

#include <vantixdataprocessinggui/core/editorwidgetbase.h>

#include <QEvent>
#include <QHash>
#include <QLayout>
#include <QMetaObject>
#include <QString>

#include <exception>
#include <memory>
#include <utility>

class QComboBox;
class QDoubleSpinBox;
class QWidget;

namespace Plugin {
namespace VantixLumetTroveCompanion {
namespace ToolCall {
using Vantix::DataProcessingGui::Core::EditorWidgetBase;

// Calls f(tool) once with the node lock of the editor's tool held, for a group of calls that belong
// together. Returns false without calling f when no object of class Tool is attached. The lock is
// released before an exception from f passes on.
template <typename Tool, typename F>
bool withTool(const Vantix::DataProcessingGui::Core::EditorWidgetBase& editor, F&& f)
{
    if (!editor.hasObject())
        return false;
    std::shared_ptr<Tool> tool = Vantix::DataProcessing::Utils::type_cast<Tool>(editor.getObject());
    if (!tool)
        return false;
    Vantix::DataProcessingGui::Core::Detail::NodeLockGuard guard(tool->getLock());
    std::forward<F>(f)(*tool);
    return true;
}

// Logs a failed tool call in the editor's log category and shows a warning box once the event
// loop runs again (never from inside the failing handler).
void reportFailure(QWidget* editor, const QString& title, const char* logCategory, const char* action,
                   const char* message);

// Runs f and turns every exception into a report; used by the editors' slots and event handlers,
// which must not let an exception escape into Qt. Returns true when f returned normally.
template <typename F>
bool guarded(QWidget* editor, const QString& title, const char* logCategory, const char* action, F&& f) noexcept
{
    try
    {
        std::forward<F>(f)();
        return true;
    }
    catch (const std::exception& e)
    {
        reportFailure(editor, title, logCategory, action, e.what());
    }
    catch (...)
    {
        reportFailure(editor, title, logCategory, action, nullptr);
    }
    return false;
}

// Sets a flag for the lifetime of the object and clears it again, also when an exception passes.
class ScopedFlag
{
public:
    explicit ScopedFlag(bool& flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    ~ScopedFlag() { m_flag = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& m_flag;
};

// The widget part of the refresh of an editor that keeps a copy of its tool's settings record:
// fill(record) writes the widgets from the copy as it is with `updating` set, so that no handler
// writes to the tool, and afterwards the copy holds that record again. So a value that a widget
// cannot show (outside its range, more digits, NaN, no item) stays in the copy, the tool keeps it
// until the user changes that field, and a push of another field sends it.
template <class Record, class Fill>
void fillWidgets(bool& updating, Record& copy, Fill&& fill)
{
    struct KeepRead
    {
        Record& copy;
        const Record read;
        ~KeepRead() { copy = read; }
    } keep{copy, copy};
    ScopedFlag flag(updating);
    std::forward<Fill>(fill)(keep.read);
}

// The values a refresh gave to spin boxes of an editor that sends several of them in one push:
// what a box stands for is the value the tool holds, also where the box shows it bounded, rounded
// or coupled to another box, until the box changes outside a refresh.
class KeptValues
{
public:
    // updating: the editor's guard, set while its refresh writes the widgets.
    explicit KeptValues(const bool& updating)
        : m_updating(updating)
    { }
    ~KeptValues();
    KeptValues(const KeptValues&) = delete;
    KeptValues& operator=(const KeptValues&) = delete;

    // Shows value in box and keeps it as what the box stands for.
    void show(QDoubleSpinBox* box, double value);
    // The kept value of box, or what it shows when none is kept.
    double value(const QDoubleSpinBox* box) const;

private:
    struct Kept
    {
        double value;
        // What the box showed when the kept value was last confirmed; the value is kept only while
        // the box still shows it, whichever handler of a change asks first.
        double shown;
    };
    const bool& m_updating;
    QHash<const QDoubleSpinBox*, Kept> m_kept;
    QHash<const QDoubleSpinBox*, QMetaObject::Connection> m_watches;
};

// Every editor's setObject, refresh being the editor's refresh: the layout rests while the object is
// attached and the widgets are filled, and is working again afterwards whatever happens. A refused
// object keeps the previous one and what it shows; a tool that cannot be read leaves the editor
// without object, showing its empty values; in both cases the exception passes on.
template <typename Refresh>
void attachObject(EditorWidgetBase& editor, QLayout* mainLayout,
                  std::shared_ptr<Vantix::DataProcessing::Utils::IObject> object, Refresh&& refresh)
{
    mainLayout->setEnabled(false);
    try
    {
        editor.EditorWidgetBase::setObject(std::move(object));
    }
    catch (...)
    {
        mainLayout->setEnabled(true);
        throw;
    }
    try
    {
        refresh();
    }
    catch (...)
    {
        editor.EditorWidgetBase::resetObject();
        try
        {
            refresh();
        }
        catch (...)
        { }
        mainLayout->setEnabled(true);
        throw;
    }
    mainLayout->setEnabled(true);
}

// Every editor's resetObject: the layout rests until the next object comes, the widgets keep what
// they show.
void detachObject(EditorWidgetBase& editor, QLayout* mainLayout);

// One tool call as a handler makes it: f(tool) under the node lock, a failure reported instead of
// thrown. Returns false when the call failed; true also when no object of class Tool is attached.
template <typename Tool, typename F>
bool guardedCall(EditorWidgetBase& editor, const QString& title, const char* logCategory, const char* action,
                 F&& f) noexcept
{
    return guarded(&editor, title, logCategory, action, [&] { withTool<Tool>(editor, std::forward<F>(f)); });
}

// Commits the tool's pending settings; the first step of every refresh.
template <typename Tool>
void commit(const EditorWidgetBase& editor)
{
    withTool<Tool>(editor, [](Tool& tool) { tool.apply(); });
}

// Every editor's showEvent after the base's: a show by the program refreshes, a window restored by
// the user keeps what is being edited.
template <typename Refresh>
void refreshOnShow(EditorWidgetBase& editor, const QEvent* event, const QString& title, const char* logCategory,
                   Refresh&& refresh)
{
    if (event->spontaneous())
        return;
    guarded(&editor, title, logCategory, "refreshing the editor", std::forward<Refresh>(refresh));
}

// Every editor's hideEvent after the base's: a hide by the program drops the settings not committed
// (Cancel, Esc and closing the window all end here); a window minimised by the user keeps them.
template <typename Tool>
void revertOnHide(EditorWidgetBase& editor, const QEvent* event, const QString& title, const char* logCategory)
{
    if (event->spontaneous())
        return;
    guardedCall<Tool>(editor, title, logCategory, "reverting the settings",
                      [](Tool& tool) { tool.revertTransientSetting(); });
}

// The commit of every editor's onOkClicked; false when it failed and the dialog must stay open.
template <typename Tool>
bool applyOnOk(EditorWidgetBase& editor, const QString& title, const char* logCategory)
{
    return guardedCall<Tool>(editor, title, logCategory, "applying the settings", [](Tool& tool) { tool.apply(); });
}

// Silences the editor's widgets before the editor is torn down, so that a focus change while
// its children are deleted reaches neither the half-destroyed editor nor the tool.
void silenceForDestruction(QWidget* editor);

// Gives the popup container of a combo box, if it has one yet, the popup flags without drop shadow.
void setupComboBoxPopup(QComboBox* comboBox);

// A broken assumption about the tool library's constants: stops the process with the given text.
void checkInvariant(bool holds, const char* where, const char* text);
} // namespace ToolCall
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
