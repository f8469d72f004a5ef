#pragma once

#include <vantixlumettrove/matchingedges.h>
#include <vantixlumettrove/matchingpolicy.h>
#include <vantixlumettrove/matchingsettings.h>
#include <vantixlumettrove/toolbase.h>
#include <vantixlumettrove/trainabletool.h>
#include <vantixlumettrove/trainingcontrol.h>

#include <vantixdataprocessingcore/region.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <memory>

namespace Plugin {
namespace VantixLumetTrove {

// Common base of the pattern and template matching tools: a model taught from a teach image and a
// teach region, its reference point, the edge preview of the teach inputs, and the search settings.
// Every setting is pending until apply(); revertTransientSetting() drops what changed since.
class MatchingBase
    : public ToolBase
    , public TrainableTool
{
    VANTIX_OBJECT_PROTOCOL(MatchingBase)

public:
    using ImagePtr = Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>;
    using RegionPtr = Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IRegion>;

    MatchingBase();
    ~MatchingBase() override;

    GenICam::gcstring getTitle() const override;

    // Teach inputs.
    virtual ImagePtr teachImage() const;
    virtual void setTeachImage(const ImagePtr& image);
    virtual RegionPtr teachRegion() const;
    virtual void setTeachRegion(const RegionPtr& region);

    virtual int teachContrast() const;
    virtual void setTeachContrast(int contrast);
    virtual bool teachContrastIsAuto() const;
    virtual void setTeachContrastIsAuto(bool isAuto);
    virtual MatchingSettings::ScalingMethod teachScalingMethod() const;
    virtual void setTeachScalingMethod(MatchingSettings::ScalingMethod method);
    virtual double teachScalingIsoMin() const;
    virtual void setTeachScalingIsoMin(double value);
    virtual double teachScalingIsoMax() const;
    virtual void setTeachScalingIsoMax(double value);
    virtual double teachScalingVerticalMin() const;
    virtual void setTeachScalingVerticalMin(double value);
    virtual double teachScalingVerticalMax() const;
    virtual void setTeachScalingVerticalMax(double value);
    virtual double teachScalingHorizontalMin() const;
    virtual void setTeachScalingHorizontalMin(double value);
    virtual double teachScalingHorizontalMax() const;
    virtual void setTeachScalingHorizontalMax(double value);
    virtual MatchingSettings::Polarity teachPolarity() const;
    virtual void setTeachPolarity(MatchingSettings::Polarity polarity);
    // Radians.
    virtual double teachSearchAngleTarget() const;
    virtual void setTeachSearchAngleTarget(double radians);
    virtual double teachSearchAngleTolerance() const;
    virtual void setTeachSearchAngleTolerance(double radians);

    // Execution settings.
    virtual MatchingSettings::EdgeColor edgeColor() const;
    virtual void setEdgeColor(MatchingSettings::EdgeColor color);
    virtual int maxNumMatches() const;
    virtual void setMaxNumMatches(int count);
    virtual bool maxNumMatchesIsUnlimited() const;
    virtual void setMaxNumMatchesIsUnlimited(bool unlimited);
    virtual double minScore() const;
    virtual void setMinScore(double score);
    virtual double timeoutSeconds() const;
    virtual void setTimeoutSeconds(double seconds);
    virtual bool timeoutIsEnabled() const;
    virtual void setTimeoutIsEnabled(bool enabled);

    // The teach image's size in RGB8, black but for the edges inside the teach region in the edge
    // colour; empty without teach image or region, or when the region lies outside the image. Only the
    // region's bounding box is written: the rest of a new preview is zero memory that the system has
    // not handed out yet. The last two previews are reused while the caller holds no copy of them, so
    // that a caller that keeps the last one while it asks for the next gets no new memory either.
    virtual ImagePtr previewTemplateEdges();

    // Reference point of the model, in pixels. Outside manual mode it is the centroid of the teach
    // region (clipped to the teach image) and follows every new region.
    virtual bool referencePointManualMode() const;
    virtual void setReferencePointManualMode(bool manual);
    virtual double referencePointManualRow() const;
    virtual void setReferencePointManualRow(double row);
    virtual double referencePointManualColumn() const;
    virtual void setReferencePointManualColumn(double column);
    // Derives the point from the teach region, except in manual mode with a point placed by hand.
    virtual void updateReferencePointFromTeachRegion();

    // The teach state the editor shows.
    virtual MatchingSettings::TeachState teachState() const;
    virtual void setTeachState(const MatchingSettings::TeachState& state);

    // A model exists; the teach inputs differ from those of the model (by content).
    virtual bool isTeached() const;
    virtual bool anyTeachInputDirty() const;

    // Training: the data is a snapshot of the teach inputs; the function never throws.
    std::shared_ptr<TrainData> trainData() override;
    void handleTrainingResult(std::shared_ptr<BackgroundExecutorResult> result) override;

    // The test controls of the trainings (scripted results, gates, counters).
    TrainingControl& trainingControl() { return *m_trainingControl; }

    // For inspection, without noting an access.
    const MatchingSettings& pendingSettings() const { return m_settings.get(); }
    const MatchingSettings& committedSettings() const { return m_settings.committed(); }
    int modelEdgePixels() const;

    struct ReferencePoint
    {
        bool manual = false;
        // A point placed by hand in manual mode, kept by updateReferencePointFromTeachRegion.
        bool placedByHand = false;
        double row = 0.0;
        double column = 0.0;
    };

    // The inputs a model was taught from, and what was found in them.
    struct Model
    {
        ImagePtr image;
        RegionPtr region;
        MatchingSettings::Teach teach;
        ReferencePoint referencePoint;
        int edgePixels = 0;
    };

    // The outcome of one training: the standard result plus the model on success.
    class TrainingResult : public BackgroundExecutorResult
    {
    public:
        TrainingResult(int error, const GenICam::gcstring& message, std::shared_ptr<const Model> model);
        std::shared_ptr<const Model> model() const { return m_model; }

    private:
        std::shared_ptr<const Model> m_model;
    };

    // The training function of a snapshot; public for tests and benchmarks.
    static std::shared_ptr<BackgroundExecutorResult> train(const Model& snapshot,
                                                           const Interruptor& interruptor = Interruptor());

protected:
    template <class F>
    void changeSettings(F&& f);
    void deriveReferencePoint(ReferencePoint& point) const;
    Model snapshot() const;

private:
    TransientSetting<MatchingSettings> m_settings;
    TransientSetting<ImagePtr> m_teachImage;
    TransientSetting<RegionPtr> m_teachRegion;
    TransientSetting<ReferencePoint> m_referencePoint;
    TransientSetting<MatchingSettings::TeachState> m_teachState;
    TransientSetting<std::shared_ptr<const Model>> m_model;
    // The last two previews, reused by the next ones, each with the box written into it.
    struct Preview
    {
        ImagePtr image;
        int box[4] = {0, 0, -1, -1}; // left, top, right, bottom
    };
    Preview m_previews[2];
    int m_lastPreview = 0;
    MatchingEdges m_previewEdges;
    std::shared_ptr<TrainingControl> m_trainingControl = std::make_shared<TrainingControl>();
};

} // namespace VantixLumetTrove
} // namespace Plugin
