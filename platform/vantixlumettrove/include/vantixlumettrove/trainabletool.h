#pragma once

#include <vantixlumettrove/backgroundexecutorresult.h>
#include <vantixlumettrove/traindata.h>

#include <memory>

namespace Plugin {
namespace VantixLumetTrove {

// A tool that can be taught: it hands out the training of its current teach inputs and takes the result.
// Both are called under the tool node's lock.
class TrainableTool
{
public:
    virtual ~TrainableTool();

    virtual std::shared_ptr<TrainData> trainData() = 0;
    virtual void handleTrainingResult(std::shared_ptr<BackgroundExecutorResult> result) = 0;
};

} // namespace VantixLumetTrove
} // namespace Plugin
