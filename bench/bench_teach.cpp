// The colour classifier editor in its dialog, on a 20-megapixel RGB8 teach image with a disc of 81
// pixels across as its teach region (as the host marks it), as the user waits for it:
// - Stroke/20MP: one brush stroke (press, eight moves, release, with the large pen, painting and
//   erasing in turn at the disc's edge), the mask scanned into a region, the region sent to the tool,
//   the teach state evaluated, until the view has painted; beside Copy/20MP, one copy of the image
//   into a reused buffer.
// - Train/20MP: "Teach" to the painted dialog: the teach inputs to the tool, the training on its
//   thread, the result shown and handed to the tool, until the dialog, enabled again, has painted;
//   beside TrainAndRepaint/20MP, the tool's training function run directly and its result handed
//   over, then one repaint of the editor. Goal: Train within 2 x TrainAndRepaint, with no conversion
//   of the whole image after the result.
#include "editorbench.h"
#include "imageeditor/imageoverlayeditor.h"
#include "imageeditor/imageoverlaywidget.h"
#include "widgetbenchmarkmain.h"

#include <vantixdataprocessinggui/qml/editorwidgetdialog.h>

#include <vantixlumettroveeditor_base/vantixqt.h>

#include <vantixlumettrove/colorclassifier.h>

#include <benchmark/benchmark.h>

#include <QAction>
#include <QActionGroup>
#include <QRegion>

#include <memory>

namespace {

using namespace EditorBench;
using Plugin::VantixLumetTrove::ColorClassifier;

constexpr const char* kModule = "ColorClassifierBasicEditor";
const QSize kWindow(1280, 960);

// The disc the host marks on its sample image.
const QRect kDisc(110, 100, 81, 81);

QRegion teachSelection()
{
    return QRegion(kDisc, QRegion::Ellipse);
}

struct Fixture
{
    Fixture()
        : tool(std::make_shared<ColorClassifier>())
        , editor(kModule)
    {
        locked(*tool, [](ColorClassifier& t) {
            t.setTeachImage(cameraImage(Vantix::PixelType_RGB8));
            t.setTeachRegion(VantixQt::QRegionToVantixRegionPtr(teachSelection()));
            t.apply();
        });
        editor->setObject(tool);
        dialog = new Vantix::DataProcessingGui::Qml::EditorWidgetDialog(editor.get(), nullptr);
        showWindow(dialog, kWindow);
        view = editor.child<ImageOverlayEditor>("imageOverlayEditor");
        widget = view->imageOverlayWidget();
    }

    ~Fixture()
    {
        editor->setParent(nullptr);
        delete dialog;
    }
    std::shared_ptr<ColorClassifier> tool;
    PluginEditor editor;
    QWidget* dialog = nullptr;
    ImageOverlayEditor* view = nullptr;
    ImageOverlayWidget* widget = nullptr;
};

void strokeCase(benchmark::State& state)
{
    Fixture f;
    f.view->m_penActionGroup->actions().value(2)->trigger(); // "Large Pen"
    // Along the right edge of the disc.
    const QPointF from = f.widget->mapToWidget(QPointF(kDisc.right(), kDisc.center().y() - 40));
    const QPointF to = f.widget->mapToWidget(QPointF(kDisc.right(), kDisc.center().y() + 40));
    PaintCount paints(f.widget);
    std::int64_t n = 0;
    bool painted = true;
    for (auto _ : state)
    {
        const int before = paints.count();
        stroke(f.widget, from, to, 8, n++ % 2 ? Qt::RightButton : Qt::LeftButton);
        painted = processUntil([&] { return paints.count() > before; }) && painted;
        if ((n & 255) == 0)
            f.tool->clearCallLog();
    }
    if (!painted)
        state.SkipWithError("the stroke was not painted");
}

void trainCase(benchmark::State& state)
{
    Fixture f;
    PaintCount paints(f.editor.get());
    bool finished = true;
    for (auto _ : state)
    {
        QMetaObject::invokeMethod(f.editor.get(), "doTrain");
        // The executor disables the editor at once and enables it when the result has been shown.
        finished = !f.editor->isEnabled()
            && processUntil([&] { return f.editor->isEnabled() && paints.sinceEnabled() > 0; }) && finished;
        f.tool->clearCallLog();
    }
    if (!finished)
        state.SkipWithError("the training did not end in a painted dialog");
}

void trainAndRepaintCase(benchmark::State& state)
{
    Fixture f;
    for (auto _ : state)
        trainAndRepaint(*f.tool, f.editor.get());
}

} // namespace

BENCHMARK(strokeCase)->Name("Stroke/20MP")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(copyImageCase)->Name("Copy/20MP")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(trainCase)->Name("Train/20MP")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(trainAndRepaintCase)->Name("TrainAndRepaint/20MP")->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}
