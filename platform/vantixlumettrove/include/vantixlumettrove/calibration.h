#pragma once

#include <vantixlumettrove/calibrationcoordinates.h>
#include <vantixlumettrove/calibrationtrainingresult.h>
#include <vantixlumettrove/toolbase.h>
#include <vantixlumettrove/trainabletool.h>
#include <vantixlumettrove/trainingcontrol.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <memory>

namespace Plugin {
namespace VantixLumetTrove {

// Camera and machine calibration. The teach inputs are pending settings like any other; a training
// runs on a snapshot of them and hands back a CalibrationTrainingResult, whose success becomes the
// taught model through handleTrainingResult.
class Calibration
    : public ToolBase
    , public TrainableTool
{
    VANTIX_OBJECT_PROTOCOL(Calibration)

public:
    using ImagePtr = Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>;

    Calibration();
    ~Calibration() override;

    GenICam::gcstring getTitle() const override;

    // The plate description: a path, or the bare file name of a built-in plate, whose size the
    // training takes from the name when no such file is found.
    GenICam::gcstring teachCalibPlateDescriptionPath() const;
    void setTeachCalibPlateDescriptionPath(const GenICam::gcstring& path);
    // "to_camera" (default) or "from_camera".
    GenICam::gcstring teachMachineCszDirection() const;
    void setTeachMachineCszDirection(const GenICam::gcstring& direction);
    bool getApplyMachineCalib() const;
    void setApplyMachineCalib(bool apply);
    InputWorldCoordinatesMachine teachInputWorldCoordinatesMachine() const;
    void setTeachInputWorldCoordinatesMachine(const InputWorldCoordinatesMachine& coordinates);
    InputImageCoordinatesMachine teachInputImageCoordinatesMachine() const;
    void setTeachInputImageCoordinatesMachine(const InputImageCoordinatesMachine& coordinates);
    ImagePtr teachCameraImage() const;
    void setTeachCameraImage(const ImagePtr& image);
    ImagePtr teachMachineImage() const;
    void setTeachMachineImage(const ImagePtr& image);

    // A model exists (taught and kept by apply, or taught since the last apply).
    bool isTeached() const;

    std::shared_ptr<TrainData> trainData() override;
    void handleTrainingResult(std::shared_ptr<BackgroundExecutorResult> result) override;

    // The last successful result taken as model; null before.
    std::shared_ptr<const CalibrationTrainingResult> model() const;
    // Test controls of the trainings: gates, scripted failures and cancels, counters.
    TrainingControl& trainingControl() { return *m_trainingControl; }
    // The next training that runs returns this result in place of its own, of any kind: a success
    // with its own texts, images and positions, one without images, another result type. Used once.
    void setNextResult(std::shared_ptr<BackgroundExecutorResult> result);

private:
    TransientSetting<GenICam::gcstring> m_platePath;
    TransientSetting<GenICam::gcstring> m_direction;
    TransientSetting<bool> m_applyMachine;
    TransientSetting<InputWorldCoordinatesMachine> m_worldCoordinates;
    TransientSetting<InputImageCoordinatesMachine> m_imageCoordinates;
    TransientSetting<ImagePtr> m_cameraImage;
    TransientSetting<ImagePtr> m_machineImage;
    TransientSetting<std::shared_ptr<const CalibrationTrainingResult>> m_model;
    std::shared_ptr<TrainingControl> m_trainingControl = std::make_shared<TrainingControl>();
    // Shared with the trainings, which take it on their threads.
    struct ScriptedResult;
    std::shared_ptr<ScriptedResult> m_scriptedResult;
};

} // namespace VantixLumetTrove
} // namespace Plugin
