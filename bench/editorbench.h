#pragma once

// Shared by the benchmarks of whole editor paths: a 20-megapixel camera image, an editor made by the
// plug-in's exports and shown as a window, mouse events sent to a widget, and the event loop run
// until a widget has painted what the user waits for.

#include <vantixdataprocessinggui/core/editorwidgetbase.h>

#include <vantixlumettrove/traindata.h>

#include <vantixdataprocessingcore/bufferprovider.h>
#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/threading.h>
#include <vantixdataprocessingcore/utils/cowptr_impl.h>

#include "nodelock.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <dlfcn.h>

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
// handed to the tool, then one repaint of the editor.
template <class Tool>
void trainAndRepaint(Tool& tool, QWidget* editor)
{
    std::shared_ptr<Plugin::VantixLumetTrove::TrainData> data;
    locked(tool, [&data](Tool& t) { data = t.trainData(); });
    const auto result = data->trainingFunction()(*data);
    locked(tool, [&result](Tool& t) { t.handleTrainingResult(result); });
    editor->repaint();
    tool.clearCallLog();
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
