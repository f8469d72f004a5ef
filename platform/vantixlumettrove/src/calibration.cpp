/*
 * Simulates a calibration tool whose teach inputs and trained model are all transient settings.
 * trainData() copies the pending inputs into a snapshot and attaches a training function, which
 * later works on that snapshot without touching the tool. The function checks plate and camera
 * image, fills the camera table, then adds the machine part. handleTrainingResult() takes the
 * outcome back and updates the pending model, which apply() commits or a revert drops. A scripted
 * result, shared with the running trainings under its own mutex, can replace the computed one.
 */
#include <vantixlumettrove/calibration.h>

#include <vantixlumettrove/calibrationplate.h>
#include <vantixlumettrove/interruptor.h>
#include <vantixlumettrove/teachinputs.h>

#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

namespace Plugin {
namespace VantixLumetTrove {

namespace {
using ImagePtr = Calibration::ImagePtr;
using TextResult = CalibrationTrainingResult::TextResult;

// The inputs of one training, copied under the node lock.
class CalibrationTrainData : public TrainData
{
public:
    GenICam::gcstring platePath;
    GenICam::gcstring direction;
    bool applyMachine = false;
    InputWorldCoordinatesMachine world;
    InputImageCoordinatesMachine image;
    ImagePtr cameraImage;
    ImagePtr machineImage;
};

// Both arguments are doubles, so a pattern may hold only floating-point conversions, at most two;
// with a single conversion b is ignored. Text beyond 95 characters is cut off.
GenICam::gcstring format(const char* pattern, double a, double b = 0.0)
{
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, pattern, a, b);
    return buffer;
}

// Guards the fallback in train(): a size may be taken from the name only when the path has no
// directory part.
bool isBareName(const GenICam::gcstring& path)
{
    return std::string(path.c_str()).find('/') == std::string::npos;
}

// The first size in millimetres in a text: one to six digits, optional white space, "mm" in any case.
bool findSizeMm(const std::string& text, std::string& digits)
{
    // The cast matters because std::isdigit is undefined for negative values, which a plain char
    // can hold.
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const auto isM = [](char c) { return c == 'm' || c == 'M'; };
    // In "plate_100mm.vcal" the match starts at index 6 with a run of 3, the next two characters
    // are "mm", and digits becomes "100". Without a match digits is left untouched.
    for (std::size_t start = 0; start < text.size(); ++start)
    {
        std::size_t run = 0;
        while (start + run < text.size() && run < 6 && isDigit(text[start + run]))
            ++run;
        for (; run > 0; --run)
        {
            std::size_t next = start + run;
            while (next < text.size() && std::isspace(static_cast<unsigned char>(text[next])))
                ++next;
            if (next + 1 < text.size() && isM(text[next]) && isM(text[next + 1]))
            {
                digits = text.substr(start, run);
                return true;
            }
        }
    }
    return false;
}

// A built-in plate named only by its file name: the size comes from the name ("plate_100mm.vcal").
bool plateFromName(const GenICam::gcstring& name, CalibrationPlate& plate)
{
    std::string digits;
    if (!findSizeMm(std::string(name.c_str()), digits))
        return false;
    plate.name = name;
    // Cannot throw, since findSizeMm() delivers one to six digits.
    plate.sizeMm = std::stod(digits);
    plate.rows = plate.columns = 7;
    // Seven dots per side are spaced at an eighth of the plate size: 100 mm gives 12.5 mm.
    plate.dotDistanceMm = plate.sizeMm / 8.0;
    // A name such as "plate_0mm" fails here after plate has been filled in, so callers may use
    // plate only when this returns true.
    return plate.sizeMm > 0.0;
}

std::shared_ptr<BackgroundExecutorResult> failure(const char* message)
{
    return std::make_shared<CalibrationTrainingResult>(BackgroundExecutorResult::FailedWithMessage, message);
}

// Appends to all three lists together, so that the same index addresses one table row in each.
void addRow(TextResult& text, const GenICam::gcstring& criterion, const GenICam::gcstring& value,
            const GenICam::gcstring& quality)
{
    text.criteria.push_back(criterion);
    text.values.push_back(value);
    text.quality.push_back(quality);
}

// Reports through the state of its own text result and never fails the whole training: 1 is
// success, 2 switched off, 3 no image, 4 coinciding markers. States 2 and 3 return early, without
// an image or coordinates in the result.
void calibrateMachine(const CalibrationTrainData& data, CalibrationTrainingResult& result)
{
    TextResult text;
    if (!data.applyMachine)
    {
        text.state = 2;
        text.header = "Machine calibration is switched off.";
        result.setTextResultMachine(text);
        return;
    }
    if (!TeachInputs::hasPixels(data.machineImage))
    {
        text.state = 3;
        text.header = "No machine calibration image.";
        result.setTextResultMachine(text);
        return;
    }
    const double w = data.machineImage->getWidth();
    const double h = data.machineImage->getHeight();
    InputImageCoordinatesMachine found = data.image;
    // Without valid markers, two are assumed at half height, at 30% and 70% of the width. For a
    // 640 x 480 image they lie in row 240 at columns 192 and 448, 256 px apart.
    if (found.valid != 1)
        found = {1, 0.5 * h, 0.3 * w, 0.5 * h, 0.7 * w};
    InputWorldCoordinatesMachine world = data.world;
    if (world.valid != 1)
        world = {1, 0.0, 0.0, 0.05, 0.0};

    const double pixels = std::hypot(found.p2Row - found.p1Row, found.p2Column - found.p1Column);
    // World coordinates are in metres and the table shows millimetres: the default markers, 0.05
    // apart, give 50.0 mm.
    const double millimetres = 1000.0 * std::hypot(world.p2X - world.p1X, world.p2Y - world.p1Y);
    text.state = pixels > 0.0 && millimetres > 0.0 ? 1 : 4;
    text.header = text.state == 1 ? "Machine calibration successful." : "The markers P1 and P2 must not coincide.";
    addRow(text, "Marker distance (image)", format("%.1f px", pixels), pixels > 0.0 ? "Good" : "Poor");
    addRow(text, "Marker distance (world)", format("%.1f mm", millimetres), millimetres > 0.0 ? "Good" : "Poor");
    addRow(text, "Axis direction", data.direction, "-");
    // Coinciding markers also get here, so their result still carries the table, the image and the
    // coordinates used.
    result.setTextResultMachine(text);
    result.setImageResultMachine(Vantix::DataProcessing::Core::Variant(data.machineImage));
    result.setDetectedImageCoordsMachine(found);
    result.setDetectedWorldCoordsMachine(world);
}

// Deterministic stand-in of the calibration: a few interruptible steps, then the tables.
std::shared_ptr<BackgroundExecutorResult> train(TrainData& trainData, const Interruptor& interruptor)
{
    // The downcast is unchecked and relies on this function being run only with the
    // CalibrationTrainData that trainData() creates.
    const auto& data = static_cast<const CalibrationTrainData&>(trainData);
    for (int step = 0; step < 4; ++step)
    {
        // Polled before each of the four short sleeps; an interruption after the last poll no
        // longer cancels the training.
        if (interruptor.isInterrupted())
            return std::make_shared<CalibrationTrainingResult>(BackgroundExecutorResult::Cancelled);
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (data.platePath.empty())
        return failure("No calibration plate selected.");
    CalibrationPlate plate;
    GenICam::gcstring reason;
    // The file is tried first and the name only if reading fails. If both fail, the user sees the
    // reason given by the file read.
    if (!CalibrationPlate::read(data.platePath, plate, reason)
        && !(isBareName(data.platePath) && plateFromName(data.platePath, plate)))
        return failure(reason.c_str());
    if (!TeachInputs::hasPixels(data.cameraImage))
        return failure("No camera calibration image.");

    auto result = std::make_shared<CalibrationTrainingResult>();
    const double w = data.cameraImage->getWidth();
    const double h = data.cameraImage->getHeight();
    // Treats the plate as spanning the shorter image side: 100 mm over 640 x 480 px gives 0.2083
    // mm per pixel.
    const double pixelSize = plate.sizeMm / std::min(w, h);
    TextResult camera;
    camera.state = 1;
    camera.header = "Camera calibration successful.";
    addRow(camera, "Calibration plate", format("%g mm", plate.sizeMm), "-");
    addRow(camera, "Image size", format("%.0f x %.0f px", w, h), std::min(w, h) >= 240 ? "Good" : "Poor");
    addRow(camera, "Pixel size", format("%.4f mm", pixelSize), "Good");
    // The error is computed from the image size, not measured: a shorter side of 480 px gives 0.08
    // + 0.033, shown as 0.11 px.
    addRow(camera, "Mean error", format("%.2f px", 0.08 + 16.0 / std::min(w, h)), "Good");
    result->setTextResultCamera(camera);
    result->setImageResultPlane(Vantix::DataProcessing::Core::Variant(data.cameraImage));
    calibrateMachine(data, *result);
    return result;
}
} // namespace

// Owned jointly by the tool and the training functions it hands out, so it outlives the tool if a
// training is still running.
struct Calibration::ScriptedResult
{
    std::mutex mutex;
    std::shared_ptr<BackgroundExecutorResult> next;

