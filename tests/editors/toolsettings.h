/*
 * Flattens a tool's settings into a list of strings, so that one QCOMPARE can compare two states
 * and a failure shows the item that differs. An overload for the tool's type picks the getters and
 * a chained builder turns each value into text. Two templates run that overload inside locked(),
 * one on the tool as it stands, the other after dropping its pending edits. The latter changes the
 * tool, so a test that needs both readings takes the pending one first. The teach helpers set an
 * image and a region, then run the training function directly on the calling thread.
 */
#pragma once

// Shared by the editor tests that compare what a tool holds before and after the user acts: every
// tool's settings as "name value" items, read pending or committed under the node lock, and tools
// taught from small teach inputs as after a successful Teach.

#include "nodelock.h"

#include "matchingtestsupport.h"

#include <vantixlumettrove/barcodebase.h>
#include <vantixlumettrove/calibration.h>
#include <vantixlumettrove/colorclassifier.h>
#include <vantixlumettrove/datacodebase.h>
#include <vantixlumettrove/featureextraction.h>
#include <vantixlumettrove/matchingbase.h>
#include <vantixlumettrove/metrology1d.h>
#include <vantixlumettrove/regionmorphology.h>
#include <vantixlumettrove/regionselection.h>
#include <vantixlumettrove/thresholdabsolute.h>
#include <vantixlumettrove/thresholdauto.h>
#include <vantixlumettrove/thresholdrelative.h>

#include <vantixdataprocessingcore/region.h>

#include <QRect>
#include <QString>
#include <QStringList>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace EditorTest {

using namespace Plugin::VantixLumetTrove;
using ImagePtr = Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>;
using RegionPtr = Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IRegion>;

// Settings as "name value" items, doubles with all their digits; images by identity, regions by
// their runs.
class Fields
{
public:
    // 17 significant digits tell any two different doubles apart, so even a rounding error in the
    // last bit shows as a change; 0.1 reads "0.10000000000000001".
    Fields& operator()(const char* name, double v) { return add(name, QString::number(v, 'g', 17)); }
    Fields& operator()(const char* name, int v) { return add(name, QString::number(v)); }
    // Without this overload a bool would be promoted to int and read 1 or 0.
    Fields& operator()(const char* name, bool v) { return add(name, v ? "true" : "false"); }
    Fields& operator()(const char* name, const GenICam::gcstring& v) { return add(name, QString::fromUtf8(v.c_str())); }
    Fields& operator()(const char* name, const void* identity)
    {
        // The address in hex. It identifies an object only while that object lives, since a later
        // one may be given the same address.
        return add(name, identity ? QString::number(quintptr(identity), 16) : QString("null"));
    }
    Fields& operator()(const char* name, const ImagePtr& image)
    {
        // An image with equal pixels in another object therefore counts as a change, and a null
        // image reads "null".
        return (*this)(name, static_cast<const void*>(image.get()));
    }
    Fields& operator()(const char* name, const RegionPtr& region)
    {
        // A null region reads "null", one without runs "{}", so the two stay distinct.
        if (!region)
            return add(name, "null");
        QStringList runs;
        // A run in row 4 over columns 6 to 29 reads "4:6-29". Runs keep the order of entries(), so
        // the same pixels split into other runs compare as different.
        for (const auto& run : region->entries())
            runs << QString("%1:%2-%3").arg(run.row).arg(run.startColumn).arg(run.endColumn);
        return add(name, "{" + runs.join(',') + "}");
    }
    Fields& operator()(const char* name, const TeachState& state)
    {
        // The message is filled in last, so a percent sign in its text is not taken for a
        // placeholder. The wording is part of the item: the same id with another text counts as a
        // change.
        return add(name,
                   QString("%1 %2 '%3'").arg(state.id()).arg(int(state.severity())).arg(state.messageRich().c_str()));
    }
    // Returns a copy, so the list outlives the temporary Fields on which a chain of calls is
    // built.
    QStringList items() const { return m_items; }

private:
    Fields& add(const char* name, const QString& value)
    {
        // Both placeholders are replaced in one call, so a "%1" or "%2" inside the value stays as
        // it is.
        m_items << QString("%1 %2").arg(name, value);
        return *this;
    }
    // In the order of the calls; lists are compared position by position, so an overload must add
    // its items in a fixed order.
    QStringList m_items;
};

inline QStringList settingsOf(FeatureExtraction& t)
{
    QStringList features;
    for (auto f : t.featuresSelected())
        features << QString::number(f);
    // One item for the whole selection; with nothing selected it still exists, as "features " with
    // no numbers.
    return {"features " + features.join(',')};
}

