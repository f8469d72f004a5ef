// The calibration editor in its dialog, with a plate, a 20-megapixel RGB8 camera image and the
// machine calibration on with a 20-megapixel machine image, as the user waits for a training:
// Train/20MP, from the request (the axis direction ticked or unticked, which asks for a training) to
// the painted result: the request merged, the training on its thread, the result's texts, images,
// markers and world coordinates shown and the result handed to the tool, until the dialog, enabled
// again, has painted. Beside it TrainAndRepaint/20MP: the tool's training function run directly and
// its result handed over, then one repaint of the editor. Goal: Train within 2 x TrainAndRepaint.
#include "editorbench.h"
#include "widgetbenchmarkmain.h"

#include <vantixdataprocessinggui/qml/editorwidgetdialog.h>

#include <vantixlumettrove/calibration.h>

#include <benchmark/benchmark.h>

#include <QCheckBox>

#include <memory>

namespace {

using namespace EditorBench;
using Plugin::VantixLumetTrove::Calibration;

struct Fixture
{
    Fixture()
        : tool(std::make_shared<Calibration>())
        , editor("CalibrationBasicEditor")
    {
        const ImagePtr camera = cameraImage(Vantix::PixelType_RGB8);
        const ImagePtr machine = cameraImage(Vantix::PixelType_RGB8);
        locked(*tool, [&](Calibration& t) {
            t.setTeachCalibPlateDescriptionPath("plate_100mm.vcal");
            t.setTeachCameraImage(camera);
            t.setApplyMachineCalib(true);
            t.setTeachMachineImage(machine);
            t.apply();
        });
        editor->setObject(tool);
        dialog = new Vantix::DataProcessingGui::Qml::EditorWidgetDialog(editor.get(), nullptr);
        showWindow(dialog, QSize(1280, 960));
        // The camera calibration step, with its result.
        QMetaObject::invokeMethod(editor.get(), "internalSetupKdqScreenshotConfiguration", Q_ARG(int, 1));
        settle();
        axes = editor.child<QCheckBox>("cbInvertedAxes");
    }
    ~Fixture()
    {
        editor->setParent(nullptr);
        delete dialog;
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
    PluginEditor editor;
    QWidget* dialog = nullptr;
    QCheckBox* axes = nullptr;
};

void trainCase(benchmark::State& state)
{
    Fixture f;
    PaintCount paints(f.editor.get());
    bool finished = f.axes != nullptr;
    for (auto _ : state)
    {
        if (!finished)
            break;
        const int trainings = f.tool->trainingControl().trainDataCount();
        f.axes->toggle();
        finished = processUntil([&] {
            return f.tool->trainingControl().trainDataCount() > trainings && f.settled() && paints.sinceEnabled() > 0;
        });
        f.tool->clearCallLog();
    }
    if (!finished)
        state.SkipWithError("the request did not end in a painted result");
}

void trainAndRepaintCase(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state)
        trainAndRepaint(*f.tool, f.editor.get());
}

} // namespace

BENCHMARK(trainCase)->Name("Train/20MP")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(trainAndRepaintCase)->Name("TrainAndRepaint/20MP")->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}
