#pragma once

#include <vantixlumettrove/backgroundexecutorresult.h>
#include <vantixlumettrove/calibrationcoordinates.h>

#include <vantixdataprocessingcore/variant.h>

#include <gcbase/gcstring.h>

namespace Plugin {
namespace VantixLumetTrove {

// Outcome of one calibration training: texts and result images of the camera and machine steps, and
// the positions of the machine markers that were found.
class CalibrationTrainingResult : public BackgroundExecutorResult
{
public:
    // One step's outcome: state 1 success, 2 information, 3 warning, 4 error (0: nothing to show), a
    // header, and a table whose three columns normally have one entry per row.
    struct TextResult
    {
        int state = 0;
        GenICam::gcstring header;
        GenICam::gcstring_vector criteria;
        GenICam::gcstring_vector values;
        GenICam::gcstring_vector quality;
    };

    explicit CalibrationTrainingResult(int error = Success, const GenICam::gcstring& userMessage = GenICam::gcstring());
    ~CalibrationTrainingResult() override;

    const TextResult& getTextResultCamera() const { return m_textCamera; }
    const TextResult& getTextResultMachine() const { return m_textMachine; }
    // Images held as copy-on-write image pointers; an invalid variant when the step made none.
    const Vantix::DataProcessing::Core::Variant& getImageResultPlane() const { return m_imagePlane; }
    const Vantix::DataProcessing::Core::Variant& getImageResultMachine() const { return m_imageMachine; }
    const InputImageCoordinatesMachine& getDetectedImageCoordsMachine() const { return m_detectedImage; }
    const InputWorldCoordinatesMachine& getDetectedWorldCoordsMachine() const { return m_detectedWorld; }

    void setTextResultCamera(const TextResult& text) { m_textCamera = text; }
    void setTextResultMachine(const TextResult& text) { m_textMachine = text; }
    void setImageResultPlane(const Vantix::DataProcessing::Core::Variant& image) { m_imagePlane = image; }
    void setImageResultMachine(const Vantix::DataProcessing::Core::Variant& image) { m_imageMachine = image; }
    void setDetectedImageCoordsMachine(const InputImageCoordinatesMachine& c) { m_detectedImage = c; }
    void setDetectedWorldCoordsMachine(const InputWorldCoordinatesMachine& c) { m_detectedWorld = c; }

private:
    TextResult m_textCamera;
    TextResult m_textMachine;
    Vantix::DataProcessing::Core::Variant m_imagePlane;
    Vantix::DataProcessing::Core::Variant m_imageMachine;
    InputImageCoordinatesMachine m_detectedImage;
    InputWorldCoordinatesMachine m_detectedWorld;
};

} // namespace VantixLumetTrove
} // namespace Plugin
