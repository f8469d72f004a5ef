/*
 * Trains a colour model from the marked pixels of a teach image and keeps it with the tool's
 * settings. trainData() takes a snapshot of the teach inputs and attaches a function that calls
 * train(), which computes mean and spread per channel; handleTrainingResult() later puts the
 * finished model into the settings. The model remembers the image and region it came from, and
 * anyTeachInputDirty() compares these with the current inputs. Whatever replaces the teach region
 * must also run describeTeachRegion(), because the comparison and the training use the data
 * derived there.
 */
#include <vantixlumettrove/colorclassifier.h>

#include <vantixbase/pixeltype.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace Plugin {
namespace VantixLumetTrove {

namespace {
// Rejection value of one sensitivity step.
constexpr double kValuePerSensitivity = 0.1;
// Runs between two looks at the interruptor.
constexpr std::size_t kRunsPerInterruptCheck = 64;

// Tells train() how to find the channels of a pixel. The order array maps a model channel to its
// position in memory, so models hold red, green, blue whichever way the image stores them.
struct PixelLayout
{
    int channels = 0;
    int bytesPerChannel = 0;
    int bytesPerPixel = 0;
    int order[3] = {0, 1, 2};
};

// Returns false for an unsupported type and then leaves the layout untouched.
bool layoutOf(Vantix::EPixelType type, PixelLayout& layout)
{
    switch (type)
    {
    case Vantix::PixelType_Mono8:
        layout = {1, 1, 1, {0, 0, 0}};
        return true;
    case Vantix::PixelType_Mono16:
        layout = {1, 2, 2, {0, 0, 0}};
        return true;
    case Vantix::PixelType_RGB8:
        layout = {3, 1, 3, {0, 1, 2}};
        return true;
    case Vantix::PixelType_BGR8:
        // Channel 0, red, is read from position 2 of the pixel.
        layout = {3, 1, 3, {2, 1, 0}};
        return true;
    case Vantix::PixelType_RGBa8:
        // The pixel is four bytes wide but has three channels, so alpha is stepped over and never
        // enters the statistics.
        layout = {3, 1, 4, {0, 1, 2}};
        return true;
    case Vantix::PixelType_BGRa8:
        layout = {3, 1, 4, {2, 1, 0}};
        return true;
    case Vantix::PixelType_RGB16:
        layout = {3, 2, 6, {0, 1, 2}};
        return true;
    default:
        return false;
    }
}

std::shared_ptr<BackgroundExecutorResult> failure(const char* message)
{
    return std::make_shared<BackgroundExecutorResult>(BackgroundExecutorResult::FailedWithMessage, message);
}

// The training's inputs, taken when the tool hands out its training.
class ColorClassifierTrainData : public TrainData
{
public:
    TeachInputs::ImagePtr image;
    TeachInputs::RegionPtr region;
    bool banded = false;
    // Null when the region was banded; the training function then normalizes the region itself.
    std::shared_ptr<const TeachInputs::Runs> runs;
};
} // namespace

RejectionThresholdSensitivity RejectionThresholdSensitivity::defaultValue()
{
    return RejectionThresholdSensitivity(ColorClassifier::sm_defaultSensitivity);
}

// Out of range steps are clamped rather than refused, which lets fromValue() try the neighbours of
// the first and last step freely.
RejectionThresholdSensitivity RejectionThresholdSensitivity::fromSensitivity(int sensitivity)
{
    return RejectionThresholdSensitivity(
        std::clamp(sensitivity, ColorClassifier::sm_minSensitivity, ColorClassifier::sm_maxSensitivity));
}

RejectionThresholdSensitivity RejectionThresholdSensitivity::fromValue(double value)
{
    // NaN would pass through std::clamp() and has no meaningful rounding, so it gets the default
    // step.
    if (std::isnan(value))
        return defaultValue();
    const double steps = std::clamp(value / kValuePerSensitivity, double(ColorClassifier::sm_minSensitivity),
                                    double(ColorClassifier::sm_maxSensitivity));
    // The nearest step, checked against its neighbours by the values themselves, so that the value of
    // a step always comes back to that step.
    int best = int(std::lround(steps));
    // Given steps 2 to 4 in range, 0.34 is 3.4 steps and rounds to 3; the distances to 0.2, 0.3
    // and 0.4 then confirm 3.
    for (int candidate = best - 1; candidate <= best + 1; ++candidate)
    {
        const RejectionThresholdSensitivity c = fromSensitivity(candidate);
        const RejectionThresholdSensitivity b = fromSensitivity(best);
        const double dc = std::abs(c.value() - value);
        const double db = std::abs(b.value() - value);
        // On an exact tie the higher sensitivity wins.
        if (dc < db || (dc == db && c.sensitivity() > b.sensitivity()))
            best = c.sensitivity();
    }
    return fromSensitivity(best);
}

double RejectionThresholdSensitivity::value() const
{
    return m_sensitivity * kValuePerSensitivity;
}

ColorClassifierTrainingResult::ColorClassifierTrainingResult(std::shared_ptr<const ColorClassifierModel> model)
    : BackgroundExecutorResult(Success)
    , m_model(std::move(model))
{ }

ColorClassifierTrainingResult::~ColorClassifierTrainingResult() = default;

// Needs a model to be present. train() knows the runs but not the region they came from, so the
// region is added afterwards.
void ColorClassifierTrainingResult::setTeachRegion(const TeachInputs::RegionPtr& region, bool banded)
{
    // The model is shared as const, so a changed copy takes its place and other holders keep
    // seeing the old one.
    auto model = std::make_shared<ColorClassifierModel>(*m_model);
    model->region = region;
    model->banded = banded;
    m_model = model;
}

namespace {
ColorClassifierSettings defaultSettings()
{
    ColorClassifierSettings settings;
    settings.rejectionValue = RejectionThresholdSensitivity::defaultValue().value();
    return settings;
}
} // namespace

ColorClassifier::ColorClassifier()
    : m_settings(this, defaultSettings())
    , m_training(std::make_shared<TrainingControl>())
{ }

ColorClassifier::~ColorClassifier() = default;

GenICam::gcstring ColorClassifier::getTitle() const
{
    return "Color Classifier Basic";
}

double ColorClassifier::rejectionValue() const
{
    noteCall("rejectionValue");
    return m_settings.get().rejectionValue;
}

void ColorClassifier::setRejectionValue(double value)
{
    noteCall("setRejectionValue");
    // The value is stored as given, without rounding to a sensitivity step.
    change([value](ColorClassifierSettings& settings) { settings.rejectionValue = value; });
}

bool ColorClassifier::isInverseRegion() const
{
    noteCall("isInverseRegion");
    return m_settings.get().inverseRegion;
}

void ColorClassifier::setInverseRegion(bool inverse)
{
    noteCall("setInverseRegion");
    change([inverse](ColorClassifierSettings& settings) { settings.inverseRegion = inverse; });
}

TeachInputs::ImagePtr ColorClassifier::teachImage() const
{
    noteCall("teachImage");
    return m_settings.get().teachImage;
}

void ColorClassifier::setTeachImage(const TeachInputs::ImagePtr& image)
{
    noteCall("setTeachImage");
    change([&image](ColorClassifierSettings& settings) { settings.teachImage = image; });
}

TeachInputs::RegionPtr ColorClassifier::teachRegion() const
{
    noteCall("teachRegion");
    return m_settings.get().teachRegion;
}

// The region and its derived data change within one change() call, so the settings are not left
// with runs of an earlier region.
void ColorClassifier::setTeachRegion(const TeachInputs::RegionPtr& region)
{
    noteCall("setTeachRegion");
    change([&region](ColorClassifierSettings& settings) {
        settings.teachRegion = region;
        describeTeachRegion(settings);
    });
}

// Works out whether the region is already canonical and banded. If not, the normalized runs are
// kept for later comparisons and training; if so, teachRuns stays null and readers normalize when
// they need to.
void ColorClassifier::describeTeachRegion(ColorClassifierSettings& settings)
{
    static const TeachInputs::Runs none;
    const TeachInputs::Runs& runs = settings.teachRegion ? settings.teachRegion->entries() : none;
    settings.teachBanded = TeachInputs::isCanonicalBanded(runs);
    // Drops the runs of the previous region, which would otherwise survive when the new one is
    // banded.
    settings.teachRuns.reset();
    if (!settings.teachBanded)
        settings.teachRuns = std::make_shared<const TeachInputs::Runs>(TeachInputs::normalizedRuns(runs));
}

ColorClassifier::TeachState ColorClassifier::teachState() const
{
    noteCall("teachState");
    return m_settings.get().teachState;
}

void ColorClassifier::setTeachState(const TeachState& state)
{
    noteCall("setTeachState");
    change([&state](ColorClassifierSettings& settings) { settings.teachState = state; });
}

bool ColorClassifier::isTeached() const
{
    noteCall("isTeached");
    return m_settings.get().model != nullptr;
}

// Goes from cheap to costly tests: image, region pointer, banded lists, and finally the normalized
// runs.
bool ColorClassifier::anyTeachInputDirty() const
{
    noteCall("anyTeachInputDirty");
    const ColorClassifierSettings& settings = m_settings.get();
    static const TeachInputs::Runs none;
    const TeachInputs::Runs& teachRuns = settings.teachRegion ? settings.teachRegion->entries() : none;
    // Without a model there is nothing to compare with, so an image with pixels or a region with
    // runs counts as untrained input.
    if (!settings.model)
        return TeachInputs::hasPixels(settings.teachImage) || !teachRuns.empty();
    const ColorClassifierModel& model = *settings.model;
    if (!TeachInputs::sameImage(model.image, settings.teachImage))
        return true;
    // The same region object, or none on both sides, needs no comparison of runs.
    if (model.region.get() == settings.teachRegion.get())
        return false;
    // Two canonical banded lists cover the same pixels exactly when they are equal.
    if (model.banded && settings.teachBanded)
        return (model.region ? model.region->entries() : none) != teachRuns;
    // Normalizes only when describeTeachRegion() left no runs; otherwise this stays empty and
    // unused.
    const TeachInputs::Runs normalized =
        settings.teachRuns ? TeachInputs::Runs() : TeachInputs::normalizedRuns(teachRuns);
    const TeachInputs::Runs& teach = settings.teachRuns ? *settings.teachRuns : normalized;
    return !TeachInputs::sameRuns(model.runs ? *model.runs : none, teach);
}

// The inputs are copied out of the settings now, so setting another image or region later does not
// alter a training already handed out.
std::shared_ptr<TrainData> ColorClassifier::trainData()
{
    noteCall("trainData");
    auto data = std::make_shared<ColorClassifierTrainData>();
    const ColorClassifierSettings& settings = m_settings.get();
    data->image = settings.teachImage;
    data->region = settings.teachRegion;
    data->banded = settings.teachBanded;
    data->runs = settings.teachRuns;
    data->setTrainingFunction(
        TrainingControl::controlledTraining(m_training, [](TrainData& trainData, const Interruptor& interruptor) {
            // The cast relies on the function being set on a ColorClassifierTrainData, as it is
            // here.
            auto& own = static_cast<ColorClassifierTrainData&>(trainData);
            // Normalized here, on the training's thread, when the region did not need it before.
            const std::shared_ptr<const TeachInputs::Runs> runs = own.runs
                ? own.runs
                : std::make_shared<const TeachInputs::Runs>(TeachInputs::normalizedRuns(own.region));
            std::shared_ptr<BackgroundExecutorResult> result = train(own.image, runs, interruptor);
            // Failed and cancelled trainings return the plain base type and are passed on
            // unchanged.
            if (auto* trained = dynamic_cast<ColorClassifierTrainingResult*>(result.get()))
                trained->setTeachRegion(own.region, own.banded);
            return result;
        }));
    return data;
}

// Takes over the model of a successful training. A null, failed, cancelled or foreign result
// leaves the present model in place.
void ColorClassifier::handleTrainingResult(std::shared_ptr<BackgroundExecutorResult> result)
{
    noteCall("handleTrainingResult");
    // Comes before the early returns, so the training control hears of each result, even a null
    // one.
    m_training->noteHandledResult(result);
    if (!result)
        return;
    if (TrainingControl::failedOrCancelled(result->error()))
        return;
    const auto* trained = dynamic_cast<const ColorClassifierTrainingResult*>(result.get());
    if (!trained || !trained->model())
        return;
    change([trained](ColorClassifierSettings& settings) { settings.model = trained->model(); });
}

void ColorClassifier::presetSettings(const ColorClassifierSettings& settings)
{
    ColorClassifierSettings preset = settings;
    // The derived region data is computed afresh, so whatever the caller had in teachBanded and
    // teachRuns does not count.
    describeTeachRegion(preset);
    m_settings.set(preset);
    m_settings.applySetting();
}

// Runs without access to a tool object and works on its arguments alone. For each channel it
// gathers the sum and the sum of squares over the runs, then derives mean and standard deviation
// in one pass over the pixels.
std::shared_ptr<BackgroundExecutorResult> ColorClassifier::train(const TeachInputs::ImagePtr& image,
                                                                 const std::shared_ptr<const TeachInputs::Runs>& runs,
                                                                 const Interruptor& interruptor)
{
    try
    {
        if (!TeachInputs::hasPixels(image))
            return failure("There is no teach image.");
        PixelLayout layout;
        if (!layoutOf(image->getPixelType(), layout))
            return failure("The pixel type of the teach image is not supported.");
        const int width = int(image->getWidth());
        const int height = int(image->getHeight());
        const std::size_t stride = image->getStride();
        const auto* pixels = static_cast<const std::uint8_t*>(image->getConstBuffer());
        if (!pixels)
            return failure("There is no teach image.");

        double sum[3] = {0, 0, 0};
        double sumSquares[3] = {0, 0, 0};
        std::size_t count = 0;
        std::size_t done = 0;
        // Null runs act as an empty list and end in the "covers no pixel" failure. A pixel listed
        // in two runs would count twice, so callers pass normalized runs.
        for (const auto& run : runs ? *runs : TeachInputs::Runs())
        {
            // The first check comes at the 64th run; shorter lists are covered by the check after
            // the loop.
            if (++done % kRunsPerInterruptCheck == 0 && interruptor.isInterrupted())
                return std::make_shared<BackgroundExecutorResult>(BackgroundExecutorResult::Cancelled,
                                                                  "Training interrupted.");
            if (run.row < 0 || run.row >= height)
                continue;
            // Both columns are inclusive. In an image 640 wide, a run from 630 to 700 is cut to
            // 630 to 639 and adds 10 pixels.
            const int first = std::max(run.startColumn, 0);
            const int last = std::min(run.endColumn, width - 1);
            const std::uint8_t* line = pixels + std::size_t(run.row) * stride;
            for (int x = first; x <= last; ++x)
            {
                const std::uint8_t* pixel = line + std::size_t(x) * std::size_t(layout.bytesPerPixel);
                for (int c = 0; c < layout.channels; ++c)
                {
                    const std::uint8_t* channel = pixel + layout.order[c] * layout.bytesPerChannel;
                    double v = *channel;
                    if (layout.bytesPerChannel == 2)
                    {
                        std::uint16_t wide;
                        // Copying the bytes avoids any demand on the buffer's alignment; the value
                        // is read in the machine's own byte order.
                        std::memcpy(&wide, channel, sizeof(wide));
                        v = wide;
                    }
                    sum[c] += v;
                    sumSquares[c] += v * v;
                }
            }
            // A run wholly left or right of the image has last below first and must not reduce the
            // count.
            if (last >= first)
                count += std::size_t(last - first + 1);
        }
        if (interruptor.isInterrupted())
            return std::make_shared<BackgroundExecutorResult>(BackgroundExecutorResult::Cancelled,
                                                              "Training interrupted.");
        // Also protects the divisions by count below.
        if (count == 0)
            return failure("The marked region covers no pixel of the teach image.");

        auto model = std::make_shared<ColorClassifierModel>();
        model->channels = layout.channels;
        model->pixelCount = count;
        for (int c = 0; c < layout.channels; ++c)
        {
            const double mean = sum[c] / double(count);
            // Mean of the squares minus square of the mean: for 10 and 14 that is 148 - 144 = 4, a
            // spread of 2. Rounding can push a flat colour slightly below zero, which the square
            // root could not take.
            const double variance = std::max(0.0, sumSquares[c] / double(count) - mean * mean);
            model->mean[c] = mean;
            // A flat colour still admits the neighbouring values.
            model->spread[c] = std::max(1.0, std::sqrt(variance));
        }
        // Image and runs are kept so that anyTeachInputDirty() can later compare them with the
        // current inputs.
        model->image = image;
        model->runs = runs;
        return std::make_shared<ColorClassifierTrainingResult>(model);
    }
    catch (...)
    {
        // An exception from the steps above becomes an ordinary failure result instead of leaving
        // the training function.
        return std::make_shared<BackgroundExecutorResult>(BackgroundExecutorResult::FailedWithoutMessage);
    }
}

} // namespace VantixLumetTrove
} // namespace Plugin
