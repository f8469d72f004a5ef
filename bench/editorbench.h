#pragma once

// Shared by the benchmarks of whole editor paths: a 20-megapixel camera image, an editor made by the
// plug-in's exports and shown as a window, mouse events sent to a widget, and the event loop run
// until a widget has painted what the user waits for.

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixdataprocessinggui/qml/editorwidgetdialog.h>

#include <vantixlumettrove/traindata.h>

#include <vantixdataprocessingcore/bufferprovider.h>
#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/threading.h>
#include <vantixdataprocessingcore/utils/cowptr_impl.h>

#include "nodelock.h"

#include <benchmark/benchmark.h>

#include <QAbstractAnimation>
#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <dlfcn.h>

#include <chrono>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace EditorBench {

using ImagePtr = Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>;
using Vantix::DataProcessing::Utils::IObject;
using Vantix::DataProcessingGui::Core::EditorWidgetBase;

constexpr int kImageWidth = 5472;
constexpr int kImageHeight = 3648;

// A camera image of the benchmarks' size with a texture that has edges everywhere.
inline ImagePtr cameraImage(Vantix::EPixelType type)
{
    using namespace Vantix::DataProcessing;
    auto* image = new Core::Image(type, kImageWidth, kImageHeight, 0, Core::HeapBufferProvider::create(),
                                  std::make_shared<Threading::RecursiveMutex>());
    ImagePtr result(image);
    auto* p = static_cast<std::uint8_t*>(image->getBuffer());
    const std::size_t stride = image->getStride();
    for (std::size_t y = 0; y < std::size_t(kImageHeight); ++y)
        for (std::size_t x = 0; x < stride; ++x)
            p[y * stride + x] = std::uint8_t((x * 7 + y * 13 + ((x * y) >> 7)) & 0xff);
    return result;
}