inline QStringList settingsOf(RegionSelection& t)
{
    // Limits are listed even while their check is disabled, so a change to a value that is not in
    // effect is noticed too.
    return Fields()("areaIsEnabled", t.areaIsEnabled())("areaUnit", int(t.areaUnit()))("areaMin", t.areaMin())(
               "areaMax", t.areaMax())("areaMaxIsUnlimited", t.areaMaxIsUnlimited())(
               "roundnessIsEnabled", t.roundnessIsEnabled())("roundnessMin", t.roundnessMin())(
               "roundnessMax", t.roundnessMax())("rectangularityIsEnabled", t.rectangularityIsEnabled())(
               "rectangularityMin", t.rectangularityMin())("rectangularityMax", t.rectangularityMax())
        .items();
}

inline QStringList settingsOf(RegionMorphology& t)
{
    // One copy of the record, so that the items below come from a single reading.
    const MorphOpParams p = t.params();
    return Fields()("morphOp", int(p.morphOp))("maskShape", int(p.maskShape))("maskRadius", p.maskRadius)(
               "maskWidth", p.maskWidth)("maskHeight", p.maskHeight)("findConnected", p.findConnectedComponents)
        .items();
}

inline QStringList settingsOf(ThresholdAbsolute& t)
{
    const auto s = t.settings();
    return Fields()("minGray", s.minGray)("maxGray", s.maxGray).items();
}

inline QStringList settingsOf(ThresholdAuto& t)
{
    return Fields()("polarity", t.settings().polarity).items();
}

inline QStringList settingsOf(ThresholdRelative& t)
{
    const auto s = t.settings();
    return Fields()("filterSize", s.filterSize)("threshold", s.threshold)("polarity", s.polarity).items();
}

inline QStringList settingsOf(BarcodeBase& t)
{
    const BarcodeSettings s = t.settings();
    QStringList types;
    for (BarcodeType type : s.types)
        types << QString::number(int(type));
    // The types are joined into one last item, so the number of items does not depend on how many
    // types are selected; types 3 and 5 would read "types 3,5".
    return Fields()("group", s.group)("numCodes", s.numCodes)("numCodesUnlimited", s.numCodesUnlimited)(
               "timeoutSecs", s.timeoutSecs)("timeoutEnabled", s.timeoutEnabled)
               .items()
        << "types " + types.join(',');
}

inline QStringList settingsOf(DataCodeBase& t)
{
    const DataCodeSettings s = t.settings();
    return Fields()("numCodes", s.numCodes)("numCodesUnlimited", s.numCodesUnlimited)("timeoutSecs", s.timeoutSecs)(
               "timeoutEnabled", s.timeoutEnabled)("recognitionMode", s.recognitionMode)("polarity", s.polarity)
        .items();
}

inline QStringList settingsOf(MatchingBase& t)
{
    // Besides the inputs this lists what teaching leaves behind (state, taught flag, edge pixels),
    // so a lost or replaced model can show even when no parameter changed.
    return Fields()("teachImage", t.teachImage())("teachRegion", t.teachRegion())("contrast", t.teachContrast())(
               "contrastIsAuto", t.teachContrastIsAuto())("edgeColor", int(t.edgeColor()))(
               "scalingMethod", int(t.teachScalingMethod()))("isoMin", t.teachScalingIsoMin())(
               "isoMax", t.teachScalingIsoMax())("verticalMin", t.teachScalingVerticalMin())(
               "verticalMax", t.teachScalingVerticalMax())("horizontalMin", t.teachScalingHorizontalMin())(
               "horizontalMax", t.teachScalingHorizontalMax())("polarity", int(t.teachPolarity()))(
               "angleTarget", t.teachSearchAngleTarget())("angleTolerance", t.teachSearchAngleTolerance())(
               "maxNumMatches", t.maxNumMatches())("unlimited", t.maxNumMatchesIsUnlimited())("minScore", t.minScore())(
               "timeout", t.timeoutSeconds())("timeoutEnabled", t.timeoutIsEnabled())("manualMode",
                                                                                      t.referencePointManualMode())(
               "referenceRow", t.referencePointManualRow())("referenceColumn", t.referencePointManualColumn())(
               "teachState", t.teachState())("taught", t.isTeached())("modelEdgePixels", t.modelEdgePixels())
        .items();
}

inline QStringList settingsOf(ColorClassifier& t)
{
    // pendingSettings() here is the tool's own member, not the template below. The model is
    // compared by address: a new model object counts as a change even if it was trained from the
    // same inputs.
    return Fields()("rejectionValue", t.rejectionValue())("inverse", t.isInverseRegion())("teachImage", t.teachImage())(
               "teachRegion", t.teachRegion())("teachState", t.teachState())("taught", t.isTeached())(
               "model", static_cast<const void*>(t.pendingSettings().model.get()))
        .items();
}

inline QStringList settingsOf(Metrology1D& t)
{
    const Metrology1DSettings s = t.metrology1DSettings();
    // The reference stays valid through the return statement because s is a local copy.
    const Rectangle2& r = s.rect2();
    return Fields()("row", r.rowCenter())("column", r.columnCenter())("angle", r.angleDeg())(
               "length1", r.fullLength1())("length2", r.fullLength2())("sigma", s.sigma())("threshold", s.threshold())(
               "transition", int(s.transition()))("select", int(s.select()))("teachImage", s.sharedTeachImage())
        .items();
}