    std::shared_ptr<BackgroundExecutorResult> take()
    {
        std::lock_guard<std::mutex> guard(mutex);
        // Moving out leaves next null, so each scripted result is used by one training only.
        return std::move(next);
    }
};

// Each setting registers itself with this tool during construction, which puts the model under
// apply and revert just like the inputs.
Calibration::Calibration()
    : m_platePath(this, GenICam::gcstring())
    , m_direction(this, "to_camera")
    , m_applyMachine(this, false)
    , m_worldCoordinates(this, InputWorldCoordinatesMachine())
    , m_imageCoordinates(this, InputImageCoordinatesMachine())
    , m_cameraImage(this, ImagePtr())
    , m_machineImage(this, ImagePtr())
    , m_model(this, nullptr)
    , m_scriptedResult(std::make_shared<ScriptedResult>())
{ }

// Replaces a scripted result not yet taken; null removes it. It is picked up when a training body
// runs, so a training created earlier may still receive it.
void Calibration::setNextResult(std::shared_ptr<BackgroundExecutorResult> result)
{
    std::lock_guard<std::mutex> guard(m_scriptedResult->mutex);
    m_scriptedResult->next = std::move(result);
}

Calibration::~Calibration() = default;

GenICam::gcstring Calibration::getTitle() const
{
    return "Calibration Basic";
}

// Getters are counted only, while setters also enter the call log under the literal name given,
// which should stay equal to the method's name.
GenICam::gcstring Calibration::teachCalibPlateDescriptionPath() const
{
    noteAccess();
    return m_platePath.get();
}
void Calibration::setTeachCalibPlateDescriptionPath(const GenICam::gcstring& path)
{
    noteCall("setTeachCalibPlateDescriptionPath");
    m_platePath.set(path);
}
GenICam::gcstring Calibration::teachMachineCszDirection() const
{
    noteAccess();
    return m_direction.get();
}
void Calibration::setTeachMachineCszDirection(const GenICam::gcstring& direction)
{
    noteCall("setTeachMachineCszDirection");
    m_direction.set(direction);
}
bool Calibration::getApplyMachineCalib() const
{
    noteAccess();
    return m_applyMachine.get();
}
void Calibration::setApplyMachineCalib(bool apply)
{
    noteCall("setApplyMachineCalib");
    m_applyMachine.set(apply);
}

InputWorldCoordinatesMachine Calibration::teachInputWorldCoordinatesMachine() const
{
    noteAccess();
    return m_worldCoordinates.get();
}

void Calibration::setTeachInputWorldCoordinatesMachine(const InputWorldCoordinatesMachine& coordinates)
{
    noteCall("setTeachInputWorldCoordinatesMachine");
    m_worldCoordinates.set(coordinates);
}

InputImageCoordinatesMachine Calibration::teachInputImageCoordinatesMachine() const
{
    noteAccess();
    return m_imageCoordinates.get();
}

// Coordinates not marked valid are stored as they are; calibrateMachine() substitutes defaults in
// its own copy, leaving this setting unchanged.
void Calibration::setTeachInputImageCoordinatesMachine(const InputImageCoordinatesMachine& coordinates)
{
    noteCall("setTeachInputImageCoordinatesMachine");
    m_imageCoordinates.set(coordinates);
}

Calibration::ImagePtr Calibration::teachCameraImage() const
{
    noteAccess();
    return m_cameraImage.get();
}
// An image without pixels is accepted here and turns into a failure only when the training runs.
void Calibration::setTeachCameraImage(const ImagePtr& image)
{
    noteCall("setTeachCameraImage");
    m_cameraImage.set(image);
}
Calibration::ImagePtr Calibration::teachMachineImage() const
{
    noteAccess();
    return m_machineImage.get();
}
void Calibration::setTeachMachineImage(const ImagePtr& image)
{
    noteCall("setTeachMachineImage");
    m_machineImage.set(image);
}

// Looks at the pending model, so it is true as soon as a successful result was handled, before any
// apply().
bool Calibration::isTeached() const
{
    noteAccess();
    return m_model.get() != nullptr;
}

// Unlike the other getters this one is not counted as an access, so reading it leaves the access
// record unchanged.
std::shared_ptr<const CalibrationTrainingResult> Calibration::model() const
{
    return m_model.get();
}

// Reads the pending values directly instead of through the getters, so the whole snapshot counts
// as one access. Setter calls made afterwards do not affect this training.
std::shared_ptr<TrainData> Calibration::trainData()
{
    noteCall("trainData");
    auto data = std::make_shared<CalibrationTrainData>();
    data->platePath = m_platePath.get();
    data->direction = m_direction.get();
    data->applyMachine = m_applyMachine.get();
    data->world = m_worldCoordinates.get();
    data->image = m_imageCoordinates.get();
    data->cameraImage = m_cameraImage.get();
    data->machineImage = m_machineImage.get();
    // The function captures shared pointers and not this, because it may run on a worker thread
    // after the tool is gone.
    data->setTrainingFunction(TrainingControl::controlledTraining(
        m_trainingControl, [scripted = m_scriptedResult](TrainData& trainData, const Interruptor& interruptor) {
            // A scripted result, even a success, skips train() with its input checks and
            // interruption polls.
            std::shared_ptr<BackgroundExecutorResult> result = scripted->take();
            return result ? result : train(trainData, interruptor);
        }));
    return data;
}

void Calibration::handleTrainingResult(std::shared_ptr<BackgroundExecutorResult> result)
{
    noteCall("handleTrainingResult");
    // Noted before the type check, so that results which do not change the model are counted too.
    m_trainingControl->noteHandledResult(result);
    auto calibration = std::dynamic_pointer_cast<const CalibrationTrainingResult>(result);
    // Null and results of another class, such as a plain BackgroundExecutorResult, end here and
    // leave the model as it was.
    if (!calibration)
        return;
    // A failure discards the previous model and a cancellation keeps it; any other code installs
    // the new result. The change stays pending until apply().
    if (calibration->error() == BackgroundExecutorResult::FailedWithMessage
        || calibration->error() == BackgroundExecutorResult::FailedWithoutMessage)
        m_model.set(nullptr);
    else if (calibration->error() != BackgroundExecutorResult::Cancelled)
        m_model.set(calibration);
}

} // namespace VantixLumetTrove
} // namespace Plugin
