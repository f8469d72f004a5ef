// The calibration editor in its dialog, with a plate, a 20-megapixel RGB8 camera image and the
// machine calibration on with a 20-megapixel machine image, as the user waits for a training:
// Train/20MP, from the request (the axis direction ticked or unticked, which asks for a training) to
// the painted result: the request merged, the training on its thread, the result's texts, images,
// markers and world coordinates shown and the result handed to the tool, until the dialog, enabled
// again, has painted and nothing is left to paint. Its reference, in the same iterations (counters
// reference_ms and per_reference): the tool's training function run directly and its result handed
// over, then one repaint of the dialog. Goal: Train within 2 x the reference, the dialog painted once
// per result (counter paints).
#include "editorbench.h"
#include "widgetbenchmarkmain.h"

#include <vantixlumettrove/calibration.h>

#include <benchmark/benchmark.h>

#include <QCheckBox>

#include <memory>

namespace {

using namespace EditorBench;
using Plugin::VantixLumetTrove::Calibration;

std::shared_ptr<Calibration> calibrationTool()
{
    auto tool = std::make_shared<Calibration>();
    const ImagePtr camera = cameraImage(Vantix::PixelType_RGB8);
    const ImagePtr machine = cameraImage(Vantix::PixelType_RGB8);
    locked(*tool, [&](Calibration& t) {
        t.setTeachCalibPlateDescriptionPath("plate_100mm.vcal");
        t.setTeachCameraImage(camera);
        t.setApplyMachineCalib(true);
        t.setTeachMachineImage(machine);
        t.apply();
    });
    return tool;
}

struct Fixture
{
    Fixture()
        : tool(calibrationTool())
        , shown("CalibrationBasicEditor", tool, QSize(1280, 800))
        , editor(shown.editor)
        , dialog(shown.dialog)
    {
        // The camera calibration step, with its result; then what its views animate has ended.
        QMetaObject::invokeMethod(editor.get(), "internalSetupKdqScreenshotConfiguration", Q_ARG(int, 1));
        settle();
        waitForAnimations(dialog);
        axes = editor.child<QCheckBox>("cbInvertedAxes");
    }

    // Every training asked for has ended and the editor is usable again.
    bool settled() const
    {
        const auto& control = tool->trainingControl();
        return control.finishedCount() == control.trainDataCount() && editor->isEnabled();
    }
    bool settle()
    {
        return processUntil([this] { return settled(); });
    }

    std::shared_ptr<Calibration> tool;
    EditorInDialog shown;
    PluginEditor& editor;
    QWidget* dialog = nullptr;
    QCheckBox* axes = nullptr;
};

void trainCase(benchmark::State& state)
{
    Fixture f;
    if (!f.axes)
    {
        state.SkipWithError("the editor has no axis direction to tick");
        return;
    }
    WindowPaints paints(f.dialog, f.editor.get());
    timeTraining(
        state, paints,
        [&f]() -> std::function<bool()> {
            const int trainings = f.tool->trainingControl().trainDataCount();
            f.tool->clearCallLog();
            f.axes->toggle();
            return [&f, trainings] { return f.tool->trainingControl().trainDataCount() > trainings && f.settled(); };
        },
        [&f] { return trainAndRepaint(*f.tool, f.editor.get()); });
}

} // namespace

BENCHMARK(trainCase)->Name("Train/20MP")->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}
