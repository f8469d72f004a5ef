#pragma once

#include <vantixlumettroveeditor_base/toolcall.h>

#include <QByteArray>
#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QCheckBox;
class QDoubleSpinBox;
class QRadioButton;
class QSpinBox;
class QSlider;

namespace Plugin {
namespace VantixLumetTroveCompanion {
// What the barcode and data code editors share: their push and the widgets that write the fields
// common to their settings records.
namespace CodeReaderWidgets {

// The push of every code-reader editor: its copy of the tool's settings record to the tool (of
// class Tool) under the node lock, a failure reported; nothing while updating, the editor's
// refresh guard, is set. Every handler pushes through here, so a refresh sends nothing back.
template <class Tool, class Record>
void setSettingsInTool(ToolCall::EditorWidgetBase& editor, const ToolCall::FailureReport& report, bool updating,
                       const Record& settings)
{
    if (updating)
        return;
    ToolCall::guardedCall<Tool>(editor, report, "changing the settings",
                                [&settings](Tool& tool) { tool.setSettings(settings); });
}

// The time-out fields of an editor's copy of its tool's settings record, with the record's limits.
struct TimeoutFields
{
    double& secs;
    bool& enabled;
    double minSecs;
    double maxSecs;
    double defaultSecs;
};

// Couples the time-out spin box and slider within the limits in steps of 0.02 seconds and connects
// the spin box to onSeconds. The "No timeout" box enables the pair exactly when it is unchecked,
// writes fields.enabled and calls push; a time-out the user switches on gets what the spin box
// shows where it shows the held seconds bounded (RefreshGuard::valueInForce). Then shows the
// default time-out, switched off. updating: the editor's refresh guard.
void setupTimeoutWidgets(QWidget* editor, QSlider* slider, QDoubleSpinBox* spinBox, QCheckBox* noTimeout,
                         const TimeoutFields& fields, const bool& updating, const std::function<void()>& onSeconds,
                         const std::function<void()>& push);

// The same over the time-out fields and limits of the record class Record.
template <class Record>
void setupTimeoutWidgets(QWidget* editor, QSlider* slider, QDoubleSpinBox* spinBox, QCheckBox* noTimeout,
                         Record& settings, const bool& updating, const std::function<void()>& onSeconds,
                         const std::function<void()>& push)
{
    setupTimeoutWidgets(editor, slider, spinBox, noTimeout,
                        {settings.timeoutSecs, settings.timeoutEnabled, Record::sm_minTimeoutSecs,
                         Record::sm_maxTimeoutSecs, Record::sm_defaultTimeoutSecs},
                        updating, onSeconds, push);
}

// Couples the choice between a number of codes (numberChoice with spinBox) and no limit: the spin
// box is enabled exactly while the number is chosen. The choice writes unlimited and calls push; a
// number the user chooses gets what the spin box shows where it shows the held numCodes bounded.
// updating: the editor's refresh guard.
void setupUnlimitedChoice(QWidget* editor, QRadioButton* numberChoice, QRadioButton* unlimitedChoice, QSpinBox* spinBox,
                          int& numCodes, bool& unlimited, const bool& updating, const std::function<void()>& push);

// The log category of an editor: "vantix.dataprocessing.lumet." and its class name without namespace.
QByteArray logCategoryOf(const QObject* editor);

// Puts name in place of marker in the text of every descendant of root of class W that has it.
template <class W>
void replaceCodeTypePlaceholder(QWidget* root, const QString& marker, const QString& name)
{
    const QList<W*> widgets = root->findChildren<W*>();
    for (W* w : widgets)
    {
        const QString text = w->text();
        if (text.contains(marker))
            w->setText(text.arg(name));
    }
}

} // namespace CodeReaderWidgets
} // namespace VantixLumetTroveCompanion
} // namespace Plugin
