#pragma once

#include <vantixlumettrove/teachinputs.h>
#include <vantixlumettrove/teachstate.h>
#include <vantixlumettrove/toolbase.h>
#include <vantixlumettrove/trainabletool.h>
#include <vantixlumettrove/trainingcontrol.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <memory>

namespace Plugin {
namespace VantixLumetTrove {

// The colour model a training makes: mean and spread of each channel over the marked pixels, and the
// teach inputs it was made from.
struct ColorClassifierModel
{
    int channels = 0;
    double mean[3] = {0, 0, 0};
    double spread[3] = {0, 0, 0};
    std::size_t pixelCount = 0;
    TeachInputs::ImagePtr image;
    // The teach region as given, whether its runs are canonical banded, and its normalized runs.
    TeachInputs::RegionPtr region;
    bool banded = false;
    std::shared_ptr<const TeachInputs::Runs> runs;
};

// The colour classifier's settings; the tool keeps a pending and a committed copy.
struct ColorClassifierSettings
{
    double rejectionValue = 0;
    bool inverseRegion = false;
    TeachInputs::ImagePtr teachImage;
    TeachInputs::RegionPtr teachRegion;
    // Set with the region: whether its own runs are canonical banded (a region made from a QRegion),
    // and else its normalized runs; either way its pixels compare without normalizing it again.
    bool teachBanded = true;
    std::shared_ptr<const TeachInputs::Runs> teachRuns;
    TeachState teachState;
    std::shared_ptr<const ColorClassifierModel> model;
};

// The sensitivity a user sets, and the rejection value the classifier uses: the largest distance of
// a pixel from the model, in units of the model's spread, that still counts as a match. Every integer
// sensitivity maps to one value and back to itself; any other value maps to its nearest sensitivity.
class RejectionThresholdSensitivity
{
public:
    static RejectionThresholdSensitivity defaultValue();
    // Clamped into [ColorClassifier::sm_minSensitivity, ColorClassifier::sm_maxSensitivity].
    static RejectionThresholdSensitivity fromSensitivity(int sensitivity);
    // The sensitivity whose value is nearest (the higher one on a tie); NaN gives the default.
    static RejectionThresholdSensitivity fromValue(double value);

    int sensitivity() const { return m_sensitivity; }
    double value() const;

private:
    explicit RejectionThresholdSensitivity(int sensitivity)
        : m_sensitivity(sensitivity)
    { }
    int m_sensitivity;
};

// Recognises pixels of the taught colour. Taught from a teach image and a teach region: the training
// runs on a snapshot of both, without the node lock, and hands its model back through
// handleTrainingResult. Every call is noted in the call log with the lock flag.
class ColorClassifier
    : public ToolBase
    , public TrainableTool
{
    VANTIX_OBJECT_PROTOCOL(ColorClassifier)

public:
    using TeachState = Plugin::VantixLumetTrove::TeachState;

    static constexpr int sm_minSensitivity = 1;
    static constexpr int sm_maxSensitivity = 100;
    static constexpr int sm_defaultSensitivity = 50;

    ColorClassifier();
    ~ColorClassifier() override;

    GenICam::gcstring getTitle() const override;

    virtual double rejectionValue() const;
    virtual void setRejectionValue(double value);
    virtual bool isInverseRegion() const;
    virtual void setInverseRegion(bool inverse);

    virtual TeachInputs::ImagePtr teachImage() const;
    virtual void setTeachImage(const TeachInputs::ImagePtr& image);
    virtual TeachInputs::RegionPtr teachRegion() const;
    virtual void setTeachRegion(const TeachInputs::RegionPtr& region);
    virtual TeachState teachState() const;
    virtual void setTeachState(const TeachState& state);

    // A model exists.
    virtual bool isTeached() const;
    // The teach image or region differ (by content) from the model's; with no model, true as soon as
    // there is a teach image or a marked pixel.
    virtual bool anyTeachInputDirty() const;

    std::shared_ptr<TrainData> trainData() override;
    // A success that carries a model of this tool makes it the pending model; other results leave it.
    void handleTrainingResult(std::shared_ptr<BackgroundExecutorResult> result) override;

    // The training on a snapshot, as the worker runs it; never throws. Error 1 with a message for no
    // usable teach image, an unsupported pixel type, and a region that covers no image pixel; error 3
    // when interrupted.
    static std::shared_ptr<BackgroundExecutorResult> train(const TeachInputs::ImagePtr& image,
                                                           const std::shared_ptr<const TeachInputs::Runs>& runs,
                                                           const Interruptor& interruptor);

    // For tests and inspection, without noting an access.
    TrainingControl& trainingControl() { return *m_training; }
    const ColorClassifierSettings& pendingSettings() const { return m_settings.get(); }
    const ColorClassifierSettings& committedSettings() const { return m_settings.committed(); }
    // Sets pending and committed settings at once, as a stored recipe would (teachBanded and teachRuns
    // are made from teachRegion).
    void presetSettings(const ColorClassifierSettings& settings);

private:
    static void describeTeachRegion(ColorClassifierSettings& settings);
    // Changes the pending settings with f.
    template <class F>
    void change(F&& f)
    {
        ColorClassifierSettings settings = m_settings.get();
        f(settings);
        m_settings.set(settings);
    }

    TransientSetting<ColorClassifierSettings> m_settings;
    std::shared_ptr<TrainingControl> m_training;
};

// What a successful colour training returns: the result and its model.
class ColorClassifierTrainingResult : public BackgroundExecutorResult
{
public:
    explicit ColorClassifierTrainingResult(std::shared_ptr<const ColorClassifierModel> model);
    ~ColorClassifierTrainingResult() override;
    const std::shared_ptr<const ColorClassifierModel>& model() const { return m_model; }
    // The region the model was taught from, as given (the model's runs are its normalized pixels).
    void setTeachRegion(const TeachInputs::RegionPtr& region, bool banded);

private:
    std::shared_ptr<const ColorClassifierModel> m_model;
};

} // namespace VantixLumetTrove
} // namespace Plugin
