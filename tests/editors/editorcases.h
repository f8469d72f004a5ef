/*
 * Builds, from a name, a record through which one test body can drive different editors without
 * knowing the tool's class. The concrete class is known only inside the matching branch of
 * editorCase(), which hands it on as a ToolBase pointer, a FaultSwitch pointer and lambdas that
 * look up the editor's widgets or read the tool's settings. The tool, the switches and the
 * settings lambda of a case refer to the same object, so a fault set through the record hits the
 * tool whose settings are read back.
 */
#pragma once

// The six region and threshold editors as cases of the common life cycle: the module that makes
// the editor, its stand-in tool, one user change and how the tool's settings read.

#include "editortestsupport.h"

#include <vantixlumettrove/featureextraction.h>
#include <vantixlumettrove/regionmorphology.h>
#include <vantixlumettrove/regionselection.h>
#include <vantixlumettrove/thresholdabsolute.h>
#include <vantixlumettrove/thresholdauto.h>
#include <vantixlumettrove/thresholdrelative.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QSpinBox>

#include <atomic>
#include <functional>

namespace EditorTest {

using namespace Plugin::VantixLumetTrove;

// Makes apply() and revertTransientSetting() of a tool fail on request.
struct FaultSwitch
{
    // Atomic, so a test may flip a switch while another thread is in the call. A switch stays on
    // until it is cleared: every call made meanwhile fails, not just the next one.
    std::atomic<bool> failApply{false};
    std::atomic<bool> failRevert{false};
};

// The switches are a separate, non-template base so that a case can hold them as a plain
// FaultSwitch pointer, whatever Tool is.
template <class Tool>
class FaultyTool
    : public Tool
    , public FaultSwitch
{
public:
    void apply() override
    {
        // Thrown before Tool::apply() runs, so the tool's own commit does not happen and the
        // pending values stay uncommitted.
        if (failApply)
            throw toolError("The settings cannot be committed.");
        Tool::apply();
    }
    void revertTransientSetting() override
    {
        // Also thrown ahead of the base call, so the pending values are left as they were.
        if (failRevert)
            throw toolError("The settings cannot be reverted.");
        Tool::revertTransientSetting();
    }
};

// Copies of a case share one tool, since the tool pointer and the settings lambda both hold it by
// shared_ptr.
struct EditorCase
{
    // The suffix of the plug-in's create_ and destroy_ exports, as createEditor() takes it; it can
    // differ from the case name.
    std::string module;
    QString editorType;
    std::shared_ptr<ToolBase> tool;
    // Points into the object that tool owns and does not keep it alive by itself.
    FaultSwitch* faults = nullptr;
    // The n-th user change; each differs from the one before.
    std::function<void(QWidget* editor, int n)> change;
    // What the changed widget shows.
    std::function<QString(QWidget* editor)> shown;
    // The tool's pending (false) or committed (true) settings as text.
    std::function<QString(bool committed)> settings;
    // A tool of another class, which the editor must leave alone.
    std::shared_ptr<ToolBase> foreignTool;
};

// The strings are the keys that editorCase() compares with, so a name added here needs a branch
// there, or the test program aborts.
inline QStringList editorCaseNames()
{
    return {"FeatureExtraction", "RegionSelection", "RegionMorphology",
            "ThresholdAbsolute", "ThresholdAuto",   "ThresholdRelative"};
}

// Joins the numbers in the set's own iteration order: a set that yields 1 and then 4 reads "1,4",
// and an empty set gives an empty string.
inline QString featuresText(const FeatureExtraction::FeatureSet& set)
{
    QStringList items;
    for (auto f : set)
        items << QString::number(f);
    return items.join(',');
}

inline EditorCase editorCase(const QString& name)
{
    EditorCase c;
    // The editors' types have a namespace of their own, apart from the one the tools come from.
    const QString ns = QStringLiteral("Plugin::VantixLumetTroveCompanion::");
    if (name == "FeatureExtraction")
    {
        // Kept in its concrete type because the settings lambda needs getters that are called on
        // this class.
        auto tool = std::make_shared<FaultyTool<FeatureExtraction>>();
        c.module = "RegionFeatureExtractionEditor";
        c.editorType = ns + "FeatureExtractionEditor";
        c.tool = tool;
        c.faults = tool.get();
        // Ignores n and toggles, so two changes in a row bring back the first state.
        c.change = [](QWidget* e, int) {
            auto* box = child<QCheckBox>(e, "checkBoxRoundness");
            box->setChecked(!box->isChecked());
        };
        c.shown = [](QWidget* e) { return QString::number(child<QCheckBox>(e, "checkBoxRoundness")->isChecked()); };
        c.settings = [tool](bool committed) {
            return featuresText(committed ? tool->committedFeatures() : tool->pendingFeatures());
        };
        c.foreignTool = std::make_shared<ThresholdAuto>();
    }
    else if (name == "RegionSelection")
    {
        auto tool = std::make_shared<FaultyTool<RegionSelection>>();
        c.module = "RegionSelectionEditor";
        c.editorType = ns + "RegionSelectionEditor";
        c.tool = tool;
        c.faults = tool.get();
        // The value differs only if n does: n = 1 sets 101 and n = 2 sets 102. The spin box clamps
        // to its range, so n has to stay small enough to fit.
        c.change = [](QWidget* e, int n) { child<QDoubleSpinBox>(e, "spinBoxAreaMin")->setValue(100 + n); };
        c.shown = [](QWidget* e) { return QString::number(child<QDoubleSpinBox>(e, "spinBoxAreaMin")->value()); };
        c.settings = [tool](bool committed) {
            const RegionSelectionParams& p = committed ? tool->committedParams() : tool->pendingParams();
            // Fields next to the edited one are included, so a change that disturbs them shows up
            // in the text too.
            return QString("%1 %2 %3 %4").arg(p.areaUnit).arg(p.areaMin).arg(p.areaMax).arg(p.areaIsEnabled);
        };
        c.foreignTool = std::make_shared<RegionMorphology>();
    }
    else if (name == "RegionMorphology")
    {
        auto tool = std::make_shared<FaultyTool<RegionMorphology>>();
        c.module = "RegionMorphologyEditor";
        c.editorType = ns + "RegionMorphologyEditor";
        c.tool = tool;
        c.faults = tool.get();
        // n = 1 sets a width of 9; repeating the same n would change nothing and emit no signal.
        c.change = [](QWidget* e, int n) { child<QSpinBox>(e, "spinBoxWidth")->setValue(8 + n); };
        c.shown = [](QWidget* e) { return QString::number(child<QSpinBox>(e, "spinBoxWidth")->value()); };
        c.settings = [tool](bool committed) {
            const MorphOpParams& p = committed ? tool->committedParams() : tool->pendingParams();
            return QString("%1 %2 %3 %4 %5 %6")
                .arg(p.morphOp)
                .arg(p.maskShape)
                .arg(p.maskRadius)
                .arg(p.maskWidth)
                .arg(p.maskHeight)
                .arg(p.findConnectedComponents);
        };
        c.foreignTool = std::make_shared<RegionSelection>();
    }
    else if (name == "ThresholdAbsolute")
    {
        auto tool = std::make_shared<FaultyTool<ThresholdAbsolute>>();
        c.module = "AbsoluteThresholdingBasicEditor";
        c.editorType = ns + "ThresholdAbsoluteEditor";
        c.tool = tool;
        c.faults = tool.get();
        c.change = [](QWidget* e, int n) { child<QSpinBox>(e, "spinboxMinGray")->setValue(70 + n); };
        c.shown = [](QWidget* e) { return QString::number(child<QSpinBox>(e, "spinboxMinGray")->value()); };
        c.settings = [tool](bool committed) {
            const ThresholdAbsoluteSettings& s = committed ? tool->committedSettings() : tool->pendingSettings();
            return QString("%1 %2").arg(s.minGray).arg(s.maxGray);
        };
        c.foreignTool = std::make_shared<ThresholdRelative>();
    }
    else if (name == "ThresholdAuto")
    {
        auto tool = std::make_shared<FaultyTool<ThresholdAuto>>();
        c.module = "AutoThresholdingBasicEditor";
        c.editorType = ns + "ThresholdAutoEditor";
        c.tool = tool;
        c.faults = tool.get();
        // Swaps index 0 and 1 whatever n is, which relies on one of the first two entries being
        // selected.
        c.change = [](QWidget* e, int) {
            auto* combo = child<QComboBox>(e, "cbPolarity");
            combo->setCurrentIndex(1 - combo->currentIndex());
        };
        // This is the entry's label, whereas settings gives the polarity as a number, so the two
        // texts cannot be compared with each other.
        c.shown = [](QWidget* e) { return child<QComboBox>(e, "cbPolarity")->currentText(); };
        c.settings = [tool](bool committed) {
            return QString::number((committed ? tool->committedSettings() : tool->pendingSettings()).polarity);
        };
        c.foreignTool = std::make_shared<ThresholdAbsolute>();
    }
    else if (name == "ThresholdRelative")
    {
        auto tool = std::make_shared<FaultyTool<ThresholdRelative>>();
        c.module = "RelativeThresholdingBasicEditor";
        c.editorType = ns + "ThresholdRelativeEditor";
        c.tool = tool;
        c.faults = tool.get();
        c.change = [](QWidget* e, int n) { child<QSpinBox>(e, "spinboxThreshold")->setValue(20 + n); };
        c.shown = [](QWidget* e) { return QString::number(child<QSpinBox>(e, "spinboxThreshold")->value()); };
        c.settings = [tool](bool committed) {
            const ThresholdRelativeSettings& s = committed ? tool->committedSettings() : tool->pendingSettings();
            return QString("%1 %2 %3").arg(s.filterSize).arg(s.threshold).arg(s.polarity);
        };
        c.foreignTool = std::make_shared<ThresholdAuto>();
    }
    else
    {
        // qFatal ends the program, so a case with empty functions and a null tool is never
        // returned.
        qFatal("unknown editor case");
    }
    return c;
}

} // namespace EditorTest
