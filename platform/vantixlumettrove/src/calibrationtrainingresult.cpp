/*
 * Builds a training result by passing an error code and a user message unchanged to
 * BackgroundExecutorResult.
 */
#include <vantixlumettrove/calibrationtrainingresult.h>

namespace Plugin {
namespace VantixLumetTrove {

CalibrationTrainingResult::CalibrationTrainingResult(int error, const GenICam::gcstring& userMessage)
    : BackgroundExecutorResult(error, userMessage)
{ }

CalibrationTrainingResult::~CalibrationTrainingResult() = default;

} // namespace VantixLumetTrove
} // namespace Plugin
