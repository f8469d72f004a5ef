// Opening an editor through the host's dialog and leaving it at once, by Cancel, by the close box or
// by Escape, changes no committed setting of its tool, whatever the tool held: values below and above
// a widget's range, with more digits than it shows, NaN, enumeration values without an item, and a
// model taught from the inputs the tool still holds. A value that a widget cannot show stays in the
// tool also when the user changes another setting.

#include "editordialog.h"
#include "editortestsupport.h"
#include "matchingtestsupport.h"
#include "nodelock.h"
#include "scripteddialogs.h"
#include "toolsettings.h"

#include <vantixdataprocessinggui/core/editorfactory.h>

#include <vantixlumettrove/barcodebasic.h>
#include <vantixlumettrove/barcodepro.h>
#include <vantixlumettrove/calibration.h>
#include <vantixlumettrove/colorclassifier.h>
#include <vantixlumettrove/datamatrixcodebasic.h>
#include <vantixlumettrove/datamatrixcodepro.h>
#include <vantixlumettrove/featureextraction.h>
#include <vantixlumettrove/metrology1d.h>
#include <vantixlumettrove/qrcodebasic.h>
#include <vantixlumettrove/qrcodepro.h>
#include <vantixlumettrove/regionmorphology.h>
#include <vantixlumettrove/regionselection.h>
#include <vantixlumettrove/thresholdabsolute.h>
#include <vantixlumettrove/thresholdauto.h>
#include <vantixlumettrove/thresholdrelative.h>

#include <vantixdataprocessingcore/igraphnode.h>
#include <vantixdataprocessingcore/region.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using namespace EditorTest;
using namespace Plugin::VantixLumetTrove;
using Vantix::DataProcessing::Core::GraphNode;
using Vantix::DataProcessing::Utils::TypeInfo;
using Vantix::DataProcessingGui::Core::EditorFactory;