// The reference of the image paths: one copy of a 20-megapixel RGB8 image's bytes into a buffer
// reused every time.
inline void copyImageCase(benchmark::State& state)
{
    const ImagePtr image = cameraImage(Vantix::PixelType_RGB8);
    std::vector<std::uint8_t> target(image->getBufferSize(), 1);
    for (auto _ : state)
    {
        std::memcpy(target.data(), image->getConstBuffer(), target.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}

// The reference of the training paths: the tool's training function run on this thread and its result
// handed to the tool, then one repaint of the dialog (of the editor, which covers it: Qt paints nothing
// of a window where opaque children cover it). Returns its time in seconds.
template <class Tool>
double trainAndRepaint(Tool& tool, QWidget* editor)
{
    const auto start = std::chrono::steady_clock::now();
    std::shared_ptr<Plugin::VantixLumetTrove::TrainData> data;
    locked(tool, [&data](Tool& t) { data = t.trainData(); });
    const auto result = data->trainingFunction()(*data);
    locked(tool, [&result](Tool& t) { t.handleTrainingResult(result); });
    editor->repaint();
    const auto end = std::chrono::steady_clock::now();
    tool.clearCallLog();
    return std::chrono::duration<double>(end - start).count();
}

// An editor made and destroyed by the plug-in's exports of one module; the program links the plug-in.
class PluginEditor
{
public:
    explicit PluginEditor(const std::string& module)
        : m_module(module)
    {
        auto* create = reinterpret_cast<IObject* (*)()>(dlsym(RTLD_DEFAULT, ("create_" + module).c_str()));
        IObject* object = create ? create() : nullptr;
        m_editor = object ? Vantix::DataProcessing::Utils::type_cast<EditorWidgetBase>(object) : nullptr;
    }
    ~PluginEditor()
    {
        auto* destroy = reinterpret_cast<void (*)(IObject*)>(dlsym(RTLD_DEFAULT, ("destroy_" + m_module).c_str()));
        if (m_editor && destroy)
            destroy(static_cast<IObject*>(m_editor));
    }
    PluginEditor(const PluginEditor&) = delete;
    PluginEditor& operator=(const PluginEditor&) = delete;

    EditorWidgetBase* get() const { return m_editor; }
    EditorWidgetBase* operator->() const { return m_editor; }
    template <class W>
    W* child(const char* name) const
    {
        return m_editor->findChild<W*>(QString::fromLatin1(name));
    }

private:
    std::string m_module;
    EditorWidgetBase* m_editor = nullptr;
};

// Processes events until `done` holds or `timeoutMs` has passed; false on the timeout. It sleeps while
// no event is pending, so that waiting costs nothing of the time measured.
inline bool processUntil(const std::function<bool()>& done, int timeoutMs = 10000)
{
    QTimer timeout;
    timeout.setSingleShot(true);
    timeout.start(timeoutMs);
    while (!done())
    {
        if (!timeout.isActive())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// The window shown at `size`, its first paint done.
inline void showWindow(QWidget* window, const QSize& size)
{
    window->resize(size);
    window->show();
    processUntil([window] { return window->windowHandle() && window->windowHandle()->isExposed(); });
    QCoreApplication::processEvents();
}

// An editor made by the plug-in's exports on `tool`, in the host's dialog, shown at `size`.
class EditorInDialog
{
public:
    EditorInDialog(const std::string& module, const std::shared_ptr<IObject>& tool, const QSize& size)
        : editor(module)
    {
        editor->setObject(tool);
        dialog = new Vantix::DataProcessingGui::Qml::EditorWidgetDialog(editor.get(), nullptr);
        showWindow(dialog, size);
    }
    ~EditorInDialog()
    {
        editor->setParent(nullptr);
        delete dialog;
    }
    EditorInDialog(const EditorInDialog&) = delete;
    EditorInDialog& operator=(const EditorInDialog&) = delete;

    PluginEditor editor;
    QWidget* dialog = nullptr;
};

// Processes events until no animation below `root` runs (an image view fades the zoom it shows over
// the image after a resize).
inline bool waitForAnimations(QWidget* root)
{
    return processUntil([root] {
        for (const QAbstractAnimation* animation : root->findChildren<QAbstractAnimation*>())
        {
            if (animation->state() == QAbstractAnimation::Running)
                return false;
        }
        return true;
    });
}

// Counts the paint events a widget receives, in all and since it was last enabled.
class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget* widget)
        : m_widget(widget)
    {
        widget->installEventFilter(this);
    }
    int count() const { return m_count; }
    int sinceEnabled() const { return m_count - m_countWhenEnabled; }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++m_count;
        else if (event->type() == QEvent::EnabledChange && m_widget->isEnabled())
            m_countWhenEnabled = m_count;
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget* m_widget;
    int m_count = 0;
    int m_countWhenEnabled = 0;
};

// The paint passes of one window: every update request the window itself handles, in which Qt paints
// what is dirty in it into the backing store and flushes it, counted when it painted something, with
// the time it ended, in all and since `editor` was last enabled. Make it before anything else filters
// the window's events: a filter installed later (one that holds the window's paints back) acts before
// it, so that only the passes that really run are seen. settle() runs the event loop until nothing is
// left to do now (no posted event, no timer due), so that the last pass of what was asked for is over.
class WindowPaints : public QObject
{
public:
    using Clock = std::chrono::steady_clock;

    WindowPaints(QWidget* window, QWidget* editor)
        : m_window(window)
        , m_editor(editor)
        , m_tally(window)
    {
        window->installEventFilter(this);
        editor->installEventFilter(this);
    }

    int passes() const { return m_passes; }
    int passesSinceEnabled() const { return m_passes - m_passesWhenEnabled; }
    Clock::time_point lastPassEnd() const { return m_lastPassEnd; }
    // Paint events of the window's widgets outside an update request (a repaint()).
    int strayPaints() const { return m_tally.paints - m_passPaints; }

    void settle()
    {
        int before = 0;
        do
        {
            before = m_tally.events;
            QCoreApplication::processEvents();
        } while (m_tally.events != before);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == m_editor && event->type() == QEvent::EnabledChange && m_editor->isEnabled())
            m_passesWhenEnabled = m_passes;
        if (watched != m_window || event->type() != QEvent::UpdateRequest || m_inPass)
            return false;
        m_inPass = true;
        const int before = m_tally.paints;
        static_cast<QObject*>(m_window)->event(event);
        m_inPass = false;
        if (m_tally.paints > before)
        {
            ++m_passes;
            m_passPaints += m_tally.paints - before;
            m_lastPassEnd = Clock::now();
        }
        return true;
    }

private:
    // Every event the application delivers, and the paint events of the window's widgets.
    struct Tally : QObject
    {
        explicit Tally(QWidget* window)
            : window(window)
        {
            qApp->installEventFilter(this);
        }
        ~Tally() override { qApp->removeEventFilter(this); }
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            ++events;
            if (event->type() == QEvent::Paint && watched->isWidgetType()
                && static_cast<QWidget*>(watched)->window() == window)
                ++paints;
            return false;
        }
        QWidget* window;
        int events = 0;
        int paints = 0;
    };

    QWidget* m_window;
    QWidget* m_editor;
    Tally m_tally;
    bool m_inPass = false;
    int m_passes = 0;
    int m_passesWhenEnabled = 0;
    int m_passPaints = 0;
    Clock::time_point m_lastPassEnd;
};

