// One small action of the user inside a running editor dialog changes what the user chose and
// nothing else, in every editor: every enabled slider, spin box, check box and combo box, opened on
// values its widgets cannot show exactly (beyond a slider's soft range, more digits than a box shows,
// beyond a box's range, a minimum above its maximum, an enumeration value without an item), one step
// (a key or a wheel notch), then OK, with a Teach in between where the model must be taught anew.
//
// After OK a setting of the tool is as it was unless the dialog visibly changed a widget that shows
// it; the stepped control moved one step from what it showed (or not at all at its end); refreshed
// from the tool, the editor shows the stepped control and the settings that changed as the dialog
// showed them at OK; and moving the focus on its own (Tab) changes nothing at all. Once the dialog
// has ended, the editor's public slots reach nothing and report no failed call.
//
// The table is long; CTest runs it in shards side by side (VANTIX_TEST_SHARD=i/n).

#include "editortestsupport.h"
#include "logcapture.h"
#include "matchingtestsupport.h"
#include "scripteddialogs.h"
#include "testimages.h"
#include "testshard.h"
#include "toolsettings.h"

#include <vantixdataprocessinggui/qml/editorwidgetdialog.h>

#include <vantixlumettrove/barcodebasic.h>
#include <vantixlumettrove/barcodepro.h>
#include <vantixlumettrove/datamatrixcodebasic.h>
#include <vantixlumettrove/datamatrixcodepro.h>
#include <vantixlumettrove/qrcodebasic.h>
#include <vantixlumettrove/qrcodepro.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QMetaMethod>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QSpinBox>
#include <QWheelEvent>
#include <QtTest>

#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <vector>

using namespace EditorTest;
using namespace Plugin::VantixLumetTrove;
using Vantix::DataProcessingGui::Qml::EditorWidgetDialog;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kPi = 3.141592653589793;

double radians(double degrees)
{
    return degrees / 180.0 * kPi;
}

// One starting state of an editor's tool: a new tool holding it, committed.
struct State
{
    QString name;
    std::function<std::shared_ptr<ToolBase>()> make;
};

// An editor of the plug-in and what the table needs to know of it.
struct EditorSteps
{
    EditorSteps(const char* editorName, const char* editorModule)
        : name(editorName)
        , module(editorModule)
    { }

    QString name;
    std::string module;
    std::vector<State> states;
    std::function<QStringList(ToolBase&)> committed;
    std::function<QStringList(ToolBase&)> pending;
    // For each setting (by the name its settings text gives it), the object names of the widgets
    // that show it: its own, and those that decide whether and in what unit it is in force.
    std::map<QString, QString> shownBy;
    // Settings that only teaching or the teach state's evaluation changes, and settings whose
    // identity a push renews although their content stays.
    QStringList notSettings;
    // No training of the tool runs.
    std::function<bool(ToolBase&)> idle = [](ToolBase&) { return true; };
};

template <class Shown, class Made = Shown>
State state(const char* name, std::function<void(Shown&)> preset)
{
    return {name, [preset] {
                auto tool = std::make_shared<Made>();
                commitUnderLock(static_cast<Shown&>(*tool), preset);
                return std::static_pointer_cast<ToolBase>(tool);
            }};
}

template <class Shown>
void readSettingsAs(EditorSteps& e)
{
    e.committed = [](ToolBase& tool) { return committedSettings(dynamic_cast<Shown&>(tool)); };
    e.pending = [](ToolBase& tool) { return pendingSettings(dynamic_cast<Shown&>(tool)); };
}

// ---------------------------------------------------------------------------------------------
// The editors and their starting states

EditorSteps thresholdAbsolute()
{
    EditorSteps e{"ThresholdAbsolute", "AbsoluteThresholdingBasicEditor"};
    readSettingsAs<ThresholdAbsolute>(e);
    const auto gray = [](const char* name, int min, int max) {
        return state<ThresholdAbsolute>(name, [=](ThresholdAbsolute& t) { t.setSettings({min, max}); });
    };
    e.states = {gray("300 to 1000 beyond the sliders", 300, 1000), gray("minimum above maximum", 191, 64),
                gray("below and above the boxes", -5, 70000)};
    e.shownBy = {{"minGray", ".*MinGray"}, {"maxGray", ".*MaxGray"}};
    return e;
}

EditorSteps thresholdAuto()
{
    EditorSteps e{"ThresholdAuto", "AutoThresholdingBasicEditor"};
    readSettingsAs<ThresholdAuto>(e);
    const auto polarity = [](const char* name, int value) {
        return state<ThresholdAuto>(name, [=](ThresholdAuto& t) { t.setSettings({value}); });
    };
    e.states = {polarity("polarity without item", 2), polarity("negative polarity", -1)};
    e.shownBy = {{"polarity", "cbPolarity"}};
    return e;
}

EditorSteps thresholdRelative()
{
    EditorSteps e{"ThresholdRelative", "RelativeThresholdingBasicEditor"};
    readSettingsAs<ThresholdRelative>(e);
    const auto relative = [](const char* name, int filterSize, int threshold, int polarity) {
        return state<ThresholdRelative>(name, [=](ThresholdRelative& t) {
            t.setSettings({filterSize, threshold, polarity});
        });
    };
    e.states = {relative("threshold 1000 beyond its slider", 15, 1000, 1),
                relative("above the boxes, polarity without item", 600, 5000, 4),
                relative("below the boxes", 0, -1, 0)};
    e.shownBy = {{"filterSize", ".*FilterSize"}, {"threshold", ".*Threshold"}, {"polarity", "cbPolarity"}};
    return e;
}

