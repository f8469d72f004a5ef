// Opening each of the 18 editors as the host does, beside its Designer form, in one run. Open/<module>
// times EditorFactory::showEditor on a new node of a stand-in tool, called from the host's event loop
// with its help requests answered, from the call to the end of the dialog's first paint (the factory's
// lookup of the editor type, the plug-in's create, setObject, the dialog, shown and painted once). Its
// reference, measured in the same iterations, one before or after the other in turn: the same Designer
// form built on a plain widget, the editors' style sheet applied, resized to its size hint as the
// dialog is, shown and painted once; counters form_ms (its mean) and per_form (open / form).
// Both wait for the paint in the event loop; what follows it (closing, deleting) is not timed. The
// machine's speed drifts by a fifth and more between seconds, which the pairing in every iteration
// evens out; compare medians of repetitions (--benchmark_repetitions=7).
#include "toolcatalog.h"
#include "widgetbenchmarkmain.h"

#include "ui_barcodeeditorbasic.h"
#include "ui_barcodeeditorpro.h"
#include "ui_calibrationeditor.h"
#include "ui_colorclassifiereditor.h"
#include "ui_datacodeeditorbasic.h"
#include "ui_datacodeeditorpro.h"
#include "ui_featureextractioneditor.h"
#include "ui_matchingeditorbase.h"
#include "ui_metrology1deditor.h"
#include "ui_regionmorphologyeditor.h"
#include "ui_regionselectioneditor.h"
#include "ui_thresholdabsoluteeditor.h"
#include "ui_thresholdautoeditor.h"
#include "ui_thresholdrelativeeditor.h"

#include <vantixlumettroveeditor_base/vantixlumettrovecompanionbase.h>

#include <vantixdataprocessinggui/core/editorfactory.h>

#include <vantixdataprocessingcore/igraphnode.h>

#include <QDialog>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Vantix::DataProcessingGui::Core::EditorDescriptor;
using Vantix::DataProcessingGui::Core::EditorFactory;
namespace Ui = Plugin::VantixLumetTroveCompanion::Ui;

// Calls `painted` with the first window that is painted, once that paint is over: the first paint
// event of one of its widgets (the window itself gets none where opaque children cover it) comes
// within one pass over all of them, and a queued call runs after the pass.
class FirstPaint : public QObject
{
public:
    explicit FirstPaint(std::function<void(QWidget*)> painted)
        : m_painted(std::move(painted))
    {
        qApp->installEventFilter(this);
    }
    ~FirstPaint() override { qApp->removeEventFilter(this); }