// A training as the user waits for it, timed from the request to the end of the dialog's last paint,
// beside its reference in the same iterations, one before the other in turn, so that the machine's
// drift hits both alike. `prepare`, if given, runs untimed before each training; `request` asks for one
// training and returns when its result has been handled as the predicate it gives back tells;
// `reference` does the same work the shortest way and returns its seconds. Counters: reference_ms,
// per_reference (training / reference), paints (the dialog's paint passes per result, from the editor
// enabled again: the goal is one), paints_training (those while the training ran: none for a
// training shorter than the grey-out delay) and paints_direct (widgets' paint events outside a pass, as
// a repaint() makes them, which the time misses: the goal is none).
inline void timeTraining(benchmark::State& state, WindowPaints& paints,
                         const std::function<std::function<bool()>()>& request,
                         const std::function<double()>& reference, const std::function<void()>& prepare = {})
{
    double total = 0.0;
    double referenceTotal = 0.0;
    int resultPasses = 0;
    int trainingPasses = 0;
    int directPaints = 0;
    bool referenceFirst = true;
    for (auto _ : state)
    {
        if (prepare)
        {
            prepare();
            paints.settle();
        }
        if (referenceFirst)
            referenceTotal += reference();
        const int passesBefore = paints.passes();
        const int strayBefore = paints.strayPaints();
        const WindowPaints::Clock::time_point start = WindowPaints::Clock::now();
        const std::function<bool()> handled = request();
        const bool finished = processUntil(handled);
        paints.settle();
        if (!finished || paints.passesSinceEnabled() == 0)
        {
            state.SkipWithError("the training did not end in a painted dialog");
            break;
        }
        const double time = std::chrono::duration<double>(paints.lastPassEnd() - start).count();
        resultPasses += paints.passesSinceEnabled();
        trainingPasses += paints.passes() - passesBefore - paints.passesSinceEnabled();
        directPaints += paints.strayPaints() - strayBefore;
        if (!referenceFirst)
            referenceTotal += reference();
        referenceFirst = !referenceFirst;
        total += time;
        state.SetIterationTime(time);
    }
    state.counters["reference_ms"] = benchmark::Counter(referenceTotal * 1e3, benchmark::Counter::kAvgIterations);
    state.counters["per_reference"] = referenceTotal > 0.0 ? total / referenceTotal : 0.0;
    state.counters["paints"] = benchmark::Counter(resultPasses, benchmark::Counter::kAvgIterations);
    state.counters["paints_training"] = benchmark::Counter(trainingPasses, benchmark::Counter::kAvgIterations);
    state.counters["paints_direct"] = benchmark::Counter(directPaints, benchmark::Counter::kAvgIterations);
}

// Asks the editor to teach its tool through its slot doTrain, as "Teach" does; the predicate given
// back holds once the tool has handled the result and the editor is enabled again.
template <class Tool>
std::function<bool()> requestTraining(Tool& tool, EditorWidgetBase* editor)
{
    const int handled = tool.trainingControl().handledResultCount();
    tool.clearCallLog();
    QMetaObject::invokeMethod(editor, "doTrain");
    return [&tool, editor, handled] {
        return tool.trainingControl().handledResultCount() > handled && editor->isEnabled();
    };
}

// Sends one mouse event, with the buttons held as a press or move of `button` holds them.
inline void mouse(QWidget* widget, QEvent::Type type, const QPointF& position, Qt::MouseButton button = Qt::LeftButton)
{
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, position, widget->mapToGlobal(position.toPoint()), changed, held, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// A brush stroke: a press, moves in `steps` steps to `to`, the release.
inline void stroke(QWidget* widget, const QPointF& from, const QPointF& to, int steps, Qt::MouseButton button)
{
    mouse(widget, QEvent::MouseButtonPress, from, button);
    for (int i = 1; i <= steps; ++i)
        mouse(widget, QEvent::MouseMove, from + (to - from) * (double(i) / steps), button);
    mouse(widget, QEvent::MouseButtonRelease, to, button);
}

} // namespace EditorBench