EditorSteps regionSelection()
{
    EditorSteps e{"RegionSelection", "RegionSelectionEditor"};
    readSettingsAs<RegionSelection>(e);
    // Every criterion on and the maximum limited, so that every control is enabled.
    const auto selection = [](const char* name, bool transformation, int unit, double areaMin, double areaMax,
                              double criterionMin, double criterionMax) {
        return state<RegionSelection>(name, [=](RegionSelection& t) {
            t.setTransformationConnected(transformation);
            t.setAreaIsEnabled(true);
            t.setAreaMaxIsUnlimited(false);
            t.setAreaUnit(RegionSelectionParams::AreaUnit(unit));
            t.setAreaMin(areaMin);
            t.setAreaMax(areaMax);
            t.setRoundnessIsEnabled(true);
            t.setRoundnessMin(criterionMin);
            t.setRoundnessMax(criterionMax);
            t.setRectangularityIsEnabled(true);
            t.setRectangularityMin(criterionMin);
            t.setRectangularityMax(criterionMax);
        });
    };
    e.states = {
        selection("50.555 px up to a 5-megapixel image", false, 1, 50.555, 5e6, 0.123456, 0.987654),
        selection("4e-9 to 10.00001 square metres", true, 2, 4e-9, 10.00001, 0.2, 0.8),
        selection("1.25e-7 to 2e-6 square metres", true, 2, 1.25e-7, 2e-6, 0.2, 0.8),
        selection("below and above the boxes", false, 1, -10.0, 2e7, -0.5, 1.5),
        selection("maximum 1e7 + 10", false, 1, 100.0, 1e7 + 10, 0.0, 1.0),
        selection("unit 7 without an entry", true, 7, 20.5, 80.25, 0.2, 0.8),
        selection("square metres without the transformation", false, 2, 2e-6, 5e-6, 0.2, 0.8),
        selection("minimum above maximum", false, 1, 749999.0, 250000.0, 0.9, 0.2),
    };
    e.shownBy = {{"areaIsEnabled", "cbAreaEnable"},
                 {"areaUnit", "cbAreaUnit"},
                 {"areaMin", ".*AreaMin|cbAreaUnit|cbAreaEnable"},
                 {"areaMax", ".*AreaMax|cbAreaUnit|cbAreaEnable|cbAreaMaxUnlimited"},
                 {"areaMaxIsUnlimited", "cbAreaMaxUnlimited"},
                 {"roundnessIsEnabled", "cbRoundnessEnable"},
                 {"roundnessMin", ".*RoundnessMin|cbRoundnessEnable"},
                 {"roundnessMax", ".*RoundnessMax|cbRoundnessEnable"},
                 {"rectangularityIsEnabled", "cbRectangularityEnable"},
                 {"rectangularityMin", ".*RectangularityMin|cbRectangularityEnable"},
                 {"rectangularityMax", ".*RectangularityMax|cbRectangularityEnable"}};
    return e;
}

EditorSteps regionMorphology()
{
    EditorSteps e{"RegionMorphology", "RegionMorphologyEditor"};
    readSettingsAs<RegionMorphology>(e);
    const auto morphology = [](const char* name, MorphOpParams::MaskShape shape, double radius, int width, int height) {
        return state<RegionMorphology>(name, [=](RegionMorphology& t) {
            t.setMorphOp(MorphOpParams::MorphOp_Opening);
            t.setMaskShape(shape);
            t.setMaskRadius(radius);
            t.setMaskWidth(width);
            t.setMaskHeight(height);
        });
    };
    e.states = {
        morphology("circular, radius below its box", MorphOpParams::MaskShape_Circular, 0.1, 0, -3),
        morphology("circular, radius with more digits", MorphOpParams::MaskShape_Circular, 5.123456, 200, 500),
        morphology("rectangular, below and above the boxes", MorphOpParams::MaskShape_Rectangular, 80.0, 0, 500),
        state<RegionMorphology>("operation and shape without item", [](RegionMorphology& t) {
            t.setMorphOp(MorphOpParams::MorphOp(9));
            t.setMaskShape(MorphOpParams::MaskShape(5));
        })};
    e.shownBy = {{"morphOp", "cbMorphOp"},
                 {"maskShape", "rb.*"},
                 {"maskRadius", ".*Radius|rb.*|cbMorphOp"},
                 {"maskWidth", ".*Width|rb.*|cbMorphOp"},
                 {"maskHeight", ".*Height|rb.*|cbMorphOp"},
                 {"findConnected", "cbConnectedComponents"}};
    return e;
}

EditorSteps featureExtraction()
{
    EditorSteps e{"FeatureExtraction", "RegionFeatureExtractionEditor"};
    readSettingsAs<FeatureExtraction>(e);
    e.states = {state<FeatureExtraction>("every feature and one without a box", [](FeatureExtraction& t) {
        for (int f = 0; f <= FeatureExtraction::Rectangularity; ++f)
            t.toggleFeature(FeatureExtraction::RegionFeature(f), true);
        t.toggleFeature(FeatureExtraction::RegionFeature(42), true);
    })};
    e.shownBy = {{"features", "checkBox.*"}};
    return e;
}

// The number of codes and the time-out below and above the widgets' ranges, with more digits and
// NaN, and choices without an item.
template <class Base, class Record, class Made>
std::vector<State> codeReaderStates(const std::function<void(Record&)>& withoutItem)
{
    const auto codes = [](const char* name, int numCodes, bool unlimited, double secs, bool enabled) {
        return state<Base, Made>(name, record<Base, Record>([=](Record& s) {
                                     s.numCodes = numCodes;
                                     s.numCodesUnlimited = unlimited;
                                     s.timeoutSecs = secs;
                                     s.timeoutEnabled = enabled;
                                 }));
    };
    return {codes("below the boxes", -1, false, 0.001, true), codes("above the boxes", 99, false, 100.0, true),
            codes("more digits", 2, false, 0.123456, true), codes("time-out NaN", 1, false, kNaN, true),
            state<Base, Made>("without item", record<Base, Record>(withoutItem))};
}