namespace {

// NaN is unequal to itself, so a comparison of doubles would report a change that never happened.
// The settings are compared as text here, where a NaN that stayed a NaN matches.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One starting state of one editor's tool.
struct LeaveCase
{
    // Becomes the name of the data row, for example "ThresholdAuto: light", so it tells in a
    // failure which editor and which state were open.
    QString name;
    // Full name with the namespace. It is resolved by TypeInfo::getByName only when the test runs,
    // so a misspelt name is not found by the compiler.
    QString editorType;
    // A new tool holding the state, committed.
    std::function<std::shared_ptr<ToolBase>()> makeTool;
    // Gives the settings as a list of texts. The comparison goes by position, so a setting must
    // stand at the same index before and after the dialog.
    std::function<QStringList(ToolBase&)> committed;
    // Used by the test that changes one setting: it reads the tool while the dialog is still open,
    // before Cancel.
    std::function<QStringList(ToolBase&)> pending;
    // No training of the tool runs (an editor that trains on opening takes Escape to cancel it).
    std::function<bool(ToolBase&)> idle = [](ToolBase&) { return true; };
};

// The second part of each pair is the preset that brings a new tool into the state. It runs when
// the test makes the tool, not when the table is built, so it must hold copies of what it uses.
template <class Tool>
using StateTable = std::vector<std::pair<const char*, std::function<void(Tool&)>>>;

// One starting state of an editor's tool: `Shown` is the tool's class, `Made` the class made.
template <class Shown, class Made = Shown>
LeaveCase leaveCase(const char* editor, const char* editorType, const char* state,
                    const std::function<void(Shown&)>& preset)
{
    // Splitting `Shown` from `Made` lets one preset and one pair of readers, written for a base
    // class such as BarcodeBase, serve both BarcodeBasic and BarcodePro; the made class only
    // decides which object is created.
    LeaveCase c;
    c.name = QString("%1: %2").arg(editor, state);
    c.editorType = QStringLiteral("Plugin::VantixLumetTroveCompanion::") + editorType;
    // The preset is captured by value because the case outlives this call. Each call makes a new
    // tool, so a test can start several times from the same state without seeing what an earlier
    // run did to it.
    c.makeTool = [preset] {
        auto tool = std::make_shared<Made>();
        // The preset goes through commitUnderLock so that the tool is handed out with its state
        // already committed. A state left pending would make the first reading of the committed
        // settings miss it.
        commitUnderLock(static_cast<Shown&>(*tool), preset);
        return std::static_pointer_cast<ToolBase>(tool);
    };
    // The cast is to a reference, so a tool of another class throws std::bad_cast instead of being
    // read as something it is not.
    c.committed = [](ToolBase& tool) { return committedSettings(dynamic_cast<Shown&>(tool)); };
    c.pending = [](ToolBase& tool) { return pendingSettings(dynamic_cast<Shown&>(tool)); };
    return c;
}

// The calibration editor trains on every change; it is usable once each training has ended.
bool calibrationIdle(ToolBase& tool)
{
    // Idle means that as many trainings have ended as were asked for: with 2 asked for and 1
    // finished the tool is still busy. Before the first request both counts can be equal too, so
    // the caller has to let pending events run before it trusts the answer.
    TrainingControl& control = dynamic_cast<Calibration&>(tool).trainingControl();
    return control.finishedCount() == control.trainDataCount();
}

// `Shown` has to be named in the call, since it cannot be deduced from a braced list of states.
// `Made` defaults to it and is given only where the preset works on a base class.
template <class Shown, class Made = Shown>
void addCases(std::vector<LeaveCase>& cases, const char* editor, const char* editorType,
              const StateTable<Shown>& states)
{
    // Each row becomes a case of its own, with its own tool, so the states of an editor do not
    // build on each other.
    for (const auto& state : states)
        cases.push_back(leaveCase<Shown, Made>(editor, editorType, state.first, state.second));
}

// The states every code reader is opened on: its number of codes and time-out below and above the
// widgets' ranges, with more digits and NaN; each also changed by `also`.
template <class Base, class Record>
StateTable<Base> codeReaderStates(const std::function<void(Record&)>& also)
{
    // `also` is copied into the lambda, and again into the preset, because the presets run long
    // after this function has returned. It is applied last, so it can override the four values set
    // here.
    const auto state = [also](int numCodes, bool unlimited, double secs, bool enabled) {
        return record<Base, Record>([=](Record& s) {
            s.numCodes = numCodes;
            s.numCodesUnlimited = unlimited;
            s.timeoutSecs = secs;
            s.timeoutEnabled = enabled;
            also(s);
        });
    };
    // The change cases below show the bounds these values must miss: the Pro readers end at 20 or
    // 50 codes, so 99 is above both, and the time-out boxes end at 2 s, so 5.0 is above. A bad
    // count is paired with both unlimited on and off, because the count is in force only when
    // unlimited is off. The defaults row is an empty preset and does not run `also`.
    return {{"defaults", [](Base&) {}},
            {"below range, unlimited", state(0, true, 0.001, true)},
            {"below range", state(-1, false, 0.001, false)},
            {"above range, unlimited", state(99, true, 5.0, true)},
            {"above range", state(99, false, 100.0, false)},
            {"more digits", state(2, false, 0.123456, true)},
            {"NaN", state(1, false, kNaN, true)}};
}

template <class Tool>
void addBarcodeCases(std::vector<LeaveCase>& cases, const char* editor, const char* editorType)
{
    // Fixes the template arguments of `record` once, so that a state below has to give only its
    // change to the settings record.
    const auto barcode = record<BarcodeBase, BarcodeSettings>;
    StateTable<BarcodeBase> states = codeReaderStates<BarcodeBase, BarcodeSettings>([](BarcodeSettings&) {});
    // The list mixes a type without an item with Ean8. An editor that rebuilt the list from its
    // widgets would drop the 99 and keep the other, which shows as a change.
    states.push_back({"without item", barcode([](BarcodeSettings& s) {
                          s.group = 9;
                          s.types = {BarcodeType(99), BarcodeType::Ean8};
                      })});
    // An empty list is a state of its own: the editor must not fill in a type just because none is
    // ticked.
    states.push_back({"no type", barcode([](BarcodeSettings& s) { s.types.clear(); })});
    addCases<BarcodeBase, Tool>(cases, editor, editorType, states);
}

template <class Tool>
void addDataCodeCases(std::vector<LeaveCase>& cases, const char* editor, const char* editorType)
{
    const auto dataCode = record<DataCodeBase, DataCodeSettings>;
    // Off the default polarity, so that the Pro editors' polarity box changes with each.
    StateTable<DataCodeBase> states =
        codeReaderStates<DataCodeBase, DataCodeSettings>([](DataCodeSettings& s) { s.polarity = 1; });
    // In the DataMatrixCodePro change case the box cbEnhanced moves the mode from 0 to 1. A mode
    // of 2 is neither of these, so a box with two states cannot give it back; polarity 7 likewise
    // has no item to select.
    states.push_back({"without item", dataCode([](DataCodeSettings& s) {
                          s.recognitionMode = 2;
                          s.polarity = 7;
                      })});
    // Here both values can be shown. The row covers polarity 0, while the rows made through
    // codeReaderStates, apart from the defaults, hold polarity 1.
    states.push_back({"enhanced, dark on light", dataCode([](DataCodeSettings& s) {
                          s.recognitionMode = 1;
                          s.polarity = 0;
                      })});
    addCases<DataCodeBase, Tool>(cases, editor, editorType, states);
}

template <class Tool>
void addMatchingCases(std::vector<LeaveCase>& cases, const char* editor, const char* editorType)
{
    // The arguments come in pairs of minimum and maximum, first vertical and then horizontal. The
    // values are passed on unchecked, so a case can also hand over a minimum above its maximum.
    const auto aniso = [](MatchingBase& t, double vMin, double vMax, double hMin, double hMax) {
        t.setTeachScalingMethod(MatchingSettings::ScalingMethod_Anisotropic);
        t.setTeachScalingVerticalMin(vMin);
        t.setTeachScalingVerticalMax(vMax);
        t.setTeachScalingHorizontalMin(hMin);
        t.setTeachScalingHorizontalMax(hMax);
    };
    // The match count is an int and cannot hold NaN, so the NaN state below passes an ordinary 3
    // with a NaN score and time-out.
    const auto execution = [](MatchingBase& t, int matches, double score, double timeout) {
        t.setMaxNumMatches(matches);
        t.setMinScore(score);
        t.setTimeoutSeconds(timeout);
    };
    // The region encloses the square in the image: it covers columns 6 to 29 and rows 4 to 23, the
    // square columns 10 to 25 and rows 8 to 19, within an image of 40 by 30.
    const auto teachInputs = [](MatchingBase& t) {
        t.setTeachImage(MatchingTest::squareImage(40, 30, QRect(10, 8, 16, 12)));
        t.setTeachRegion(rectRegion(QRect(6, 4, 24, 20)));
    };
    addCases<MatchingBase, Tool>(cases, editor, editorType,
                                 {{"defaults", [](MatchingBase&) {}},
                                  {"below range",
                                   [=](MatchingBase& t) {
                                       // As the change cases show, the scaling boxes of the Pro
                                       // editor begin at 0.1. Both isotropic bounds lie below
                                       // that, so minimum and maximum would both be raised to the
                                       // same 0.1 if the editor wrote back what it shows.
                                       t.setTeachContrast(-5);
                                       t.setTeachScalingIsoMin(0.01);
                                       t.setTeachScalingIsoMax(0.05);
                                       t.setTeachSearchAngleTolerance(-0.1);
                                       execution(t, 0, -0.1, 0.001);
                                   }},
                                  {"above range, no image",
                                   [=](MatchingBase& t) {
                                       // Each number lies beyond its widget's upper end where the
                                       // change cases show one: contrast 300 over 255, the four
                                       // scaling bounds over 5, 1001 matches over 1000 and a
                                       // time-out of 100 over 60. With the minima above 5 as well,
                                       // a written-back pair would collapse to 5 and 5.
                                       t.setTeachContrast(300);
                                       aniso(t, 6.0, 9.0, 5.5, 7.0);
                                       t.setTeachSearchAngleTarget(4.0);
                                       t.setTeachSearchAngleTolerance(4.0);
                                       execution(t, 1001, 1.5, 100.0);
                                   }},
                                  {"more digits",
                                   [=](MatchingBase& t) {
                                       // These scaling bounds lie within 0.1 to 5, so rounding,
                                       // not bounding, is what could alter them.
                                       aniso(t, 0.123456, 1.23456, 0.654321, 2.345678);
                                       t.setTeachSearchAngleTarget(0.123456789);
                                       t.setTeachSearchAngleTolerance(0.3456789);
                                       execution(t, 3, 0.123456, 0.123456);
                                   }},
                                  {"NaN",
                                   [=](MatchingBase& t) {
                                       // One minimum and one maximum are NaN, each beside an
                                       // ordinary partner. This also covers an editor that adjusts
                                       // one bound to the other: a comparison with NaN is false
                                       // whichever way round it is written.
                                       aniso(t, kNaN, 1.5, 0.5, kNaN);
                                       t.setTeachSearchAngleTarget(kNaN);
                                       t.setTeachSearchAngleTolerance(kNaN);
                                       execution(t, 3, kNaN, kNaN);
                                   }},
                                  {"minimum above maximum", [=](MatchingBase& t) { aniso(t, 3.0, 2.0, 4.0, 1.0); }},
                                  {"without item",
                                   [](MatchingBase& t) {
                                       // The change cases show scaling methods 0, 1 and 2, so 3 is
                                       // the first value past them.
                                       t.setTeachScalingMethod(MatchingSettings::ScalingMethod(3));
                                       t.setTeachPolarity(MatchingSettings::Polarity(3));
                                       t.setEdgeColor(MatchingSettings::EdgeColor(4));
                                   }},
                                  {"every choice off its default",
                                   [](MatchingBase& t) {
                                       // The choices themselves can be shown, but they put fields
                                       // out of force that hold values beyond their widgets:
                                       // isotropic bounds 0.01 and 8 without scaling, 0 matches
                                       // while unlimited and 100 s while the time-out is off. Such
                                       // hidden values must survive as well.
                                       t.setTeachContrastIsAuto(true);
                                       t.setTeachScalingMethod(MatchingSettings::ScalingMethod_None);
                                       t.setTeachScalingIsoMin(0.01);
                                       t.setTeachScalingIsoMax(8.0);
                                       t.setTeachPolarity(MatchingSettings::Polarity_UsePolarity);
                                       t.setEdgeColor(MatchingSettings::EdgeColor_Pink);
                                       t.setMaxNumMatches(0);
                                       t.setMaxNumMatchesIsUnlimited(true);
                                       t.setTimeoutSeconds(100.0);
                                       t.setTimeoutIsEnabled(false);
                                   }},
                                  {"taught model with clean inputs", teachMatching},
                                  {"taught model, settings out of range",
                                   [=](MatchingBase& t) {
                                       // The contrast is set before teachMatching, so that it is
                                       // there when the model is taught. The angle and the
                                       // execution settings follow afterwards, so that they stand
                                       // as written here whatever the teaching does to them.
                                       t.setTeachContrast(20);
                                       teachMatching(t);
                                       t.setTeachSearchAngleTarget(0.123456789);
                                       execution(t, 1001, 0.123456, 0.123456);
                                   }},
                                  {"manual reference point",
                                   [](MatchingBase& t) {
                                       // Teaching comes first here too, so that the manual point
                                       // is set on a tool that already has its model. Both
                                       // coordinates are exact in binary (13/4 and 57/8), so their
                                       // texts carry no storage error.
                                       teachMatching(t);
                                       t.setReferencePointManualMode(true);
                                       t.setReferencePointManualRow(3.25);
                                       t.setReferencePointManualColumn(7.125);
                                   }},
                                  {"teach inputs without model", [=](MatchingBase& t) {
                                       // No teaching runs in this preset, so it gives the tool the
                                       // state itself, after the inputs it describes. An editor
                                       // that worked out another state or text on opening would be
                                       // caught, because the teach state is one of the compared
                                       // settings.
                                       teachInputs(t);
                                       t.setTeachState(MatchingSettings::TeachState(
                                           MatchingSettings::TeachState::Id_TeachingNeeded,
                                           "Changes have been made that require teaching.", Severity_Warning));
                                   }}});
}

std::vector<LeaveCase> makeCases()
{
    // The order of the cases fixes their indices, which the data rows carry in place of the cases
    // themselves.
    std::vector<LeaveCase> cases;
    addCases<FeatureExtraction>(cases, "FeatureExtraction", "FeatureExtractionEditor",
                                {{"defaults", [](FeatureExtraction&) {}},
                                 {"every feature",
                                  [](FeatureExtraction& t) {
                                      // Relies on the features being numbered without gaps from 0
                                      // with Rectangularity as the last. A feature added after it
                                      // would not be switched on here until the bound is moved.
                                      for (int f = 0; f <= FeatureExtraction::Rectangularity; ++f)
                                          t.toggleFeature(FeatureExtraction::RegionFeature(f), true);
                                  }},
                                 {"feature without a box", [](FeatureExtraction& t) {
                                      // The feature has no widget that could show or remember it,
                                      // so it survives only if the editor leaves the tool's own
                                      // set alone.
                                      t.toggleFeature(FeatureExtraction::RegionFeature(42), true);
                                  }}});

    addCases<RegionSelection>(
        cases, "RegionSelection", "RegionSelectionEditor",
        {{"defaults", [](RegionSelection&) {}},
         {"below range",
          [](RegionSelection& t) {
              // The area box begins at 0, as the change cases show. Roundness is switched on, so
              // that a bound in force is out of range too and not just one that is disabled.
              t.setAreaMin(-1.0);
              t.setRoundnessIsEnabled(true);
              t.setRoundnessMin(-0.5);
              t.setRectangularityMin(-0.25);
          }},
         {"above range",
          [](RegionSelection& t) {
              // The area boxes end at 1e7, so minimum and maximum are both above. Written back as
              // shown, the two would become equal and the selection would change its meaning.
              t.setAreaMin(2.0e7);
              t.setAreaMax(3.0e7);
              t.setRoundnessMax(1.5);
          }},
         {"more digits",
          [](RegionSelection& t) {
              t.setAreaMin(50.123456);
              t.setRoundnessMin(0.123456);
              t.setRectangularityMax(0.987654);
          }},
         {"NaN",
          [](RegionSelection& t) {
              // One NaN is a minimum and the other a maximum, in two different criteria.
              t.setAreaMin(kNaN);
              t.setRoundnessMax(kNaN);
          }},
         {"area unit without item", [](RegionSelection& t) { t.setAreaUnit(RegionSelectionParams::AreaUnit(7)); }}});

    addCases<RegionMorphology>(cases, "RegionMorphology", "RegionMorphologyEditor",
                               {{"defaults", [](RegionMorphology&) {}},
                                {"below range",
                                 [](RegionMorphology& t) {
                                     // The width and height boxes begin at 1, as the change case
                                     // with a height of 0 shows, so 0 is just below the range and
                                     // -3 clearly below.
                                     t.setMaskRadius(0.1);
                                     t.setMaskWidth(0);
                                     t.setMaskHeight(-3);
                                 }},
                                {"above range",
                                 [](RegionMorphology& t) {
                                     // The boxes end at 50 for the radius and at 101 for the
                                     // width.
                                     t.setMaskRadius(80.0);
                                     t.setMaskWidth(200);
                                     t.setMaskHeight(500);
                                 }},
                                {"more digits",
                                 [](RegionMorphology& t) {
                                     // The circular shape puts the radius in force, so that its
                                     // extra digits are tested on a field the user could edit.
                                     t.setMaskShape(MorphOpParams::MaskShape_Circular);
                                     t.setMaskRadius(5.123456);
                                 }},
                                {"NaN", [](RegionMorphology& t) { t.setMaskRadius(kNaN); }},
                                {"enums without item", [](RegionMorphology& t) {
                                     // The shapes in use are 0 and 1, shown by the change cases as
                                     // circular and rectangular. With 5 neither radio button
                                     // stands for the held value.
                                     t.setMorphOp(MorphOpParams::MorphOp(9));
                                     t.setMaskShape(MorphOpParams::MaskShape(5));
                                 }}});

    // Returns a preset, with both numbers copied into it, because it runs only when a test makes
    // the tool.
    const auto absolute = [](int min, int max) { return [=](ThresholdAbsolute& t) { t.setSettings({min, max}); }; };
    // In the last row each end could be shown on its own (200 and 100), but the pair is reversed.
    // An editor that pushes one end along to keep them in order while it loads them would change
    // the tool without the user.
    addCases<ThresholdAbsolute>(cases, "ThresholdAbsolute", "ThresholdAbsoluteEditor",
                                {{"defaults", [](ThresholdAbsolute&) {}},
                                 {"below range", absolute(-5, -1)},
                                 {"above range", absolute(70000, 80000)},
                                 {"one end out of range", absolute(-20, 70000)},
                                 {"minimum above maximum", absolute(200, 100)}});

    // A combo box without a current item has index -1, and its invalid data reads as the int 0. An
    // editor that wrote that back would turn 2 or -1 into the valid value 0, which is what the
    // last two rows would show.
    addCases<ThresholdAuto>(cases, "ThresholdAuto", "ThresholdAutoEditor",
                            {{"defaults", [](ThresholdAuto&) {}},
                             {"light", [](ThresholdAuto& t) { t.setSettings({0}); }},
                             {"polarity without item", [](ThresholdAuto& t) { t.setSettings({2}); }},
                             {"negative polarity", [](ThresholdAuto& t) { t.setSettings({-1}); }}});

    // Takes filter size, threshold and polarity in the order of the settings record.
    const auto relative = [](int filterSize, int threshold, int polarity) {
        return [=](ThresholdRelative& t) { t.setSettings({filterSize, threshold, polarity}); };
    };
    // Polarity 2 has an item, as the change case that selects it shows, so the second and third
    // rows test the numbers alone. The fourth tests the polarity alone, and the last has all three
    // beyond the widgets at once.
    addCases<ThresholdRelative>(cases, "ThresholdRelative", "ThresholdRelativeEditor",
                                {{"defaults", [](ThresholdRelative&) {}},
                                 {"below range", relative(0, -1, 0)},
                                 {"above range", relative(600, 5000, 2)},
                                 {"polarity without item", relative(15, 12, 4)},
                                 {"out of range, polarity without item", relative(1000, 9999, -2)}});

    addBarcodeCases<BarcodeBasic>(cases, "BarcodeBasic", "BarcodeEditor");
    addBarcodeCases<BarcodePro>(cases, "BarcodePro", "BarcodeEditorPro");
    addDataCodeCases<DataMatrixCodeBasic>(cases, "DataMatrixCodeBasic", "DataMatrixCodeEditor");
    addDataCodeCases<DataMatrixCodePro>(cases, "DataMatrixCodePro", "DataMatrixCodeEditorPro");
    addDataCodeCases<QrCodeBasic>(cases, "QrCodeBasic", "QrCodeEditor");
    addDataCodeCases<QrCodePro>(cases, "QrCodePro", "QrCodeEditorPro");

    // The names follow two schemes: among the code readers the Pro editor carries a suffix, among
    // the matching editors the Basic one does. A new case must use the name of the class itself.
    addMatchingCases<GeometricPatternMatchingBasic>(cases, "PatternMatchingBasic", "PatternMatchingEditorBasic");
    addMatchingCases<GeometricPatternMatchingPro>(cases, "PatternMatchingPro", "PatternMatchingEditor");
    addMatchingCases<TemplateMatchingBasic>(cases, "TemplateMatching", "TemplateMatchingEditorBasic");

    // 3.3333 lies between two steps of the editor's sensitivity, so a value worked back from the
    // displayed step would differ from it.
    const auto rejection = [](double value) { return [value](ColorClassifier& t) { t.setRejectionValue(value); }; };
    addCases<ColorClassifier>(
        cases, "ColorClassifier", "ColorClassifierEditor",
        {{"defaults", [](ColorClassifier&) {}},
         {"rejection below range", rejection(0.01)},
         {"rejection above range", rejection(25.0)},
         {"rejection between sensitivities", rejection(3.3333)},
         {"rejection NaN", rejection(kNaN)},
         {"image without region, inverted",
          [](ColorClassifier& t) {
              // The preset supplies the teach state that goes with an image but no marked pixels.
              // Its text is compared too, so an editor that replaced it with other words on
              // opening would fail.
              t.setTeachImage(MatchingTest::squareImage(40, 30, QRect(10, 8, 16, 12)));
              t.setInverseRegion(true);
              t.setTeachState(ColorClassifier::TeachState(4, "You have loaded an image but haven't marked any pixels.",
                                                          Severity_Information));
          }},
         {"teaching failed",
          [](ColorClassifier& t) {
              // A failed teaching has to stay visible after a visit to the editor; falling back to
              // the state of an untaught tool would show as a change.
              t.setTeachState(ColorClassifier::TeachState(7, "Teaching failed.", Severity_Error));
          }},
         {"taught model with clean inputs", teachColors},
         {"taught model, rejection between sensitivities", [](ColorClassifier& t) {
              // The rejection value is set after teachColors, so that a value the teaching might
              // leave cannot replace it.
              teachColors(t);
              t.setRejectionValue(3.3333);
          }}});

    // Wraps a change of the settings record as a preset: it reads the whole record, changes the
    // copy and writes it back, so the fields a state does not name keep their defaults.
    const auto measure = [](std::function<void(Metrology1DSettings&)> f) {
        return [f](Metrology1D& t) {
            Metrology1DSettings s = t.metrology1DSettings();
            f(s);
            t.setMetrology1DSettings(s);
        };
    };
    addCases<Metrology1D>(cases, "Metrology1D", "Metrology1DEditor",
                          {{"defaults", [](Metrology1D&) {}},
                           {"below range", measure([](Metrology1DSettings& s) {
                                // This state and the next one share out the rectangle: row centre
                                // and first length go below the range here, column centre and
                                // second length above it there.
                                s.rect2().setRowCenter(-5.0);
                                s.rect2().setFullLength1(1.0);
                                s.setSigma(0.1);
                                s.setThreshold(0.1);
                            })},
                           {"above range", measure([](Metrology1DSettings& s) {
                                s.rect2().setColumnCenter(2000.0);
                                s.rect2().setFullLength2(5000.0);
                                s.setSigma(200.0);
                                s.setThreshold(300.0);
                            })},
                           {"more digits", measure([](Metrology1DSettings& s) {
                                // The angle and the two numbers each have more decimals than
                                // needed for a plain entry, so a conversion or a rounded display
                                // that found its way back would alter them.
                                s.rect2().setAngleDeg(12.3456);
                                s.setSigma(1.23456);
                                s.setThreshold(20.123);
                            })},
                           {"NaN", measure([](Metrology1DSettings& s) { s.setSigma(kNaN); })},
                           {"enums without item", measure([](Metrology1DSettings& s) {
                                // Neither number can be selected in the editor, so the tool's own
                                // record is the one place where it can survive.
                                s.setTransition(Metrology1DSettings::Transition(7));
                                s.setSelect(Metrology1DSettings::Select(9));
                            })}});

    addCases<Calibration>(
        cases, "Calibration", "CalibrationEditor",
        {{"defaults", [](Calibration&) {}},
         {"machine calibration from camera",
          [](Calibration& t) {
              // The direction is held as text and not as a number, so the value without an item in
              // the next state is a word, "sideways".
              t.setApplyMachineCalib(true);
              t.setTeachMachineCszDirection("from_camera");
          }},
         {"direction without item", [](Calibration& t) { t.setTeachMachineCszDirection("sideways"); }},
         {"world coordinates with more digits",
          [](Calibration& t) {
              // The first entry tells whether the coordinates count, the second and fourth are the
              // x values of the two points, as the expected changes of the calibration case below
              // show.
              t.setTeachInputWorldCoordinatesMachine({1, 0.0123456789, -0.0234567891, 1.5, 2.5});
          }},
         {"world coordinates NaN", [](Calibration& t) {
              // NaN in both x values, with ordinary numbers beside them, so the fields of one
              // point can be told apart in a failure.
              t.setTeachInputWorldCoordinatesMachine({1, kNaN, 0.01, kNaN, 0.02});
          }}});
    // leaveCase knows nothing of training and leaves the default, which is always idle. The loop
    // goes over references so that the stored cases change, and runs after the last case was
    // added.
    for (LeaveCase& c : cases)
        if (c.editorType.endsWith("CalibrationEditor"))
            c.idle = calibrationIdle;
    return cases;
}

const std::vector<LeaveCase>& leaveCases()
{
    // Built on the first call and kept for the whole run. The data function and the test therefore
    // index the same vector, and a row's index still fits when the test fetches it.
    static const std::vector<LeaveCase> cases = makeCases();
    return cases;
}

// A starting state, a change of one setting by the user, and the settings it changes.
struct ChangeCase
{
    // Only its way of making, reading and awaiting the tool is used here; the test leaves the
    // dialog by Cancel.
    LeaveCase start;
    std::function<void(QWidget* editor)> change;
    // Texts of the form "name old -> name new", in the order in which the settings are listed and
    // not in the order in which the editor sends them.
    QStringList changed;
};

// Carries a class as an ordinary argument, so that a generic lambda can be told which tool to
// make: it gets an empty object and takes the class back from its type.
template <class T>
struct Type
{
    using type = T;
};

void click(QWidget* editor, const char* button)
{
    // click() sends the same signals as a mouse click, and on a check box it toggles the state, so
    // the result depends on the starting state. On a disabled button it does nothing, which is why
    // a case must start with the button usable.
    child<QAbstractButton>(editor, button)->click();
}

// Picks the item whose data is value, as the user would.
void choose(QWidget* editor, const char* comboBox, int value)
{
    // A value without an item gives index -1, which clears the selection. Choosing the item that
    // is already current sends no signal, so the starting state must hold a different value.
    auto* combo = child<QComboBox>(editor, comboBox);
    combo->setCurrentIndex(combo->findData(value));
}

// The user puts a field in force (a radio button, a check box, a combo item that enables it): the tool
// gets what the field's widget shows where the widget shows the tool's value bounded, and keeps its
// value where the widget shows it only rounded.
void addPutInForceCases(std::vector<ChangeCase>& cases)
{
    // The box ends at 2 s, so the held 5000 is shown as 2 and this is what comes into force when
    // the user unticks "no time-out". The number stands before the flag, as in the list of
    // settings.
    const QStringList timeoutOn = {"timeoutSecs 5000 -> timeoutSecs 2", "timeoutEnabled false -> timeoutEnabled true"};
    const auto noTimeout = [](QWidget* e) { click(e, "cbNoTimeout"); };
    const auto setNumber = [](QWidget* e) { click(e, "rbNumCodesSet"); };
    // The inner lambda takes its record as auto&, because the barcode and the data code settings
    // are different types that share these two fields.
    const auto timeoutOff = [](double secs) {
        return [secs](auto& s) {
            s.timeoutSecs = secs;
            s.timeoutEnabled = false;
        };
    };
    // Keeps a count the widget cannot show behind the unlimited flag, so that it comes into force
    // only through the user's click.
    const auto unlimitedCodes = [](int numCodes) {
        return [numCodes](auto& s) {
            s.numCodes = numCodes;
            s.numCodesUnlimited = true;
        };
    };
    const auto barcode = [](auto f) { return record<BarcodeBase, BarcodeSettings>(f); };
    const auto dataCode = [](auto f) { return record<DataCodeBase, DataCodeSettings>(f); };
    // The flag's part is the same for the three readers tested with it; the count's part differs
    // with the range of each editor and is put in front of it.
    const QStringList numberSet = {"numCodesUnlimited true -> numCodesUnlimited false"};

    cases.push_back({leaveCase<BarcodeBase, BarcodeBasic>("BarcodeBasic", "BarcodeEditor", "time-out 5000 s, off",
                                                          barcode(timeoutOff(5000.0))),
                     noTimeout, timeoutOn});
    cases.push_back({leaveCase<BarcodeBase, BarcodePro>("BarcodePro", "BarcodeEditorPro", "time-out 5000 s, off",
                                                        barcode(timeoutOff(5000.0))),
                     noTimeout, timeoutOn});
    // 33 is above the 20 codes this editor allows, so the user sees 20 while choosing a set
    // number, and the tool must get that 20 and not keep the 33.
    cases.push_back({leaveCase<BarcodeBase, BarcodePro>("BarcodePro", "BarcodeEditorPro", "33 codes, unlimited",
                                                        barcode(unlimitedCodes(33))),
                     setNumber, QStringList{"numCodes 33 -> numCodes 20"} + numberSet});
    cases.push_back({leaveCase<DataCodeBase, DataMatrixCodeBasic>("DataMatrixCodeBasic", "DataMatrixCodeEditor",
                                                                  "time-out 5000 s, off", dataCode(timeoutOff(5000.0))),
                     noTimeout, timeoutOn});
    cases.push_back({leaveCase<DataCodeBase, DataMatrixCodePro>("DataMatrixCodePro", "DataMatrixCodeEditorPro",
                                                                "time-out 5000 s, off", dataCode(timeoutOff(5000.0))),
                     noTimeout, timeoutOn});
    // The same at the lower end: 0 is shown as 1, so 1 is what the user puts in force.
    cases.push_back({leaveCase<DataCodeBase, DataMatrixCodePro>("DataMatrixCodePro", "DataMatrixCodeEditorPro",
                                                                "0 codes, unlimited", dataCode(unlimitedCodes(0))),
                     setNumber, QStringList{"numCodes 0 -> numCodes 1"} + numberSet});
    cases.push_back({leaveCase<DataCodeBase, QrCodeBasic>("QrCodeBasic", "QrCodeEditor", "time-out 5000 s, off",
                                                          dataCode(timeoutOff(5000.0))),
                     noTimeout, timeoutOn});
    cases.push_back({leaveCase<DataCodeBase, QrCodePro>("QrCodePro", "QrCodeEditorPro", "time-out 5000 s, off",
                                                        dataCode(timeoutOff(5000.0))),
                     noTimeout, timeoutOn});
    cases.push_back({leaveCase<DataCodeBase, QrCodePro>("QrCodePro", "QrCodeEditorPro", "99 codes, unlimited",
                                                        dataCode(unlimitedCodes(99))),
                     setNumber, QStringList{"numCodes 99 -> numCodes 50"} + numberSet});
    // Shown only rounded: the tool keeps its value.
    cases.push_back({leaveCase<DataCodeBase, QrCodeBasic>("QrCodeBasic", "QrCodeEditor", "time-out 0.123456 s, off",
                                                          dataCode(timeoutOff(0.123456))),
                     noTimeout, QStringList{"timeoutEnabled false -> timeoutEnabled true"}});

    // The matching editors' execution settings, usable once a model is taught.
    const auto taughtWith = [](std::function<void(MatchingBase&)> f) {
        // The model is taught first and the change applied afterwards, so that the values under
        // test are what the tool holds when the editor opens. `f` is copied because the preset
        // runs later.
        return [f](MatchingBase& t) {
            teachMatching(t);
            f(t);
        };
    };
    const auto matchesUnlimited = taughtWith([](MatchingBase& t) {
        // 1001 is one above the box's maximum of 1000, the smallest step that makes shown and held
        // values differ.
        t.setMaxNumMatches(1001);
        t.setMaxNumMatchesIsUnlimited(true);
    });
    const auto longTimeoutOff = taughtWith([](MatchingBase& t) {
        t.setTimeoutSeconds(100.0);
        t.setTimeoutIsEnabled(false);
    });
    // Adds two cases for each matching editor. Of `made` only the type is used; `cases` is
    // captured by reference, which holds because the lambda is called within this function only.
    const auto matching = [&](auto made, const char* editor, const char* editorType) {
        using Made = typename decltype(made)::type;
        cases.push_back({leaveCase<MatchingBase, Made>(editor, editorType, "1001 matches, unlimited", matchesUnlimited),
                         [](QWidget* e) { click(e, "checkBoxMaxNumMatchesIsUnlimited"); },
                         {"maxNumMatches 1001 -> maxNumMatches 1000", "unlimited true -> unlimited false"}});
        cases.push_back({leaveCase<MatchingBase, Made>(editor, editorType, "time-out 100 s, off", longTimeoutOff),
                         [](QWidget* e) { click(e, "checkBoxNoTimeout"); },
                         {"timeout 100 -> timeout 60", "timeoutEnabled false -> timeoutEnabled true"}});
    };
    matching(Type<GeometricPatternMatchingBasic>(), "PatternMatchingBasic", "PatternMatchingEditorBasic");
    matching(Type<GeometricPatternMatchingPro>(), "PatternMatchingPro", "PatternMatchingEditor");
    matching(Type<TemplateMatchingBasic>(), "TemplateMatching", "TemplateMatchingEditorBasic");
    // The model settings, usable with a teach image: a contrast of its own (where the editor has one) and the
    // scaling bounds of a scaling method.
    const auto autoContrast = [](MatchingBase& t) {
        // The image makes the contrast usable without a model. The 300 is hidden while the
        // contrast is automatic; unticking the box puts the shown 255 in force.
        t.setTeachImage(MatchingTest::squareImage(40, 30, QRect(10, 8, 16, 12)));
        t.setTeachContrast(300);
        t.setTeachContrastIsAuto(true);
    };
    // A change of a model setting re-evaluates the teach state: an image without marks.
    const QString withoutMarks = "teachState 1 2 'No model has been taught yet.' -> teachState 4 2 'You have added an "
                                 "image but haven't marked any pixels.'";
    // One click leads to three changes: the bounded number, the flag, and the teach state that is
    // worked out again because a model setting has changed.
    const QStringList contrastOwn = {"contrast 300 -> contrast 255", "contrastIsAuto true -> contrastIsAuto false",
                                     withoutMarks};
    const auto ownContrast = [](QWidget* e) { click(e, "checkBoxContrastAuto"); };
    cases.push_back({leaveCase<MatchingBase, GeometricPatternMatchingBasic>(
                         "PatternMatchingBasic", "PatternMatchingEditorBasic", "contrast 300, automatic", autoContrast),
                     ownContrast, contrastOwn});
    cases.push_back({leaveCase<MatchingBase, GeometricPatternMatchingPro>("PatternMatchingPro", "PatternMatchingEditor",
                                                                          "contrast 300, automatic", autoContrast),
                     ownContrast, contrastOwn});
    // Numbers are written with 17 significant digits, enough to tell any two doubles apart. That
    // is why 0.1 is expected as 0.10000000000000001; shorter texts could hide a small difference.
    cases.push_back({leaveCase<MatchingBase, GeometricPatternMatchingPro>(
                         "PatternMatchingPro", "PatternMatchingEditor", "isotropic bounds beyond the boxes, no scaling",
                         [](MatchingBase& t) {
                             t.setTeachImage(MatchingTest::squareImage(40, 30, QRect(10, 8, 16, 12)));
                             t.setTeachScalingMethod(MatchingSettings::ScalingMethod_None);
                             t.setTeachScalingIsoMin(0.01);
                             t.setTeachScalingIsoMax(8.0);
                         }),
                     [](QWidget* e) { choose(e, "cbScalingMethod", MatchingSettings::ScalingMethod_Isotropic); },
                     {"scalingMethod 0 -> scalingMethod 1", "isoMin 0.01 -> isoMin 0.10000000000000001",
                      "isoMax 8 -> isoMax 5", withoutMarks}});
    // Anisotropic bounds from the four boxes, each showing its isotropic bound: the minima beyond the boxes
    // in one row, the maxima in the other, the other two shown only rounded.
    const auto isotropicBounds = [](MatchingSettings::ScalingMethod method, double min, double max) {
        // The anisotropic bounds are left at their defaults of 0.9 and 1.1, so that the expected
        // lists show them being replaced by the isotropic ones.
        return [=](MatchingBase& t) {
            t.setTeachImage(MatchingTest::squareImage(40, 30, QRect(10, 8, 16, 12)));
            t.setTeachScalingMethod(method);
            t.setTeachScalingIsoMin(min);
            t.setTeachScalingIsoMax(max);
        };
    };
    const auto anisotropic = [](QWidget* e) {
        choose(e, "cbScalingMethod", MatchingSettings::ScalingMethod_Anisotropic);
    };
    // The isotropic minimum 0.01 is shown bounded as 0.1, and both anisotropic minima become that.
    // The maximum 2.345678 is shown only rounded, so both maxima take it with its full digits. The
    // isotropic bounds do not appear in the list, so the tool must keep its 0.01.
    cases.push_back(
        {leaveCase<MatchingBase, GeometricPatternMatchingPro>(
             "PatternMatchingPro", "PatternMatchingEditor", "isotropic minimum below the boxes, isotropic",
             isotropicBounds(MatchingSettings::ScalingMethod_Isotropic, 0.01, 2.345678)),
         anisotropic,
         {"scalingMethod 1 -> scalingMethod 2", "verticalMin 0.90000000000000002 -> verticalMin 0.10000000000000001",
          "verticalMax 1.1000000000000001 -> verticalMax 2.3456779999999999",
          "horizontalMin 0.90000000000000002 -> horizontalMin 0.10000000000000001",
          "horizontalMax 1.1000000000000001 -> horizontalMax 2.3456779999999999", withoutMarks}});
    // The mirror image of the case before, from no scaling at all: now the maximum is bounded,
    // from 8 to 5, while the minimum 0.123456 passes to both axes with its full digits.
    cases.push_back({leaveCase<MatchingBase, GeometricPatternMatchingPro>(
                         "PatternMatchingPro", "PatternMatchingEditor", "isotropic maximum above the boxes, no scaling",
                         isotropicBounds(MatchingSettings::ScalingMethod_None, 0.123456, 8.0)),
                     anisotropic,
                     {"scalingMethod 0 -> scalingMethod 2", "verticalMin 0.90000000000000002 -> verticalMin 0.123456",
                      "verticalMax 1.1000000000000001 -> verticalMax 5",
                      "horizontalMin 0.90000000000000002 -> horizontalMin 0.123456",
                      "horizontalMax 1.1000000000000001 -> horizontalMax 5", withoutMarks}});

    // The region selection's criteria switched on, and its area maximum limited.
    const auto criteriaOff = [](RegionSelection& t) {
        // All three criteria are off and each has both bounds beyond its boxes. A case switches on
        // just one of them, and its expected list names that one alone, so bounding the other two
        // by the way would fail the test.
        t.setAreaIsEnabled(false);
        t.setAreaMin(-1.0);
        t.setAreaMax(3.0e7);
        t.setRoundnessIsEnabled(false);
        t.setRoundnessMin(-0.1);
        t.setRoundnessMax(1.1);
        t.setRectangularityIsEnabled(false);
        t.setRectangularityMin(-0.1);
        t.setRectangularityMax(1.1);
    };
    // Takes std::function so that lambdas of different types fit, and fixes the tool and the
    // editor, which are the same in these cases.
    const auto selection = [&](const char* state, std::function<void(RegionSelection&)> preset,
                               std::function<void(QWidget*)> change, QStringList changed) {
        cases.push_back(
            {leaveCase<RegionSelection>("RegionSelection", "RegionSelectionEditor", state, preset), change, changed});
    };
    selection("area beyond the boxes, off", criteriaOff, [](QWidget* e) { click(e, "cbAreaEnable"); },
              {"areaIsEnabled false -> areaIsEnabled true", "areaMin -1 -> areaMin 0",
               "areaMax 30000000 -> areaMax 10000000"});
    selection("roundness beyond the boxes, off", criteriaOff, [](QWidget* e) { click(e, "cbRoundnessEnable"); },
              {"roundnessIsEnabled false -> roundnessIsEnabled true",
               "roundnessMin -0.10000000000000001 -> roundnessMin 0",
               "roundnessMax 1.1000000000000001 -> roundnessMax 1"});
    selection("rectangularity beyond the boxes, off", criteriaOff,
              [](QWidget* e) { click(e, "cbRectangularityEnable"); },
              {"rectangularityIsEnabled false -> rectangularityIsEnabled true",
               "rectangularityMin -0.10000000000000001 -> rectangularityMin 0",
               "rectangularityMax 1.1000000000000001 -> rectangularityMax 1"});
    selection(
        "area maximum beyond its box, unlimited",
        [](RegionSelection& t) {
            // The area criterion is already on, so the click changes nothing but the limit of the
            // maximum: the hidden 3e7 comes into force as the shown 1e7.
            t.setAreaIsEnabled(true);
            t.setAreaMax(3.0e7);
            t.setAreaMaxIsUnlimited(true);
        },
        [](QWidget* e) { click(e, "cbAreaMaxUnlimited"); },
        {"areaMax 30000000 -> areaMax 10000000", "areaMaxIsUnlimited true -> areaMaxIsUnlimited false"});
    // The tool holds world-unit areas in square metres, the boxes show square millimetres.
    const auto worldAreaOff = [](double min, double max) {
        // One square metre is 1e6 square millimetres. So -1e-6 m² is shown as -1 mm² and bounded
        // to 0, and 30 m² is 3e7 mm², bounded to 1e7 mm², which goes back to the tool as 10 m².
        return [min, max](RegionSelection& t) {
            t.setTransformationConnected(true);
            t.setAreaIsEnabled(false);
            t.setAreaUnit(RegionSelectionParams::AreaUnit_World);
            t.setAreaMin(min);
            t.setAreaMax(max);
        };
    };
    selection("area in square metres beyond the boxes, off", worldAreaOff(-1.0e-6, 30.0),
              [](QWidget* e) { click(e, "cbAreaEnable"); },
              {"areaIsEnabled false -> areaIsEnabled true", "areaMin -9.9999999999999995e-07 -> areaMin 0",
               "areaMax 30 -> areaMax 10"});
    // The minimum's factor counts too: 20 m² is shown bounded to 1e7 mm², which are 10 m².
    selection("area minimum in square metres above its box, off", worldAreaOff(20.0, 30.0),
              [](QWidget* e) { click(e, "cbAreaEnable"); },
              {"areaIsEnabled false -> areaIsEnabled true", "areaMin 20 -> areaMin 10", "areaMax 30 -> areaMax 10"});
    // The values are 2.345678 and 54.321 mm² in the boxes' unit, within the range. They are merely
    // rounded for display, so switching the criterion on changes the flag and nothing else.
    selection("area in square metres with more digits, off", worldAreaOff(2.345678e-6, 5.4321e-5),
              [](QWidget* e) { click(e, "cbAreaEnable"); }, {"areaIsEnabled false -> areaIsEnabled true"});
    // The region morphology's mask sizes, in force for their shape and for an operation that has a mask.
    const auto morphology = [&](const char* state, std::function<void(MorphOpParams&)> f,
                                std::function<void(QWidget*)> change, QStringList changed) {
        cases.push_back({leaveCase<RegionMorphology>("RegionMorphology", "RegionMorphologyEditor", state,
                                                     [f](RegionMorphology& t) {
                                                         // Starts with all three sizes beyond their boxes,
                                                         // the height below and the others above. `f` comes
                                                         // after these and picks the operation and shape, so
                                                         // a case can tell which sizes its click brings into
                                                         // force; the rest must stay as they are.
                                                         MorphOpParams p;
                                                         p.morphOp = MorphOpParams::MorphOp_Opening;
                                                         p.maskRadius = 80.0;
                                                         p.maskWidth = 200;
                                                         p.maskHeight = 0;
                                                         f(p);
                                                         t.setMorphOp(p.morphOp);
                                                         t.setMaskShape(p.maskShape);
                                                         t.setMaskRadius(p.maskRadius);
                                                         t.setMaskWidth(p.maskWidth);
                                                         t.setMaskHeight(p.maskHeight);
                                                     }),
                         change, changed});
    };
    // Only the radius belongs to the circular shape, so width 200 and height 0 stay in the tool
    // although they cannot be shown.
    morphology(
        "radius beyond its box, rectangular",
        [](MorphOpParams& p) { p.maskShape = MorphOpParams::MaskShape_Rectangular; },
        [](QWidget* e) { click(e, "rbCircular"); }, {"maskShape 1 -> maskShape 0", "maskRadius 80 -> maskRadius 50"});
    // The reverse: width and height come into force and are bounded to 101 and 1, while the radius
    // keeps its 80.
    morphology(
        "width and height beyond their boxes, circular",
        [](MorphOpParams& p) { p.maskShape = MorphOpParams::MaskShape_Circular; },
        [](QWidget* e) { click(e, "rbRectangular"); },
        {"maskShape 0 -> maskShape 1", "maskWidth 200 -> maskWidth 101", "maskHeight 0 -> maskHeight 1"});
    // Here the shape stays circular and the operation changes, so the radius comes into force
    // through the combo box and not through a radio button.
    morphology(
        "radius beyond its box, fill",
        [](MorphOpParams& p) {
            p.morphOp = MorphOpParams::MorphOp_Fill;
            p.maskShape = MorphOpParams::MaskShape_Circular;
        },
        [](QWidget* e) { choose(e, "cbMorphOp", MorphOpParams::MorphOp_Dilation); },
        {"morphOp 4 -> morphOp 3", "maskRadius 80 -> maskRadius 50"});

    // Shown only rounded: the tool keeps its values.
    selection(
        "roundness with more digits, off",
        [](RegionSelection& t) {
            // Both bounds lie between 0 and 1, so the boxes do not bound them, and switching
            // roundness on must not shorten their digits.
            t.setRoundnessIsEnabled(false);
            t.setRoundnessMin(0.123456);
            t.setRoundnessMax(0.987654);
        },
        [](QWidget* e) { click(e, "cbRoundnessEnable"); }, {"roundnessIsEnabled false -> roundnessIsEnabled true"});

    // The calibration's world coordinates, in force once the user no longer takes them from the plate.
    LeaveCase fromPlate = leaveCase<Calibration>(
        "Calibration", "CalibrationEditor", "world coordinates beyond the boxes, from the plate", [](Calibration& t) {
            // The leading 0 says that the coordinates come from the plate. The x values 150 and
            // -200 lie beyond the boxes and are bounded to 100 and -100 once the user takes over,
            // while 0.0015 and 0.02 stay as they are.
            t.setApplyMachineCalib(true);
            t.setTeachInputWorldCoordinatesMachine({0, 150.0, 0.0015, -200.0, 0.02});
        });
    // This case is not made through makeCases, so it needs its idle check set by itself.
    fromPlate.idle = calibrationIdle;
    cases.push_back({fromPlate,
                     [](QWidget* e) { click(e, "cbWorldCoordsAuto"); },
                     {"worldValid 0 -> worldValid 1", "p1X 150 -> p1X 100", "p2X -200 -> p2X -100"}});
}

std::vector<ChangeCase> makeChangeCases()
{
    const auto barcode = record<BarcodeBase, BarcodeSettings>;
    const auto dataCode = record<DataCodeBase, DataCodeSettings>;
    std::vector<ChangeCase> cases = {
        {leaveCase<ThresholdAbsolute>("ThresholdAbsolute", "ThresholdAbsoluteEditor", "below and above range",
                                      [](ThresholdAbsolute& t) {
                                          // Both ends are beyond the boxes. The user edits the
                                          // maximum alone, so the -5 must stay although the other
                                          // box shows something else.
                                          t.setSettings({-5, 70000});
                                      }),
         [](QWidget* e) { child<QSpinBox>(e, "spinboxMaxGray")->setValue(300); },
         {"maxGray 70000 -> maxGray 300"}},
        {leaveCase<ThresholdRelative>("ThresholdRelative", "ThresholdRelativeEditor",
                                      "above range, polarity without item",
                                      [](ThresholdRelative& t) {
                                          // Filter size and threshold are above their ranges and
                                          // must go back to the tool as 600 and 5000 when the
                                          // polarity is sent.
                                          t.setSettings({600, 5000, 4});
                                      }),
         [](QWidget* e) {
             auto* combo = child<QComboBox>(e, "cbPolarity");
             combo->setCurrentIndex(combo->findData(2));
         },
         {"polarity 4 -> polarity 2"}},
        {leaveCase<BarcodeBase, BarcodeBasic>("BarcodeBasic", "BarcodeEditor",
                                              "group without item, time-out with more digits",
                                              barcode([](BarcodeSettings& s) {
                                                  // Group 9 has no item and the time-out shows fewer
                                                  // digits. Picking index 1 means 2 codes, and neither
                                                  // of the others may change with it.
                                                  s.group = 9;
                                                  s.timeoutSecs = 0.123456;
                                                  s.timeoutEnabled = true;
                                              })),
         [](QWidget* e) { child<QComboBox>(e, "cbNumCodes")->setCurrentIndex(1); },
         {"numCodes 1 -> numCodes 2"}},
        {leaveCase<BarcodeBase, BarcodePro>("BarcodePro", "BarcodeEditorPro", "codes above the maximum, unlimited",
                                            barcode([](BarcodeSettings& s) {
                                                // The count of 33 is out of force while unlimited is
                                                // on, so a change of the time-out must not bound it
                                                // to 20. Compare the case above where the user
                                                // chooses a set number and it does become 20.
                                                s.numCodes = 33;
                                                s.numCodesUnlimited = true;
                                                s.timeoutSecs = 5.0;
                                                s.timeoutEnabled = true;
                                            })),
         [](QWidget* e) { child<QDoubleSpinBox>(e, "spinboxTimeout")->setValue(1.0); },
         {"timeoutSecs 5 -> timeoutSecs 1"}},
        {leaveCase<DataCodeBase, DataMatrixCodePro>("DataMatrixCodePro", "DataMatrixCodeEditorPro",
                                                    "codes 0, unlimited, polarity without item",
                                                    dataCode([](DataCodeSettings& s) {
                                                        s.numCodes = 0;
                                                        s.numCodesUnlimited = true;
                                                        s.polarity = 7;
                                                    })),
         [](QWidget* e) { child<QCheckBox>(e, "cbEnhanced")->setChecked(true); },
         {"recognitionMode 0 -> recognitionMode 1"}},
        {leaveCase<DataCodeBase, QrCodeBasic>("QrCodeBasic", "QrCodeEditor", "codes 4, time-out above range",
                                              dataCode([](DataCodeSettings& s) {
                                                  // The time-out goes out of force here, so its 5 s is
                                                  // not bounded to 2 as it is when the user switches
                                                  // it on.
                                                  s.numCodes = 4;
                                                  s.timeoutSecs = 5.0;
                                                  s.timeoutEnabled = true;
                                              })),
         [](QWidget* e) { child<QCheckBox>(e, "cbNoTimeout")->click(); },
         {"timeoutEnabled true -> timeoutEnabled false"}},
        {leaveCase<MatchingBase, GeometricPatternMatchingPro>(
             "PatternMatchingPro", "PatternMatchingEditor", "scaling out of range and with more digits",
             [](MatchingBase& t) {
                 // Two of the untouched bounds lose digits in their boxes and one, 7.5, is above
                 // the maximum of 5; only the edited fourth may change. No teach image is set, and
                 // the expected list has no change of the teach state.
                 t.setTeachScalingMethod(MatchingSettings::ScalingMethod_Anisotropic);
                 t.setTeachScalingVerticalMin(0.123456);
                 t.setTeachScalingVerticalMax(7.5);
                 t.setTeachScalingHorizontalMin(0.654321);
                 t.setTeachScalingHorizontalMax(2.345678);
             }),
         [](QWidget* e) { child<QDoubleSpinBox>(e, "spinboxMaxColumn")->setValue(3.0); },
         {"horizontalMax 2.3456779999999999 -> horizontalMax 3"}},
        {leaveCase<ColorClassifier>("ColorClassifier", "ColorClassifierEditor",
                                    "taught, rejection between sensitivities",
                                    [](ColorClassifier& t) {
                                        // Inverting the region sends a setting of a taught tool,
                                        // and the rejection value that falls between two steps
                                        // must come through unchanged.
                                        teachColors(t);
                                        t.setRejectionValue(3.3333);
                                    }),
         [](QWidget* e) { child<QCheckBox>(e, "checkboxInvert")->setChecked(true); },
         {"inverse false -> inverse true"}},
    };
    addPutInForceCases(cases);
    return cases;
}

const std::vector<ChangeCase>& changeCases()
{
    static const std::vector<ChangeCase> cases = makeChangeCases();
    return cases;
}

// Waits until no training runs and the editor takes input, so that the user can leave it.
void waitUntilUsable(const LeaveCase& c, ToolBase& tool, QWidget* editor)
{
    // Both conditions are needed: a training may be running while the editor still takes input,
    // and the editor may be disabled although the counts already match. A click on a disabled
    // Cancel button would do nothing.
    const auto usable = [&] { return c.idle(tool) && editor->isEnabled(); };
    // The 5 s are for all rounds together, since each round waits for the remaining time only.
    // When they run out the function returns without a failure of its own, and the checks after it
    // decide.
    QDeadlineTimer deadline(5000);
    do
    {
        QCoreApplication::processEvents(); // a training asked for starts
        if (!QTest::qWaitFor(usable, int(deadline.remainingTime())))
            return;
        // The end of one training may have queued events that ask for another or disable the
        // editor. They run here, and the loop ends only if the editor is still usable afterwards.
        QCoreApplication::processEvents();
    } while (!usable());
}

// The ways of leaving the dialog without any other action.
enum class Way
{
    Cancel,
    CloseBox,
    Escape,
};

const char* nameOf(Way way)
{
    // There is no default branch, so a compiler that checks enumerations can point to a way added
    // without a name. The return after the switch serves a value outside the enumeration.
    switch (way)
    {
    case Way::Cancel:
        return "Cancel";
    case Way::CloseBox:
        return "close box";
    case Way::Escape:
        return "Escape";
    }
    return "";
}

void leave(Way way, QDialog* dialog, QWidget* editor)
{
    // The three ways take different paths through the dialog: the editor's own button, the closing
    // of the window, and a key press that is seen first by whichever widget has the focus.
    switch (way)
    {
    case Way::Cancel:
        child<QPushButton>(editor, "pushButtonCancel")->click();
        break;
    case Way::CloseBox:
        dialog->close();
        break;
    case Way::Escape:
    {
        // The key goes where the user's would: to the focused widget, which may handle it or let
        // it pass up to the dialog. Without a focused widget it goes to the dialog directly.
        QWidget* focus = dialog->focusWidget();
        QTest::keyClick(focus ? focus : dialog, Qt::Key_Escape);
        break;
    }
    }
}

// The items of `after` that differ from `before`.
QStringList changedItems(const QStringList& before, const QStringList& after)
{
    QStringList changed;
    // Runs to the longer of the two lists. value() gives an empty text beyond the end, so an added
    // or lost item is reported too. For example "maxGray 70000" against "maxGray 300" gives
    // "maxGray 70000 -> maxGray 300".
    for (int i = 0; i < std::max(before.size(), after.size()); ++i)
    {
        const QString b = before.value(i);
        const QString a = after.value(i);
        if (a != b)
            changed << QString("%1 -> %2").arg(b, a);
    }
    return changed;
}

} // namespace

