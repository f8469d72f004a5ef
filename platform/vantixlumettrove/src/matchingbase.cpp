/*
 * Holds the teach inputs and settings of a matching tool, draws a preview of the template edges
 * and trains a model from them. Training works on a snapshot: trainData copies the inputs, train
 * checks them and counts edge pixels without touching the tool, and handleTrainingResult takes
 * over the model of a successful run. The model keeps the inputs it was made from, so comparing
 * them with the current ones tells whether it is out of date. The reference point follows the
 * teach region until it is placed by hand in manual mode.
 */
#include <vantixlumettrove/interruptor.h>
#include <vantixlumettrove/matchingbase.h>
#include <vantixlumettrove/teachinputs.h>

#include <vantixdataprocessingcore/bufferprovider.h>
#include <vantixdataprocessingcore/threading.h>

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <utility>

namespace Plugin {
namespace VantixLumetTrove {

using Vantix::DataProcessing::Core::IImage;
using Vantix::DataProcessing::Core::Image;
using Vantix::DataProcessing::Core::RegionEntry;
using Vantix::DataProcessing::Threading::RecursiveMutex;

namespace {

struct Rgb
{
    std::uint8_t r, g, b;
};

Rgb colourOf(MatchingSettings::EdgeColor colour)
{
    switch (colour)
    {
    case MatchingSettings::EdgeColor_Cyan:
        return {0, 255, 255};
    case MatchingSettings::EdgeColor_Pink:
        return {255, 64, 200};
    case MatchingSettings::EdgeColor_Yellow:
        return {255, 255, 0};
    default:
        return {0, 255, 0};
    }
}

// Buffers that start zero-filled. Large ones are fresh pages of the system, which take no memory
// until they are written.
class ZeroedBufferProvider : public Vantix::DataProcessing::Core::IBufferProvider
{
public:
    std::shared_ptr<std::uint8_t> allocate(std::size_t size) override
    {
        constexpr std::size_t freshPagesFrom = std::size_t(1) << 20;
        if (size >= freshPagesFrom)
        {
            // Anonymous mappings are zero-filled by the system, so no memset is needed; one would
            // touch all the pages and make them take memory.
            void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (pages == MAP_FAILED)
                return nullptr;
            // The deleter keeps the size because munmap, unlike free, has to be told the length.
            return std::shared_ptr<std::uint8_t>(static_cast<std::uint8_t*>(pages),
                                                 [size](std::uint8_t* p) { munmap(p, size); });
        }
        // calloc may return null for zero bytes, which would look like a failed allocation, so at
        // least one byte is requested.
        return std::shared_ptr<std::uint8_t>(static_cast<std::uint8_t*>(std::calloc(size ? size : 1, 1)), std::free);
    }
};

// The inputs of one training, copied when the executor is made.
class MatchingTrainData : public TrainData
{
public:
    // The base is built before m_snapshot, so the function handed to it must not run until this
    // object is complete. The cast holds as long as the function is called with the object it was
    // made for.
    MatchingTrainData(MatchingBase::Model snapshot, const std::shared_ptr<TrainingControl>& control)
        : TrainData(TrainingControl::controlledTraining(
            control,
            [](TrainData& data, const Interruptor& interruptor) {
                return MatchingBase::train(static_cast<MatchingTrainData&>(data).m_snapshot, interruptor);
            }))
        , m_snapshot(std::move(snapshot))
    { }

private:
    MatchingBase::Model m_snapshot;
};

} // namespace

MatchingBase::TrainingResult::TrainingResult(int error, const GenICam::gcstring& message,
                                             std::shared_ptr<const Model> model)
    : BackgroundExecutorResult(error, message)
    , m_model(std::move(model))
{ }

MatchingBase::MatchingBase()
    : m_settings(this, MatchingSettings())
    , m_teachImage(this, ImagePtr())
    , m_teachRegion(this, RegionPtr())
    , m_referencePoint(this, ReferencePoint())
    , m_teachState(this, MatchingSettings::TeachState())
    , m_model(this, nullptr)
{ }

MatchingBase::~MatchingBase() = default;

GenICam::gcstring MatchingBase::getTitle() const
{
    return "Matching";
}

// Edits a copy and stores it as a whole, so m_settings gets one set call per change, however many
// fields f touches.
template <class F>
void MatchingBase::changeSettings(F&& f)
{
    MatchingSettings settings = m_settings.get();
    f(settings);
    m_settings.set(settings);
}

MatchingBase::ImagePtr MatchingBase::teachImage() const
{
    noteAccess();
    return m_teachImage.get();
}

// Replaces the image alone. The reference point was derived with the size of the image then
// present and is not derived anew here; call updateReferencePointFromTeachRegion for that.
void MatchingBase::setTeachImage(const ImagePtr& image)
{
    noteCall("setTeachImage");
    m_teachImage.set(image);
}

MatchingBase::RegionPtr MatchingBase::teachRegion() const
{
    noteAccess();
    return m_teachRegion.get();
}

void MatchingBase::setTeachRegion(const RegionPtr& region)
{
    noteCall("setTeachRegion");
    m_teachRegion.set(region);
    ReferencePoint point = m_referencePoint.get();
    // A point placed by hand in manual mode outlives a new region; in the other cases it moves to
    // the new region's centroid.
    if (!point.manual || !point.placedByHand)
    {
        deriveReferencePoint(point);
        m_referencePoint.set(point);
    }
}

// Makes a getter and setter pair for one field. The field may be a path such as teach.contrast,
// and #setter turns the setter's name into the text passed to noteCall. Values are stored as
// given, without a range check.
#define VANTIX_MATCHING_SETTING(Type, getter, setter, field) \
    Type MatchingBase::getter() const \
    { \
        noteAccess(); \
        return m_settings.get().field; \
    } \
    void MatchingBase::setter(Type value) \
    { \
        noteCall(#setter); \
        changeSettings([value](MatchingSettings& s) { s.field = value; }); \
    }

// Fields under teach are part of what a model is trained from, so changing one makes
// anyTeachInputDirty report true. Fields under execution are left out of that comparison and need
// no new training.
VANTIX_MATCHING_SETTING(int, teachContrast, setTeachContrast, teach.contrast)
VANTIX_MATCHING_SETTING(bool, teachContrastIsAuto, setTeachContrastIsAuto, teach.contrastIsAuto)
VANTIX_MATCHING_SETTING(MatchingSettings::ScalingMethod, teachScalingMethod, setTeachScalingMethod, teach.scalingMethod)
VANTIX_MATCHING_SETTING(double, teachScalingIsoMin, setTeachScalingIsoMin, teach.scalingIsoMin)
VANTIX_MATCHING_SETTING(double, teachScalingIsoMax, setTeachScalingIsoMax, teach.scalingIsoMax)
VANTIX_MATCHING_SETTING(double, teachScalingVerticalMin, setTeachScalingVerticalMin, teach.scalingVerticalMin)
VANTIX_MATCHING_SETTING(double, teachScalingVerticalMax, setTeachScalingVerticalMax, teach.scalingVerticalMax)
VANTIX_MATCHING_SETTING(double, teachScalingHorizontalMin, setTeachScalingHorizontalMin, teach.scalingHorizontalMin)
VANTIX_MATCHING_SETTING(double, teachScalingHorizontalMax, setTeachScalingHorizontalMax, teach.scalingHorizontalMax)
VANTIX_MATCHING_SETTING(MatchingSettings::Polarity, teachPolarity, setTeachPolarity, teach.polarity)
VANTIX_MATCHING_SETTING(double, teachSearchAngleTarget, setTeachSearchAngleTarget, teach.searchAngleTarget)
VANTIX_MATCHING_SETTING(double, teachSearchAngleTolerance, setTeachSearchAngleTolerance, teach.searchAngleTolerance)
VANTIX_MATCHING_SETTING(MatchingSettings::EdgeColor, edgeColor, setEdgeColor, execution.edgeColor)
VANTIX_MATCHING_SETTING(int, maxNumMatches, setMaxNumMatches, execution.maxNumMatches)
VANTIX_MATCHING_SETTING(bool, maxNumMatchesIsUnlimited, setMaxNumMatchesIsUnlimited, execution.maxNumMatchesIsUnlimited)
VANTIX_MATCHING_SETTING(double, minScore, setMinScore, execution.minScore)
VANTIX_MATCHING_SETTING(double, timeoutSeconds, setTimeoutSeconds, execution.timeoutSeconds)
VANTIX_MATCHING_SETTING(bool, timeoutIsEnabled, setTimeoutIsEnabled, execution.timeoutIsEnabled)

#undef VANTIX_MATCHING_SETTING

MatchingBase::ImagePtr MatchingBase::previewTemplateEdges()
{
    noteCall("previewTemplateEdges");
    const ImagePtr& image = m_teachImage.get();
    const RegionPtr& region = m_teachRegion.get();
    // The order matters: image and region are tested before they are dereferenced, and load comes
    // last because it fills m_previewEdges, which the rest of the method reads.
    if (!image || image->isEmpty(true) || !region || region->isEmpty()
        || !m_previewEdges.load(
            *image, MatchingEdges::clip(region->entries(), int(image->getWidth()), int(image->getHeight()))))
    {
        // Without usable inputs both kept previews are let go, which frees their buffers unless a
        // caller still holds them.
        for (Preview& preview : m_previews)
            preview = Preview();
        return ImagePtr();
    }
    const std::uint32_t width = image->getWidth();
    const std::uint32_t height = image->getHeight();
    // A preview may be written again only if no caller shares it, or an image already handed out
    // would change. The size must match too, since the buffer is laid out for it.
    const auto reusable = [width, height](const Preview& preview) {
        return preview.image && preview.image.isUnique() && preview.image->getWidth() == width
            && preview.image->getHeight() == height;
    };
    // The one not handed out last first, so that the caller's last preview stays as it is.
    int slot = 1 - m_lastPreview;
    // With slot 1 handed out last, slot 0 is tried first; slot 1 is taken only if slot 0 is still
    // held or does not fit.
    if (!reusable(m_previews[slot]))
        slot = m_lastPreview;
    Preview& preview = m_previews[slot];
    if (reusable(preview))
    {
        // Nobody else holds it: only the box written last needs clearing.
        IImage& target = *preview.image;
        auto* buffer = static_cast<std::uint8_t*>(target.getBuffer());
        const std::size_t stride = target.getStride();
        // The box bounds are inclusive, hence <= and + 1. A box from column 10 to 19 clears 10
        // pixels, or 30 bytes, in each of its rows, which is far less work than clearing the whole
        // image.
        for (int row = preview.box[1]; row <= preview.box[3]; ++row)
            std::memset(buffer + std::size_t(row) * stride + std::size_t(preview.box[0]) * 3, 0,
                        std::size_t(preview.box[2] - preview.box[0] + 1) * 3);
    }
    else
    {
        // Neither slot can be reused. The older one gets a new image, and a caller still holding
        // the previous one keeps it. The zero-filled buffer makes the new image black from the
        // start.
        slot = 1 - m_lastPreview;
        m_previews[slot].image =
            ImagePtr(new Image(Vantix::PixelType_RGB8, width, height, 0, std::make_shared<ZeroedBufferProvider>(),
                               std::make_shared<RecursiveMutex>()));
    }
    m_lastPreview = slot;
    Preview& written = m_previews[slot];
    // Black but for the edges, which lie in the region's bounding box.
    written.box[0] = m_previewEdges.left();
    written.box[1] = m_previewEdges.top();
    written.box[2] = m_previewEdges.right();
    written.box[3] = m_previewEdges.bottom();

    const MatchingSettings& settings = m_settings.get();
    const int contrast = settings.teach.contrastIsAuto ? m_previewEdges.estimateContrast() : settings.teach.contrast;
    const Rgb colour = colourOf(settings.execution.edgeColor);
    IImage& target = *written.image;
    auto* buffer = static_cast<std::uint8_t*>(target.getBuffer());
    const std::size_t stride = target.getStride();
    m_previewEdges.forEachEdge(contrast, [&](int row, int column) {
        std::uint8_t* p = buffer + std::size_t(row) * stride + std::size_t(column) * 3;
        p[0] = colour.r;
        p[1] = colour.g;
        p[2] = colour.b;
        return true;
    });
    return written.image;
}

bool MatchingBase::referencePointManualMode() const
{
    noteAccess();
    return m_referencePoint.get().manual;
}

void MatchingBase::setReferencePointManualMode(bool manual)
{
    noteCall("setReferencePointManualMode");
    ReferencePoint point = m_referencePoint.get();
    // Setting the mode already in force must not reach the reset below, which would discard a
    // point placed by hand.
    if (manual == point.manual)
        return;
    point.manual = manual;
    // Either way the point starts from the one derived from the region.
    point.placedByHand = false;
    deriveReferencePoint(point);
    m_referencePoint.set(point);
}

double MatchingBase::referencePointManualRow() const
{
    noteAccess();
    return m_referencePoint.get().row;
}

void MatchingBase::setReferencePointManualRow(double row)
{
    noteCall("setReferencePointManualRow");
    ReferencePoint point = m_referencePoint.get();
    point.row = row;
    // In automatic mode the value is stored but not marked as placed, so the next derivation from
    // the region overwrites it.
    point.placedByHand = point.manual;
    m_referencePoint.set(point);
}

double MatchingBase::referencePointManualColumn() const
{
    noteAccess();
    return m_referencePoint.get().column;
}

void MatchingBase::setReferencePointManualColumn(double column)
{
    noteCall("setReferencePointManualColumn");
    ReferencePoint point = m_referencePoint.get();
    point.column = column;
    point.placedByHand = point.manual;
    m_referencePoint.set(point);
}

void MatchingBase::updateReferencePointFromTeachRegion()
{
    noteCall("updateReferencePointFromTeachRegion");
    ReferencePoint point = m_referencePoint.get();
    if (point.manual && point.placedByHand)
        return;
    deriveReferencePoint(point);
    m_referencePoint.set(point);
}

// Sets the point to the centroid of the region's pixels inside the image, each run weighted by its
// length. Columns 0 to 3 in row 2 and 0 to 1 in row 3 give row (4 * 2 + 2 * 3) / 6 = 2.33 and
// column (4 * 1.5 + 2 * 0.5) / 6 = 1.17. Without a region, or with no pixel left after clipping,
// the point is (0, 0).
void MatchingBase::deriveReferencePoint(ReferencePoint& point) const
{
    const ImagePtr& image = m_teachImage.get();
    const RegionPtr& region = m_teachRegion.get();
    point.row = 0.0;
    point.column = 0.0;
    if (!region)
        return;
    // Without an image there is no upper bound to clip to, so the largest int stands in and only
    // negative rows and columns are cut off.
    const int width = image && !image->isEmpty(true) ? int(image->getWidth()) : std::numeric_limits<int>::max();
    const int height = image && !image->isEmpty(true) ? int(image->getHeight()) : std::numeric_limits<int>::max();
    double pixels = 0.0;
    double rows = 0.0;
    double columns = 0.0;
    for (const RegionEntry& run : MatchingEdges::clip(region->entries(), width, height))
    {
        const double n = double(run.endColumn - run.startColumn + 1);
        pixels += n;
        rows += n * run.row;
        columns += n * (double(run.startColumn) + double(run.endColumn)) / 2.0;
    }
    if (pixels > 0.0)
    {
        point.row = rows / pixels;
        point.column = columns / pixels;
    }
}

MatchingSettings::TeachState MatchingBase::teachState() const
{
    noteAccess();
    return m_teachState.get();
}

void MatchingBase::setTeachState(const MatchingSettings::TeachState& state)
{
    noteCall("setTeachState");
    m_teachState.set(state);
}

bool MatchingBase::isTeached() const
{
    noteAccess();
    return m_model.get() != nullptr;
}

// Compares the current inputs with those stored in the model; having no model counts as dirty. The
// reference point is not compared, so moving it does not ask for new training.
bool MatchingBase::anyTeachInputDirty() const
{
    noteAccess();
    const std::shared_ptr<const Model>& model = m_model.get();
    if (!model)
        return true;
    return model->teach != m_settings.get().teach || !TeachInputs::sameImage(model->image, m_teachImage.get())
        || !TeachInputs::sameRegion(model->region, m_teachRegion.get());
}

int MatchingBase::modelEdgePixels() const
{
    const std::shared_ptr<const Model>& model = m_model.get();
    return model ? model->edgePixels : 0;
}

// Takes the inputs as they are now. Changes made to the tool while training runs do not reach it,
// and show up as dirty once its model is in place.
MatchingBase::Model MatchingBase::snapshot() const
{
    Model model;
    model.image = m_teachImage.get();
    model.region = m_teachRegion.get();
    model.teach = m_settings.get().teach;
    model.referencePoint = m_referencePoint.get();
    return model;
}

std::shared_ptr<TrainData> MatchingBase::trainData()
{
    noteCall("trainData");
    return std::make_shared<MatchingTrainData>(snapshot(), m_trainingControl);
}

void MatchingBase::handleTrainingResult(std::shared_ptr<BackgroundExecutorResult> result)
{
    noteCall("handleTrainingResult");
    // The control is told first, before the early returns, so that it also hears of null, failed
    // and cancelled results.
    m_trainingControl->noteHandledResult(result);
    if (!result)
        return;
    // A failed or cancelled training leaves the previous model in force.
    if (TrainingControl::failedOrCancelled(result->error()))
        return;
    // The cast gives null for a result of another kind, which is then ignored.
    if (const auto* trained = dynamic_cast<const TrainingResult*>(result.get()))
        if (trained->model())
            m_model.set(trained->model());
}

std::shared_ptr<BackgroundExecutorResult> MatchingBase::train(const Model& snapshot, const Interruptor& interruptor)
{
    // A stop can come through the interruptor passed in or through the flag of the thread that
    // runs the training; either one counts.
    auto interrupted = [&interruptor] {
        return interruptor.isInterrupted() || Interruptor::isCurrentThreadInterrupted();
    };
    auto failed = [](const char* message) {
        return std::make_shared<TrainingResult>(BackgroundExecutorResult::FailedWithMessage, message, nullptr);
    };
    auto cancelled = [] {
        return std::make_shared<TrainingResult>(BackgroundExecutorResult::Cancelled, GenICam::gcstring(), nullptr);
    };
    if (interrupted())
        return cancelled();
    if (!snapshot.image || snapshot.image->isEmpty(true))
        return failed("There is no teach image.");
    if (!snapshot.region || snapshot.region->isEmpty())
        return failed("There is no teach region. Mark the model in the image first.");
    const IImage& image = *snapshot.image;
    if (!MatchingEdges::canRead(image.getPixelType()))
        return failed("The pixel type of the teach image is not supported.");
    auto runs = MatchingEdges::clip(snapshot.region->entries(), int(image.getWidth()), int(image.getHeight()));
    if (runs.empty())
        return failed("The teach region lies outside the teach image.");

    MatchingEdges edges;
    // The return value can be passed over: the checks above have already ruled out empty runs, an
    // empty image and an unreadable pixel type.
    edges.load(image, std::move(runs));
    if (interrupted())
        return cancelled();
    const int contrast = snapshot.teach.contrastIsAuto ? edges.estimateContrast() : snapshot.teach.contrast;
    bool stopped = false;
    int visited = 0;
    const int count = edges.forEachEdge(contrast, [&](int, int) {
        // The mask lets the flags be read on every 4096th call only, which keeps the check cheap
        // in the loop yet lets a long training stop early.
        if ((++visited & 0xfff) == 0 && interrupted())
        {
            stopped = true;
            return false;
        }
        return true;
    });
    // Comes before the count is judged, because a stopped walk leaves a partial count that could
    // be mistaken for too few edges.
    if (stopped || interrupted())
        return cancelled();
    if (count < MatchingSettings::sm_minModelEdgePixels)
        return failed("Too few edges in the teach region. Lower the contrast or mark a larger region.");

    // The model is the snapshot plus its edge count, so later comparisons see the inputs that were
    // really used.
    auto model = std::make_shared<Model>(snapshot);
    model->edgePixels = count;
    return std::make_shared<TrainingResult>(BackgroundExecutorResult::Success, GenICam::gcstring(), model);
}

} // namespace VantixLumetTrove
} // namespace Plugin