template <class Made>
EditorSteps barcode(const char* name, const char* module)
{
    EditorSteps e{name, module};
    readSettingsAs<BarcodeBase>(e);
    e.states = codeReaderStates<BarcodeBase, BarcodeSettings, Made>([](BarcodeSettings& s) {
        s.group = 9;
        s.types = {BarcodeType(99), BarcodeType::Ean8};
    });
    e.shownBy = {{"group", "cbGroup.*"},       {"numCodes", ".*NumCodes.*"},      {"numCodesUnlimited", ".*NumCodes.*"},
                 {"timeoutSecs", ".*Timeout"}, {"timeoutEnabled", "cbNoTimeout"}, {"types", "cb(?!NoTimeout).*"}};
    return e;
}

template <class Made>
EditorSteps dataCode(const char* name, const char* module)
{
    EditorSteps e{name, module};
    readSettingsAs<DataCodeBase>(e);
    e.states = codeReaderStates<DataCodeBase, DataCodeSettings, Made>([](DataCodeSettings& s) {
        s.recognitionMode = 2;
        s.polarity = 7;
    });
    e.shownBy = {{"numCodes", ".*NumCodes.*"},      {"numCodesUnlimited", ".*NumCodes.*"}, {"timeoutSecs", ".*Timeout"},
                 {"timeoutEnabled", "cbNoTimeout"}, {"recognitionMode", "cbEnhanced"},     {"polarity", "cbPolarity"}};
    return e;
}

// A taught model (teach state 2, so that every control is enabled), then the settings of f and g.
std::function<void(MatchingBase&)> taughtMatching(std::function<void(MatchingBase&)> f,
                                                  std::function<void(MatchingBase&)> g = {})
{
    return [f, g](MatchingBase& t) {
        teachMatching(t);
        f(t);
        if (g)
            g(t);
    };
}

void anisotropic(MatchingBase& t, double vMin, double vMax, double hMin, double hMax)
{
    t.setTeachScalingMethod(MatchingSettings::ScalingMethod_Anisotropic);
    t.setTeachScalingVerticalMin(vMin);
    t.setTeachScalingVerticalMax(vMax);
    t.setTeachScalingHorizontalMin(hMin);
    t.setTeachScalingHorizontalMax(hMax);
}

std::function<void(MatchingBase&)> execution(int matches, double score, double timeout)
{
    return [=](MatchingBase& t) {
        t.setMaxNumMatches(matches);
        t.setMaxNumMatchesIsUnlimited(false);
        t.setMinScore(score);
        t.setTimeoutSeconds(timeout);
        t.setTimeoutIsEnabled(true);
    };
}

template <class Made>
EditorSteps matching(const char* name, const char* module)
{
    EditorSteps e{name, module};
    readSettingsAs<MatchingBase>(e);
    const auto matchingState = [](const char* stateName, std::function<void(MatchingBase&)> f,
                                  std::function<void(MatchingBase&)> g = {}) {
        return state<MatchingBase, Made>(stateName, taughtMatching(f, g));
    };
    e.states = {
        matchingState(
            "above the boxes, target 370 degrees",
            [](MatchingBase& t) {
                t.setTeachContrastIsAuto(false);
                t.setTeachContrast(300);
                anisotropic(t, 6.0, 9.0, 5.5, 7.0);
                t.setTeachSearchAngleTarget(radians(370.0));
                t.setTeachSearchAngleTolerance(radians(200.0));
            },
            execution(1001, 1.5, 100.0)),
        matchingState(
            "below the boxes, target -370 degrees",
            [](MatchingBase& t) {
                t.setTeachContrastIsAuto(false);
                t.setTeachContrast(-5);
                t.setTeachScalingMethod(MatchingSettings::ScalingMethod_Isotropic);
                t.setTeachScalingIsoMin(0.01);
                t.setTeachScalingIsoMax(0.05);
                t.setTeachSearchAngleTarget(radians(-370.0));
                t.setTeachSearchAngleTolerance(-0.1);
            },
            execution(0, -0.1, 0.001)),
        matchingState(
            "more digits",
            [](MatchingBase& t) {
                anisotropic(t, 0.123456, 1.23456, 0.654321, 2.345678);
                t.setTeachSearchAngleTarget(0.123456789);
                t.setTeachSearchAngleTolerance(0.3456789);
            },
            execution(3, 0.123456, 0.123456)),
        matchingState("minimum above maximum, target 225 degrees beyond its slider",
                      [](MatchingBase& t) {
                          anisotropic(t, 3.0, 2.0, 4.0, 1.0);
                          t.setTeachSearchAngleTarget(radians(225.0));
                      }),
        matchingState("choices without item",
                      [](MatchingBase& t) {
                          t.setTeachScalingMethod(MatchingSettings::ScalingMethod(3));
                          t.setTeachPolarity(MatchingSettings::Polarity(3));
                          t.setEdgeColor(MatchingSettings::EdgeColor(4));
                      }),
    };
    const QString method = "|cbScalingMethod";
    e.shownBy = {{"contrast", ".*Contrast|checkBoxContrastAuto"},
                 {"contrastIsAuto", "checkBoxContrastAuto"},
                 {"edgeColor", "tb.*"},
                 {"scalingMethod", "cbScalingMethod"},
                 {"isoMin", ".*Min(Row|Column)" + method},
                 {"isoMax", ".*Max(Row|Column)" + method},
                 {"verticalMin", ".*MinRow" + method},
                 {"verticalMax", ".*MaxRow" + method},
                 {"horizontalMin", ".*MinColumn" + method},
                 {"horizontalMax", ".*MaxColumn" + method},
                 {"polarity", "cbPolarity"},
                 {"angleTarget", ".*SearchAngleTarget"},
                 {"angleTolerance", ".*SearchAngleTolerance"},
                 {"maxNumMatches", ".*MaxNumMatches.*"},
                 {"unlimited", "checkBoxMaxNumMatchesIsUnlimited"},
                 {"minScore", ".*Score"},
                 {"timeout", ".*Timeout|checkBoxNoTimeout"},
                 {"timeoutEnabled", "checkBoxNoTimeout"}};
    e.notSettings = QStringList{"teachState", "taught", "modelEdgePixels"};
    return e;
}