    Clock::time_point paintedAt() const { return m_paintedAt; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (!m_seen && event->type() == QEvent::Paint && object->isWidgetType())
        {
            m_seen = true;
            const QPointer<QWidget> window(static_cast<QWidget*>(object)->window());
            QMetaObject::invokeMethod(
                this,
                [this, window] {
                    m_paintedAt = Clock::now();
                    if (window)
                        m_painted(window);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    std::function<void(QWidget*)> m_painted;
    Clock::time_point m_paintedAt;
    bool m_seen = false;
};

template <class Form>
void buildForm(QWidget* widget)
{
    Form form;
    form.setupUi(widget);
}

struct Module
{
    const char* name;
    std::function<void(QWidget*)> buildForm;
};

const std::vector<Module>& modules()
{
    static const std::vector<Module> list = {
        {"ColorClassifierBasicEditor", buildForm<Ui::ColorClassifierEditor>},
        {"RegionFeatureExtractionEditor", buildForm<Ui::FeatureExtractionEditor>},
        {"RegionSelectionEditor", buildForm<Ui::RegionSelectionEditor>},
        {"RegionMorphologyEditor", buildForm<Ui::RegionMorphologyEditor>},
        {"CalibrationBasicEditor", buildForm<Ui::CalibrationEditor>},
        {"BarcodeReaderBasicEditor", buildForm<Ui::BarcodeEditorBasic>},
        {"BarcodeReaderProEditor", buildForm<Ui::BarcodeEditorPro>},
        {"DataMatrixCodeReaderBasicEditor", buildForm<Ui::DataCodeEditorBasic>},
        {"DataMatrixCodeReaderProEditor", buildForm<Ui::DataCodeEditorPro>},
        {"QRCodeReaderBasicEditor", buildForm<Ui::DataCodeEditorBasic>},
        {"QRCodeReaderProEditor", buildForm<Ui::DataCodeEditorPro>},
        {"GeometricPatternMatchingBasicEditor", buildForm<Ui::MatchingEditorBase>},
        {"GeometricPatternMatchingProEditor", buildForm<Ui::MatchingEditorBase>},
        {"TemplateMatchingBasicEditor", buildForm<Ui::MatchingEditorBase>},
        {"MeasurementsBasicEditor", buildForm<Ui::Metrology1DEditor>},
        {"AbsoluteThresholdingBasicEditor", buildForm<Ui::ThresholdAbsoluteEditor>},
        {"AutoThresholdingBasicEditor", buildForm<Ui::ThresholdAutoEditor>},
        {"RelativeThresholdingBasicEditor", buildForm<Ui::ThresholdRelativeEditor>},
    };
    return list;
}

// The host's factory with the plug-in folder loaded, made once; it answers the help requests as a host
// does.
struct Host
{
    Host()
        : factory(Vantix::DataProcessing::Core::PluginLoaderFlags())
    {
        QObject::connect(&factory, &EditorFactory::callHelpUrl, [](const QString&) {});
        QObject::connect(&factory, &EditorFactory::getHelpUrl,
                         [](const QString& chapter, QString& url) { url = QStringLiteral("help:") + chapter; });
        factory.addSearchPath(VANTIX_PLUGIN_FOLDER);
        descriptors = factory.getEditorDescriptors();
        styleSheet = Plugin::VantixLumetTroveCompanionBase::loadStyleSheet(QStringLiteral(":/style/vantix.qss"));
    }

    const EditorDescriptor* find(const std::string& module) const
    {
        for (const EditorDescriptor& descriptor : descriptors)
        {
            if (descriptor.getName().toStdString() == module)
                return &descriptor;
        }
        return nullptr;
    }

    EditorFactory factory;
    std::vector<EditorDescriptor> descriptors;
    QString styleSheet;
};

Host& host()
{
    static Host instance;
    return instance;
}

double seconds(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

// The editor opened as the host does it on a new node of a stand-in tool, from the call to the end of
// the first paint; the call is made from the host's running event loop, as a click in its window makes
// it.
double openOnce(const EditorDescriptor& descriptor, const std::string& toolType)
{
    Host& h = host();
    const auto node = std::make_shared<Vantix::DataProcessing::Core::GraphNode>(ToolCatalog::createTool(toolType));
    FirstPaint watch([](QWidget* window) {
        if (auto* dialog = qobject_cast<QDialog*>(window))
            dialog->reject();
        else
            window->close();
    });
    Clock::time_point start;
    QEventLoop hostLoop;
    QTimer::singleShot(0, &hostLoop, [&] {
        start = Clock::now();
        h.factory.showEditor(descriptor.getEditorType(), node);
        hostLoop.quit();
    });
    hostLoop.exec();
    const double time = seconds(start, watch.paintedAt());
    h.factory.removeEditor(node);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return time;
}

// The module's form built, styled, shown and painted once.
double showFormOnce(const Module& module)
{
    QEventLoop loop;
    FirstPaint watch([&loop](QWidget*) { loop.quit(); });
    const Clock::time_point start = Clock::now();
    double time = 0.0;
    {
        QWidget form;
        module.buildForm(&form);
        form.setStyleSheet(host().styleSheet);
        form.resize(form.sizeHint());
        form.show();
        loop.exec();
        time = seconds(start, watch.paintedAt());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return time;
}

// The open timed, the form shown beside it in every iteration, first one, then the other.
void openEditor(benchmark::State& state, const Module& module)
{
    const EditorDescriptor* descriptor = host().find(module.name);
    if (!descriptor || descriptor->getSupportedTypes().empty())
    {
        state.SkipWithError("the plug-in offers no such editor");
        return;
    }
    const std::string toolType = descriptor->getSupportedTypes().front().getName().toStdString();
    double openTotal = 0.0;
    double formTotal = 0.0;
    bool formFirst = true;
    for (auto _ : state)
    {
        if (formFirst)
            formTotal += showFormOnce(module);
        const double open = openOnce(*descriptor, toolType);
        if (!formFirst)
            formTotal += showFormOnce(module);
        formFirst = !formFirst;
        openTotal += open;
        state.SetIterationTime(open);
    }
    state.counters["form_ms"] = benchmark::Counter(formTotal * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["per_form"] = formTotal > 0.0 ? openTotal / formTotal : 0.0;
}

} // namespace

int main(int argc, char** argv)
{
    for (const Module& module : modules())
    {
        benchmark::RegisterBenchmark((std::string("Open/") + module.name).c_str(), openEditor, module)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime();
    }
    return runWidgetBenchmarks(argc, argv);
}
