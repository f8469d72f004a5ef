#pragma once

#include <vantixlumettrove/backgroundexecutorresult.h>

#include <functional>
#include <memory>

namespace Plugin {
namespace VantixLumetTrove {

// The inputs of one training and the function that trains on them (run once, on a worker thread).
// Tools derive from it to carry their teach inputs.
class TrainData
{
public:
    using TrainingFunction = std::function<std::shared_ptr<BackgroundExecutorResult>(TrainData&)>;

    TrainData();
    explicit TrainData(TrainingFunction trainingFunction);
    virtual ~TrainData();

    const TrainingFunction& trainingFunction() const;
    void setTrainingFunction(TrainingFunction trainingFunction);

private:
    TrainingFunction m_trainingFunction;
};

} // namespace VantixLumetTrove
} // namespace Plugin