EditorSteps colorClassifier()
{
    EditorSteps e{"ColorClassifier", "ColorClassifierBasicEditor"};
    readSettingsAs<ColorClassifier>(e);
    const auto rejection = [](const char* name, double value) {
        return state<ColorClassifier>(name, [value](ColorClassifier& t) {
            teachColors(t);
            t.setRejectionValue(value);
        });
    };
    e.states = {rejection("rejection below the range", 0.01), rejection("rejection above the range", 25.0),
                rejection("rejection between sensitivities", 3.3333), rejection("rejection NaN", kNaN)};
    e.shownBy = {{"rejectionValue", ".*RejectionThreshold"}, {"inverse", "checkboxInvert"}};
    e.notSettings = QStringList{"teachState", "taught", "model"};
    return e;
}

EditorSteps measurement()
{
    EditorSteps e{"Metrology1D", "MeasurementsBasicEditor"};
    readSettingsAs<Metrology1D>(e);
    // A 640 x 480 image with an edge at column 320, the rectangle across it.
    const auto measure = [](const char* name, std::function<void(Metrology1DSettings&)> f) {
        return state<Metrology1D>(name, [f](Metrology1D& t) {
            Metrology1DSettings s;
            s.setTeachImage(MetrologyTest::stepImage(320, 640, 480),
                            Vantix::DataProcessing::Core::HeapBufferProvider::create());
            s.rect2().setRowCenter(240.0);
            s.rect2().setColumnCenter(320.0);
            s.rect2().setAngleDeg(0.0);
            s.rect2().setFullLength1(400.0);
            s.rect2().setFullLength2(20.0);
            f(s);
            t.setMetrology1DSettings(s);
        });
    };
    e.states = {measure("angle 180.03 degrees", [](Metrology1DSettings& s) { s.rect2().setAngleDeg(180.03); }),
                measure("smoothing 32.5 beyond its slider", [](Metrology1DSettings& s) { s.setSigma(32.5); }),
                measure("threshold 0.5 below its slider", [](Metrology1DSettings& s) { s.setThreshold(0.5); }),
                measure("more digits",
                        [](Metrology1DSettings& s) {
                            s.rect2().setRowCenter(240.25);
                            s.rect2().setAngleDeg(12.3456);
                            s.rect2().setFullLength1(400.75);
                            s.setSigma(1.23456);
                            s.setThreshold(20.123);
                        }),
                measure("below and above the boxes",
                        [](Metrology1DSettings& s) {
                            s.rect2().setColumnCenter(2000.0);
                            s.rect2().setFullLength2(5000.0);
                            s.setSigma(200.0);
                            s.setThreshold(300.0);
                        }),
                measure("choices without item", [](Metrology1DSettings& s) {
                    s.setTransition(Metrology1DSettings::Transition(7));
                    s.setSelect(Metrology1DSettings::Select(9));
                })};
    e.shownBy = {
        {"row", ".*Row"},       {"column", ".*Column"},   {"angle", ".*Angle"},         {"length1", ".*Length"},
        {"length2", ".*Width"}, {"sigma", ".*Smoothing"}, {"threshold", ".*Threshold"}, {"transition", "cbTransition"},
        {"select", "cbSelect"}};
    // Each push hands the tool the editor's own copy of the same teach image.
    e.notSettings = QStringList{"teachImage"};
    return e;
}

// The calibration editor trains on every change; it is usable once each training has ended.
bool calibrationIdle(ToolBase& tool)
{
    TrainingControl& control = dynamic_cast<Calibration&>(tool).trainingControl();
    return control.finishedCount() == control.trainDataCount();
}

EditorSteps calibration()
{
    EditorSteps e{"Calibration", "CalibrationBasicEditor"};
    readSettingsAs<Calibration>(e);
    e.states = {
        state<Calibration>("machine calibration from camera",
                           [](Calibration& t) {
                               t.setApplyMachineCalib(true);
                               t.setTeachMachineCszDirection("from_camera");
                           }),
        state<Calibration>("direction without item", [](Calibration& t) { t.setTeachMachineCszDirection("sideways"); }),
        state<Calibration>("world coordinates with more digits", [](Calibration& t) {
            t.setTeachInputWorldCoordinatesMachine({1, 0.0123456789, -0.0234567891, 1.5, 2.5});
        })};
    e.shownBy = {{"plate", "comboBoxSelectPlate"},
                 {"direction", "cbInvertedAxes"},
                 {"applyMachine", "cbApplyMachine.*|Pagination.*"},
                 {"worldValid", "cbWorldCoordsAuto"},
                 {"p1X", "spinboxP1_X|cbWorldCoordsAuto"},
                 {"p1Y", "spinboxP1_Y|cbWorldCoordsAuto"},
                 {"p2X", "spinboxP2_X|cbWorldCoordsAuto"},
                 {"p2Y", "spinboxP2_Y|cbWorldCoordsAuto"}};
    e.notSettings = QStringList{"model", "cameraImage", "machineImage"};
    e.idle = calibrationIdle;
    return e;
}

const std::vector<EditorSteps>& editors()
{
    static const std::vector<EditorSteps> all = {
        featureExtraction(),
        regionSelection(),
        regionMorphology(),
        thresholdAbsolute(),
        thresholdAuto(),
        thresholdRelative(),
        barcode<BarcodeBasic>("BarcodeBasic", "BarcodeReaderBasicEditor"),
        barcode<BarcodePro>("BarcodePro", "BarcodeReaderProEditor"),
        dataCode<DataMatrixCodeBasic>("DataMatrixCodeBasic", "DataMatrixCodeReaderBasicEditor"),
        dataCode<DataMatrixCodePro>("DataMatrixCodePro", "DataMatrixCodeReaderProEditor"),
        dataCode<QrCodeBasic>("QrCodeBasic", "QRCodeReaderBasicEditor"),
        dataCode<QrCodePro>("QrCodePro", "QRCodeReaderProEditor"),
        matching<GeometricPatternMatchingBasic>("PatternMatchingBasic", "GeometricPatternMatchingBasicEditor"),
        matching<GeometricPatternMatchingPro>("PatternMatchingPro", "GeometricPatternMatchingProEditor"),
        matching<TemplateMatchingBasic>("TemplateMatching", "TemplateMatchingBasicEditor"),
        colorClassifier(),
        measurement(),
        calibration(),
    };
    return all;
}