// The first test looks at the committed settings after the dialog has closed, the second at the
// pending ones while it is still open. Both are driven by tables and make their tools anew for
// each row.
class tst_EditorLeaveWithoutChange : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before the first data function, so pluginHandle() has run by the time the
    // tables are built.
    void initTestCase() { pluginHandle(); }
    void leavingChangesNoSetting_data();
    void leavingChangesNoSetting();
    void changingOneSettingSendsNoOther_data();
    void changingOneSettingSendsNoOther();
};

void tst_EditorLeaveWithoutChange::leavingChangesNoSetting_data()
{
    // The row carries an index and not the case, which holds std::function members and would have
    // to be registered as a meta type for QFETCH.
    QTest::addColumn<int>("index");
    const std::vector<LeaveCase>& cases = leaveCases();
    for (std::size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(qPrintable(cases[i].name)) << int(i);
}

void tst_EditorLeaveWithoutChange::leavingChangesNoSetting()
{
    QFETCH(int, index);
    const LeaveCase& c = leaveCases()[std::size_t(index)];
    // Lives for the whole test, so that message boxes from each of the three ways are gathered and
    // can be checked at the end.
    ScriptedDialogs dialogs;
    EditorFactory factory(Vantix::DataProcessing::Core::PluginLoaderFlags{});
    factory.addSearchPath(pluginDirectory().toUtf8().constData());
    const TypeInfo editorType = TypeInfo::getByName(c.editorType.toUtf8().constData(), true);

    // Faults are collected and not raised at once, so one run tells for each way of leaving
    // whether it changed something.
    QStringList faults;
    for (Way way : {Way::Cancel, Way::CloseBox, Way::Escape})
    {
        // A new tool for each way, so that a change made by Cancel cannot hide or cause one found
        // with Escape.
        const std::shared_ptr<ToolBase> tool = c.makeTool();
        // Read before the editor exists, so a setting changed by merely opening it counts as well.
        const QStringList before = c.committed(*tool);
        auto node = std::make_shared<GraphNode>(tool);
        bool closed = false;
        // If the dialog does not run, QVERIFY ends the whole test function, and the remaining ways
        // are not tried.
        QVERIFY(runDialog(factory, editorType, node, [&](QDialog* dialog, EditorWidgetBase* editor) {
            waitUntilUsable(c, *tool, editor);
            leave(way, dialog, editor);
            // Asked here, right after leaving, because the dialog is known to exist only during
            // this callback.
            closed = !dialog->isVisible();
        }));
        if (!closed)
            faults << QString("%1 did not close the dialog").arg(nameOf(way));
        const QStringList changed = changedItems(before, c.committed(*tool));
        if (!changed.isEmpty())
            faults << QString("%1: %2").arg(nameOf(way), changed.join("; "));
        factory.removeEditor(node);
        // deleteLater() takes effect when control returns to the event loop, which does not happen
        // between two rounds of this loop. Sending these events now destroys the old widgets
        // before the next dialog opens.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Leaving an untouched editor must not ask or warn, so a message box is a fault even if the
    // settings stayed as they were.
    for (const auto& box : dialogs.messageBoxes)
        faults << "message box: " + box.text;
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void tst_EditorLeaveWithoutChange::changingOneSettingSendsNoOther_data()
{
    QTest::addColumn<int>("index");
    const std::vector<ChangeCase>& cases = changeCases();
    for (std::size_t i = 0; i < cases.size(); ++i)
        QTest::newRow(qPrintable(cases[i].start.name)) << int(i);
}

// The setting changed goes to the tool with the values the tool held for every other one, also
// where a widget shows them bounded, rounded or not at all.
void tst_EditorLeaveWithoutChange::changingOneSettingSendsNoOther()
{
    QFETCH(int, index);
    const ChangeCase& c = changeCases()[std::size_t(index)];
    EditorFactory factory(Vantix::DataProcessing::Core::PluginLoaderFlags{});
    factory.addSearchPath(pluginDirectory().toUtf8().constData());
    const std::shared_ptr<ToolBase> tool = c.start.makeTool();
    // Taken from the pending settings, the same list that is read after the change, so that the
    // comparison shows what the editor sent and nothing that a commit adds.
    const QStringList before = c.start.pending(*tool);
    auto node = std::make_shared<GraphNode>(tool);
    QStringList changed;
    QVERIFY(runDialog(factory, TypeInfo::getByName(c.start.editorType.toUtf8().constData(), true), node,
                      [&](QDialog* dialog, EditorWidgetBase* editor) {
                          waitUntilUsable(c.start, *tool, editor);
                          c.change(editor);
                          // Read before Cancel, since leaving that way may take the change back.
                          // If the change never reached the tool the list stays empty and the
                          // comparison below fails.
                          changed = changedItems(before, c.start.pending(*tool));
                          leave(Way::Cancel, dialog, editor);
                      }));
    // As one text, so that a failure shows both lists whole.
    QCOMPARE(changed.join("; "), c.changed.join("; "));
    factory.removeEditor(node);
}

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included here, after the class.
QTEST_MAIN(tst_EditorLeaveWithoutChange)
#include "tst_editorleavewithoutchange.moc"