inline QStringList settingsOf(Calibration& t)
{
    // The points are listed next to their valid flag whatever it says, so coordinates that change
    // while the flag is false are still noticed.
    const InputWorldCoordinatesMachine w = t.teachInputWorldCoordinatesMachine();
    const InputImageCoordinatesMachine i = t.teachInputImageCoordinatesMachine();
    return Fields()("plate", t.teachCalibPlateDescriptionPath())("direction", t.teachMachineCszDirection())(
               "applyMachine", t.getApplyMachineCalib())("worldValid", w.valid)("p1X", w.p1X)("p1Y", w.p1Y)(
               "p2X", w.p2X)("p2Y", w.p2Y)("imageValid", i.valid)("p1Row", i.p1Row)("p1Column", i.p1Column)(
               "p2Row", i.p2Row)("p2Column", i.p2Column)("cameraImage", t.teachCameraImage())(
               "machineImage", t.teachMachineImage())("model", static_cast<const void*>(t.model().get()))
        .items();
}

// Works for a derived tool through the overload of its base, as for MatchingBase. A new settingsOf
// overload must be declared above this template: argument-dependent lookup searches the tool's
// namespaces, not EditorTest.
template <class Tool>
QStringList pendingSettings(Tool& tool)
{
    QStringList settings;
    locked(tool, [&](Tool& t) { settings = settingsOf(t); });
    return settings;
}

// The tool's committed settings: what it holds once the pending ones are dropped.
template <class Tool>
QStringList committedSettings(Tool& tool)
{
    QStringList settings;
    locked(tool, [&](Tool& t) {
        // Reverting and reading share one locked() call, so no other holder of the lock gets in
        // between. The pending edits are lost for good: with minGray 10 committed and 20 pending,
        // this returns "minGray 10", and pendingSettings called afterwards does too.
        t.revertTransientSetting();
        settings = settingsOf(t);
    });
    return settings;
}

inline RegionPtr rectRegion(const QRect& rect)
{
    using Vantix::DataProcessing::Threading::RecursiveMutex;
    auto* region = new Vantix::DataProcessing::Core::Region(std::make_shared<RecursiveMutex>());
    std::vector<Vantix::DataProcessing::Core::RegionEntry> runs;
    // right() and bottom() are inclusive in QRect: QRect(6, 4, 24, 20) gives 20 runs, rows 4 to
    // 23, each over columns 6 to 29. A height of 0 gives no runs.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        runs.emplace_back(rect.left(), rect.right(), y);
    region->setEntries(runs);
    return RegionPtr(region);
}

// Trains the tool on the teach inputs it holds and keeps the model with teach state 2, as after a
// successful Teach.
template <class Tool, class State>
void teach(Tool& tool, const State& taught)
{
    // The training data is taken from the tool here, so image and region must be set before the
    // call.
    const auto data = tool.trainData();
    const auto result = data->trainingFunction()(*data);
    // On failure this returns from teach() only, before the tool has received anything; the
    // calling test runs on unless it checks QTest::currentTestFailed().
    QCOMPARE(result->error(), int(BackgroundExecutorResult::Success));
    tool.handleTrainingResult(result);
    // Set last, so the given state stands whatever handling the result did to it.
    tool.setTeachState(taught);
}

inline void teachMatching(MatchingBase& t)
{
    t.setTeachImage(MatchingTest::squareImage(40, 30, QRect(10, 8, 16, 12)));
    // Columns 6 to 29 and rows 4 to 23, four pixels more on each side than the rectangle at
    // columns 10 to 25 and rows 8 to 19, so its outline lies inside the teach region.
    t.setTeachRegion(rectRegion(QRect(6, 4, 24, 20)));
    teach(t,
          MatchingSettings::TeachState(MatchingSettings::TeachState::Id_Taught, "Teaching was completed successfully.",
                                       Severity_Success));
}

inline void teachColors(ColorClassifier& t)
{
    t.setTeachImage(MatchingTest::squareImage(40, 30, QRect(10, 8, 16, 12)));
    // Columns 12 to 19 and rows 10 to 15, wholly within the rectangle passed to squareImage,
    // unlike the region for matching, which reaches beyond it.
    t.setTeachRegion(rectRegion(QRect(12, 10, 8, 6)));
    teach(t, ColorClassifier::TeachState(2, "Teaching was completed successfully.", Severity_Success));
}

// A starting state of a tool with one settings record: the tool's record as f changes it.
template <class Tool, class Record>
std::function<void(Tool&)> record(std::function<void(Record&)> f)
{
    // f is captured by copy, so the returned function may outlive the argument. It writes the
    // whole record back, so fields that f leaves alone keep the values the tool had when it ran.
    // It takes no lock itself, and f must not be empty.
    return [f](Tool& t) {
        Record s = t.settings();
        f(s);
        t.setSettings(s);
    };
}

} // namespace EditorTest