// ---------------------------------------------------------------------------------------------
// Driving a dialog

// An editor of the plug-in in the framework's dialog, shown and active, on a tool.
class OpenDialog
{
public:
    OpenDialog(const EditorSteps& steps, const std::shared_ptr<ToolBase>& tool)
        : m_editor(createEditor(steps.module))
        , m_dialog(new EditorWidgetDialog(m_editor.get(), nullptr))
    {
        m_editor->setObject(tool);
        m_dialog->show();
        QApplication::setActiveWindow(m_dialog);
        // Active at once on most platforms; waited for where the window system takes its time.
        QCoreApplication::processEvents();
        m_active =
            (m_dialog->isActiveWindow() || QTest::qWaitForWindowActive(m_dialog)) && waitUntilUsable(steps, *tool);
    }
    ~OpenDialog()
    {
        m_dialog->hide();
        m_editor->setParent(nullptr);
        delete m_dialog;
    }
    OpenDialog(const OpenDialog&) = delete;
    OpenDialog& operator=(const OpenDialog&) = delete;

    bool isActive() const { return m_active; }
    EditorWidgetBase* editor() const { return m_editor.get(); }
    QDialog* dialog() const { return m_dialog; }

    // Waits until no training runs and the editor takes input.
    bool waitUntilUsable(const EditorSteps& steps, ToolBase& tool)
    {
        bool usable = false;
        QCoreApplication::processEvents();
        usable = QTest::qWaitFor([&] { return steps.idle(tool) && m_editor->isEnabled(); }, 5000);
        QCoreApplication::processEvents();
        return usable;
    }

private:
    EditorPtr m_editor;
    EditorWidgetDialog* m_dialog;
    bool m_active = false;
};

// The controls whose value the user sees, by object name: sliders, spin boxes, check boxes and other
// checkable buttons, combo boxes.
bool isControl(const QWidget* w)
{
    if (w->objectName().isEmpty() || w->objectName().startsWith("qt_"))
        return false;
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->isCheckable();
    return qobject_cast<const QSlider*>(w) || qobject_cast<const QAbstractSpinBox*>(w)
        || qobject_cast<const QComboBox*>(w);
}

// The matching search angle and the measurement rectangle's angle show a direction: 360 and 0 are
// the same one, and so are -180 and 180.
bool showsDirection(const QWidget* w)
{
    const QString name = w->objectName();
    return name.endsWith("SearchAngleTarget") || name == "spinboxAngle" || name == "sliderAngle";
}

double direction(double degrees)
{
    double d = std::fmod(degrees, 360.0);
    if (d > 180.0)
        d -= 360.0;
    else if (d <= -180.0)
        d += 360.0;
    return d;
}

QString shownValue(const QWidget* w)
{
    // A box shows its value to its decimals (a step leaves a last bit of the sum behind it).
    if (auto* box = qobject_cast<const QDoubleSpinBox*>(w))
        return showsDirection(w) ? QString::number(direction(box->value()), 'f', box->decimals()) : box->text();
    if (auto* box = qobject_cast<const QSpinBox*>(w))
        return box->text();
    if (auto* slider = qobject_cast<const QSlider*>(w))
        return QString::number(showsDirection(w) ? direction(slider->value() / 10.0) : slider->value(), 'g', 17);
    if (auto* box = qobject_cast<const QCheckBox*>(w))
        return QStringList{"unchecked", "partly checked", "checked"}.value(int(box->checkState()));
    if (auto* button = qobject_cast<const QAbstractButton*>(w))
        return button->isChecked() ? "checked" : "unchecked";
    if (auto* combo = qobject_cast<const QComboBox*>(w))
        return QString("%1 '%2'").arg(combo->currentIndex()).arg(combo->currentText());
    return QString();
}

std::map<QString, QString> shownControls(QWidget* editor)
{
    std::map<QString, QString> shown;
    for (QWidget* w : editor->findChildren<QWidget*>())
        if (isControl(w))
            shown[w->objectName()] = shownValue(w);
    return shown;
}

// The controls a user can step in the editor as it opens: enabled sliders, spin boxes, check boxes and
// combo boxes that the editor shows.
QStringList steppableControls(QWidget* editor)
{
    QStringList names;
    for (QWidget* w : editor->findChildren<QWidget*>())
    {
        const bool kind = qobject_cast<QSlider*>(w) || qobject_cast<QAbstractSpinBox*>(w) || qobject_cast<QCheckBox*>(w)
            || qobject_cast<QComboBox*>(w);
        if (kind && isControl(w) && w->isVisibleTo(editor) && w->isEnabled())
            names << w->objectName();
    }
    names.sort();
    return names;
}

enum class Step
{
    Up,
    Down,
    Left,
    Right,
    PageUp,
    WheelUp,
    WheelDown,
    Space,
    Tab,
};

const char* nameOf(Step step)
{
    static const char* const names[] = {"Up",       "Down",       "Left",  "Right", "PageUp",
                                        "wheel up", "wheel down", "Space", "Tab"};
    return names[int(step)];
}

std::vector<Step> stepsOf(QWidget* control)
{
    if (qobject_cast<QSlider*>(control))
        return {Step::Left, Step::Right, Step::PageUp, Step::WheelDown};
    if (qobject_cast<QAbstractSpinBox*>(control))
        return {Step::Up, Step::Down, Step::WheelUp, Step::Tab};
    if (qobject_cast<QCheckBox*>(control))
        return {Step::Space};
    return {Step::Down};
}

