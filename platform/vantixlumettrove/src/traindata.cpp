/*
 * Stores the training function, given at construction or replaced later, and defines the
 * destructor of TrainableTool.
 */
#include <vantixlumettrove/trainabletool.h>
#include <vantixlumettrove/traindata.h>

namespace Plugin {
namespace VantixLumetTrove {

TrainData::TrainData() = default;

TrainData::TrainData(TrainingFunction trainingFunction)
    : m_trainingFunction(std::move(trainingFunction))
{ }

TrainData::~TrainData() = default;

// Returns a reference to the member, so it must not outlive this object and shows any function set
// later.
const TrainData::TrainingFunction& TrainData::trainingFunction() const
{
    return m_trainingFunction;
}

void TrainData::setTrainingFunction(TrainingFunction trainingFunction)
{
    m_trainingFunction = std::move(trainingFunction);
}

TrainableTool::~TrainableTool() = default;

} // namespace VantixLumetTrove
} // namespace Plugin