void wheel(QWidget* w, int notches)
{
    const QPoint pos = w->rect().center();
    QWheelEvent event(QPointF(pos), QPointF(w->mapToGlobal(pos)), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

// The step as a user makes it: a key goes to the control the user clicked first, a wheel turn over a
// spin box gives it the focus, one over a slider does not.
void perform(QWidget* control, Step step)
{
    const bool wheelFocus = qobject_cast<QAbstractSpinBox*>(control);
    if ((step != Step::WheelUp && step != Step::WheelDown) || wheelFocus)
    {
        control->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(control->hasFocus());
    }
    switch (step)
    {
    case Step::Up:
        QTest::keyClick(control, Qt::Key_Up);
        break;
    case Step::Down:
        QTest::keyClick(control, Qt::Key_Down);
        break;
    case Step::Left:
        QTest::keyClick(control, Qt::Key_Left);
        break;
    case Step::Right:
        QTest::keyClick(control, Qt::Key_Right);
        break;
    case Step::PageUp:
        QTest::keyClick(control, Qt::Key_PageUp);
        break;
    case Step::WheelUp:
        wheel(control, 1);
        break;
    case Step::WheelDown:
        wheel(control, -1);
        break;
    case Step::Space:
        QTest::keyClick(control, Qt::Key_Space);
        break;
    case Step::Tab:
        QTest::keyClick(control, Qt::Key_Tab);
        break;
    }
}

// The spin box a slider is coupled to: its name with "slider" replaced.
QAbstractSpinBox* spinBoxOf(QWidget* editor, QSlider* slider)
{
    const QString stem = slider->objectName().mid(int(qstrlen("slider")));
    for (const char* prefix : {"spinbox", "spinBox"})
        if (auto* box = editor->findChild<QAbstractSpinBox*>(prefix + stem))
            return box;
    return nullptr;
}

double valueOf(const QAbstractSpinBox* box)
{
    if (auto* d = qobject_cast<const QDoubleSpinBox*>(box))
        return showsDirection(box) ? direction(d->value()) : d->value();
    return qobject_cast<const QSpinBox*>(box)->value();
}

// How far a box's value lies from the one expected; for a direction, the shorter way round.
double offBy(const QWidget* box, double value, double expected)
{
    return showsDirection(box) ? direction(value - expected) : value - expected;
}

// A box's value as it holds it, and the ends of its range.
struct BoxRange
{
    double value = 0;
    double minimum = 0;
    double maximum = 0;
};

BoxRange rangeOf(const QAbstractSpinBox* box)
{
    if (auto* d = qobject_cast<const QDoubleSpinBox*>(box))
        return {d->value(), d->minimum(), d->maximum()};
    auto* i = qobject_cast<const QSpinBox*>(box);
    return {double(i->value()), double(i->minimum()), double(i->maximum())};
}

// Where the control stands before the step: what the check of the step compares with.
struct Before
{
    // The value of the control's spin box (or the slider's) and its range; the slider's position
    // and range, or the combo box's item and its count.
    double box = 0;
    BoxRange range;
    int position = 0;
    int lowest = 0;
    int highest = 0;
};

Before standing(QWidget* editor, QWidget* control)
{
    Before b;
    QAbstractSpinBox* box = qobject_cast<QAbstractSpinBox*>(control);
    if (auto* slider = qobject_cast<QSlider*>(control))
    {
        b.position = slider->value();
        b.lowest = slider->minimum();
        b.highest = slider->maximum();
        box = spinBoxOf(editor, slider);
    }
    else if (auto* combo = qobject_cast<QComboBox*>(control))
    {
        b.position = combo->currentIndex();
        b.highest = combo->count() - 1;
    }
    if (box)
    {
        b.box = valueOf(box);
        b.range = rangeOf(box);
    }
    return b;
}

// Why the control did not move one step from where it stood; empty when it did. A step at the end
// of the control's range, or of its spin box's, may move less or not at all.
QString stepFault(QWidget* editor, QWidget* control, Step step, const Before& b,
                  const std::map<QString, QString>& before, const std::map<QString, QString>& after)
{
    const QString name = control->objectName();
    if (step == Step::Tab)
        return before == after ? QString() : QString("the focus change changed what the dialog shows");
    const bool up = step == Step::Up || step == Step::WheelUp || step == Step::Right || step == Step::PageUp;
    if (auto* slider = qobject_cast<QSlider*>(control))
    {
        QAbstractSpinBox* box = spinBoxOf(editor, slider);
        const int moved = slider->value() - b.position;
        const bool sliderAtEnd = up ? b.position == b.highest : b.position == b.lowest;
        const bool boxAtEnd = box && (up ? b.range.value >= b.range.maximum : b.range.value <= b.range.minimum);
        if (moved == 0 && (sliderAtEnd || boxAtEnd))
            return QString();
        if (moved == 0 || (moved > 0) != up || std::abs(moved) > slider->pageStep())
            return QString("slider moved %1 positions").arg(moved);
        if (!box)
            return QString();
        const int factor = slider->property("SPINBOX_SLIDER_FACTOR").toInt();
        const double shown = valueOf(box);
        // The slider steps from its rounded position: within one of its positions.
        if (std::abs(offBy(box, shown, b.box + double(moved) / factor)) > 1.0 / factor + 1e-9)
            return QString("slider moved %1 positions, but %2 went from %3 to %4")
                .arg(moved)
                .arg(box->objectName())
                .arg(b.box, 0, 'g', 10)
                .arg(shown, 0, 'g', 10);
        return QString();
    }
    if (auto* box = qobject_cast<QAbstractSpinBox*>(control))
    {
        const double shown = valueOf(box);
        double single = 1.0;
        double tolerance = 1e-9;
        if (auto* d = qobject_cast<QDoubleSpinBox*>(box))
        {
            single = d->singleStep();
            tolerance += 0.5 * std::pow(10.0, -d->decimals());
        }
        else
        {
            single = qobject_cast<QSpinBox*>(box)->singleStep();
        }
        const double end = up ? b.range.maximum : b.range.minimum;
        const double target = b.box + (up ? single : -single);
        // Stopped at the end of the range, on the way to one step from where it stood.
        const double value = rangeOf(box).value;
        if (value == end
            && (up ? value >= b.range.value && value <= b.range.value + single + tolerance
                   : value <= b.range.value && value >= b.range.value - single - tolerance))
            return QString();
        if (std::abs(offBy(box, shown, target)) > tolerance)
            return QString("%1 went from %2 to %3").arg(name).arg(b.range.value, 0, 'g', 10).arg(value, 0, 'g', 10);
        return QString();
    }
    if (qobject_cast<QCheckBox*>(control))
        return before.at(name) != after.at(name) ? QString() : QString("the check box did not toggle");
    if (auto* combo = qobject_cast<QComboBox*>(control))
    {
        if (combo->currentIndex() == b.position + 1 || (b.position == b.highest && combo->currentIndex() == b.position))
            return QString();
        return QString("the combo box went from item %1 to %2").arg(b.position).arg(combo->currentIndex());
    }
    return QString();
}

// An argument of each type that the editors' public slots take, not empty where it can hold something:
// the slots then have something to hand on.
class SlotArguments
{
public:
    // The argument for a parameter of the type named; null for a type it has none for.
    const void* of(const QByteArray& type) const
    {
        if (type == "bool")
            return &m_bool;
        if (type == "int")
            return &m_int;
        if (type == "QImage")
            return &m_image;
        if (type == "QRegion")
            return &m_region;
        if (type == "QString")
            return &m_text;
        if (type == "ImagePtr" || type.startsWith("Vantix::DataProcessing::Utils::COWPtr<"))
            return &m_vantixImage;
        // The calibration editor's image views, an enumeration: the camera's.
        if (type == "TargetImageEditor")
            return &m_int;
        return nullptr;
    }

private:
    bool m_bool = true;
    int m_int = 0;
    QImage m_image = [] {
        QImage image(40, 30, QImage::Format_Grayscale8);
        image.fill(128);
        return image;
    }();
    QRegion m_region = QRegion(6, 4, 24, 20);
    QString m_text;
    ImagePtr m_vantixImage = MatchingTest::squareImage(40, 30, QRect(10, 8, 16, 12));
};

// Calls every public slot and invokable method that the editor's own classes declare, each once with
// the arguments of SlotArguments. The signatures of those called; one that could not be called begins
// with "not called: ".
QStringList callPublicSlots(EditorWidgetBase* editor)
{
    const SlotArguments arguments;
    QStringList called;
    const QMetaObject* meta = editor->metaObject();
    for (int i = EditorWidgetBase::staticMetaObject.methodCount(); i < meta->methodCount(); ++i)
    {
        const QMetaMethod method = meta->method(i);
        if (method.access() != QMetaMethod::Public
            || (method.methodType() != QMetaMethod::Slot && method.methodType() != QMetaMethod::Method))
            continue;
        const QString signature = QString::fromLatin1(method.methodSignature());
        const QList<QByteArray> types = method.parameterTypes();
        QGenericArgument args[10];
        bool callable = types.size() <= 10;
        for (int p = 0; callable && p < types.size(); ++p)
        {
            const void* value = arguments.of(types.at(p));
            callable = value;
            args[p] = QGenericArgument(types.at(p).constData(), value);
        }
        callable = callable
            && method.invoke(editor, Qt::DirectConnection, args[0], args[1], args[2], args[3], args[4], args[5],
                             args[6], args[7], args[8], args[9]);
        called << (callable ? signature : "not called: " + signature);
    }
    return called;
}

// The setting's name in a settings item "name value".
QString settingName(const QString& item)
{
    return item.section(' ', 0, 0);
}

} // namespace

class tst_EditorOneAction : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void oneStepChangesWhatTheUserChose_data();
    void oneStepChangesWhatTheUserChose();
    void slotsCalledAfterTheDialogEndedReachNothing_data();
    void slotsCalledAfterTheDialogEndedReachNothing();

private:
    struct Row
    {
        int editor;
        int state;
        QString control;
        Step step;
    };
    std::vector<Row> m_rows;
};

void tst_EditorOneAction::initTestCase()
{
    pluginHandle();
    ScriptedDialogs dialogs;
    const LogCapture log;
    // The controls of every editor in every state, as the dialog opens on it.
    int index = 0;
    for (int e = 0; e < int(editors().size()); ++e)
    {
        const EditorSteps& steps = editors()[std::size_t(e)];
        for (int s = 0; s < int(steps.states.size()); ++s)
        {
            const std::shared_ptr<ToolBase> tool = steps.states[std::size_t(s)].make();
            EditorPtr editor = createEditor(steps.module);
            editor->setObject(tool);
            QVERIFY(QTest::qWaitFor([&] { return steps.idle(*tool); }));
            QCoreApplication::processEvents();
            for (const QString& name : steppableControls(editor.get()))
            {
                for (Step step : stepsOf(editor->findChild<QWidget*>(name)))
                    if (inShard(index++))
                        m_rows.push_back({e, s, name, step});
            }
        }
    }
    QVERIFY(!m_rows.empty());
}

void tst_EditorOneAction::oneStepChangesWhatTheUserChose_data()
{
    QTest::addColumn<int>("row");
    for (std::size_t i = 0; i < m_rows.size(); ++i)
    {
        const Row& r = m_rows[i];
        const EditorSteps& steps = editors()[std::size_t(r.editor)];
        QTest::addRow("%s: %s: %s %s", qPrintable(steps.name), qPrintable(steps.states[std::size_t(r.state)].name),
                      qPrintable(r.control), nameOf(r.step))
            << int(i);
    }
}

void tst_EditorOneAction::oneStepChangesWhatTheUserChose()
{
    QFETCH(int, row);
    const Row& r = m_rows[std::size_t(row)];
    const EditorSteps& steps = editors()[std::size_t(r.editor)];
    ScriptedDialogs dialogs;
    const LogCapture log;
    const std::shared_ptr<ToolBase> tool = steps.states[std::size_t(r.state)].make();
    const QStringList held = steps.committed(*tool);

    QStringList faults;
    std::map<QString, QString> before;
    std::map<QString, QString> atOk;
    QStringList after;
    {
        OpenDialog open(steps, tool);
        QVERIFY(open.isActive());
        QWidget* editor = open.editor();
        QWidget* control = editor->findChild<QWidget*>(r.control);
        QVERIFY(control && control->isEnabled() && control->isVisible());
        before = shownControls(editor);
        const Before standingBefore = standing(editor, control);

        perform(control, r.step);
        QCoreApplication::processEvents();
        auto* ok = child<QPushButton>(editor, "pushButtonOk");
        // A model setting changed: the user teaches the model anew before OK.
        if (!ok->isEnabled() && editor->metaObject()->indexOfSlot("doTrain()") >= 0)
        {
            ok->setFocus(Qt::MouseFocusReason);
            QVERIFY(QMetaObject::invokeMethod(editor, "doTrain"));
            // A model the tool cannot teach leaves OK disabled.
            QTRY_VERIFY(editor->isEnabled());
        }
        QVERIFY(open.waitUntilUsable(steps, *tool));
        const bool committed = ok->isEnabled();
        if (committed)
            QTest::mouseClick(ok, Qt::LeftButton);
        else
            child<QPushButton>(editor, "pushButtonCancel")->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        atOk = shownControls(editor);
        // What OK committed, or what it would commit where the dialog does not offer it.
        after = committed ? steps.committed(*tool) : steps.pending(*tool);

        const QString fault = stepFault(editor, control, r.step, standingBefore, before, atOk);
        if (!fault.isEmpty())
            faults << fault;

        // A setting changes only where the dialog visibly changed a widget that shows it; on a focus
        // change alone nothing changes. The widgets of the settings that changed, and the stepped
        // control with its pair, show what the tool holds.
        QStringList holding = {r.control};
        if (auto* slider = qobject_cast<QSlider*>(control))
            if (QAbstractSpinBox* box = spinBoxOf(editor, slider))
                holding << box->objectName();
        for (int i = 0; i < std::max(held.size(), after.size()); ++i)
        {
            const QString h = held.value(i);
            const QString a = after.value(i);
            const QString name = settingName(h);
            if (a == h || steps.notSettings.contains(name))
                continue;
            const auto shownBy = steps.shownBy.find(name);
            bool visible = false;
            if (shownBy != steps.shownBy.end() && r.step != Step::Tab)
            {
                const QRegularExpression widgets(QRegularExpression::anchoredPattern(shownBy->second));
                for (const auto& shown : before)
                {
                    if (!widgets.match(shown.first).hasMatch())
                        continue;
                    holding << shown.first;
                    visible = visible || atOk[shown.first] != shown.second;
                }
            }
            if (!visible)
                faults << QString("%1 -> %2, though the dialog showed no change of it").arg(h, a);
        }

        // The editor refreshed from the tool, as when the host shows it again, shows them as the
        // dialog did at OK (its refresh commits what the dialog would have). Another control may
        // show otherwise what the tool kept, as a minimum kept above its maximum.
        open.editor()->setObject(tool);
        const std::map<QString, QString> refreshed = shownControls(editor);
        holding.removeDuplicates();
        for (const QString& name : qAsConst(holding))
            if (refreshed.at(name) != atOk.at(name))
                faults << QString("%1 showed %2 at OK, but %3 once refreshed from the tool")
                              .arg(name, atOk.at(name), refreshed.at(name));
    }

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
}

void tst_EditorOneAction::slotsCalledAfterTheDialogEndedReachNothing_data()
{
    QTest::addColumn<int>("editor");
    for (int e = 0; e < int(editors().size()); ++e)
        if (inShard(e))
            QTest::newRow(qPrintable(editors()[std::size_t(e)].name)) << e;
}

// A host may call an editor's public slots, and set its template region, at any time: once its dialog
// has ended they reach nothing, and report no failure of a call they did not make.
void tst_EditorOneAction::slotsCalledAfterTheDialogEndedReachNothing()
{
    QFETCH(int, editor);
    const EditorSteps& steps = editors()[std::size_t(editor)];
    ScriptedDialogs dialogs;
    const std::shared_ptr<ToolBase> tool = steps.states.front().make();
    OpenDialog open(steps, tool);
    QVERIFY(open.isActive());
    child<QPushButton>(open.editor(), "pushButtonCancel")->click();
    QVERIFY(!open.dialog()->isVisible());
    QVERIFY(open.waitUntilUsable(steps, *tool));

    const int accesses = tool->accessCount();
    std::vector<Vantix::DataProcessing::Utils::LogRecord> failures;
    {
        const LogCapture log;
        const QStringList called = callPublicSlots(open.editor());
        if (open.editor()->metaObject()->indexOfProperty("templateRegion") >= 0)
        {
            const QImage region = open.editor()->property("templateRegion").value<QImage>();
            QVERIFY(open.editor()->setProperty("templateRegion", region));
        }
        QCOMPARE(called.filter("not called: "), QStringList());
        // Whatever the calls started has ended.
        QCoreApplication::processEvents();
        QVERIFY(open.waitUntilUsable(steps, *tool));
        for (const auto& record : log.records())
            if (record.severity >= Vantix::DataProcessing::Utils::Severity_Error)
                failures.push_back(record);
    }
    QStringList lines;
    for (const auto& record : failures)
        lines << QString::fromStdString(record.message);
    QVERIFY2(lines.isEmpty(), qPrintable(lines.join('\n')));
    QCOMPARE(tool->accessCount(), accesses);
}

QTEST_MAIN(tst_EditorOneAction)
#include "tst_editoroneaction.moc"
