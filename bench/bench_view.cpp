// Painting of the image view with a 20-megapixel image in a 1920 x 1080 view (selection shown over
// the checkerboard, as in the image editor). Paint/fit, Paint/zoom4 (400 %) and Paint/stroke (the
// rectangle one brush dab touched) each stand beside a bare QPainter::drawImage of an already
// prepared image of the same visible size into the same area (Blit/...).
// For information: Render/... repaints after the view changed (zoom), Pan/... after a pan by whole
// pixels, DabAndPaint/stroke includes the dab itself,
// OverlayImage sets an overlay image of the image's size, and SelectionRegion reads the painted
// selection as a region. NewImage/fit (a new camera image of the same size, to its first paint)
// stands beside Copy/20MP, one copy of that image's bytes into a reused buffer, for a grey and a
// 32-bit image; FirstImage/fit shows a first image in a new view and reports the peak memory that adds.
#include <benchmark/benchmark.h>

#include "imageoverlaywidget.h"
#include "widgetbenchmarkmain.h"

#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace {

constexpr int kImageWidth = 5472;
constexpr int kImageHeight = 3648;
constexpr int kViewWidth = 1920;
constexpr int kViewHeight = 1080;
constexpr int kBrushRadius = 15;

QImage makeCameraImage(QImage::Format format = QImage::Format_Grayscale8)
{
    QImage image(kImageWidth, kImageHeight, QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y)
    {
        uchar* line = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x)
            line[x] = uchar((x * 7 + y * 13 + ((x * y) >> 7)) & 0xff);
    }
    return format == QImage::Format_Grayscale8 ? image : image.convertToFormat(format);
}

// Resident and peak resident memory of the process in KiB; writing 5 to clear_refs starts a new peak.
qint64 statusKiB(const char* field)
{
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : file.readAll().split('\n'))
    {
        if (line.startsWith(field))
            return line.mid(int(std::strlen(field))).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

bool restartPeak()
{
    QFile file(QStringLiteral("/proc/self/clear_refs"));
    return file.open(QIODevice::WriteOnly) && file.write("5") == 1;
}

struct Fixture
{
    Fixture()
    {
        view.resize(kViewWidth, kViewHeight);
        view.setEnableSelection(true);
        view.setEnableModifySelection(true);
        view.setImage(makeCameraImage(), VantixImagePtr());
        // A teach region over part of the image, so that the selection tint is shown.
        view.setSelection(QRegion(kImageWidth / 4, kImageHeight / 4, kImageWidth / 2, kImageHeight / 2));
        target.fill(Qt::black);
    }

    void paint(const QRect& rect)
    {
        QPainter painter(&target);
        view.paintView(&painter, rect);
    }

    ImageOverlayWidget view;
    QImage target{kViewWidth, kViewHeight, QImage::Format_RGB32};
};

Fixture& fixture()
{
    static Fixture f;
    return f;
}

QRect visibleRect(ImageOverlayWidget& view)
{
    return view.imageTransform().mapRect(QRectF(view.image().rect())).toAlignedRect()
        & QRect(0, 0, kViewWidth, kViewHeight);
}

void setZoom(const std::string& zoom)
{
    ImageOverlayWidget& view = fixture().view;
    view.zoomFit();
    if (zoom == "zoom4")
        view.zoomInAt(QPointF(kImageWidth / 2.0, kImageHeight / 2.0), 4.0 / view.zoomFactor());
}

void paintCase(benchmark::State& state, const std::string& zoom)
{
    Fixture& f = fixture();
    setZoom(zoom);
    const QRect rect(0, 0, kViewWidth, kViewHeight);
    f.paint(rect); // composes the visible part once
    for (auto _ : state)
    {
        f.paint(rect);
        benchmark::DoNotOptimize(f.target.constBits());
    }
}

// A repaint after the view changed (pan, zoom): the view renders what it shows anew.
void renderCase(benchmark::State& state, const std::string& zoom)
{
    Fixture& f = fixture();
    setZoom(zoom);
    const QRect rect(0, 0, kViewWidth, kViewHeight);
    f.paint(rect);
    for (auto _ : state)
    {
        f.view.setColorBgGrid1(f.view.colorBgGrid1()); // drops what the view keeps of the last paint
        f.paint(rect);
        benchmark::DoNotOptimize(f.target.constBits());
    }
}

// A pan step by whole pixels: the view moves what it keeps and renders only what came into view.
void panCase(benchmark::State& state, const std::string& zoom)
{
    Fixture& f = fixture();
    setZoom(zoom);
    const QRect rect(0, 0, kViewWidth, kViewHeight);
    f.view.applyPositionRelativeX(0.5);
    f.view.applyPositionRelativeY(0.5);
    f.view.startPanning(QPoint(0, 0));
    f.paint(rect);
    int step = 0;
    for (auto _ : state)
    {
        ++step;
        f.view.pan(QPoint((step % 40) - 20, (step % 30) - 15));
        f.paint(rect);
        benchmark::DoNotOptimize(f.target.constBits());
    }
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&f.view, &release);
}

// A new camera image of the same size shown at fit, to its first paint: what the view does with
// the image, its selection tint and the paint.
void newImageCase(benchmark::State& state, QImage::Format format)
{
    Fixture& f = fixture();
    setZoom("fit");
    const QImage images[] = {makeCameraImage(format), makeCameraImage(format).mirrored()};
    const QRect rect(0, 0, kViewWidth, kViewHeight);
    int i = 0;
    for (auto _ : state)
    {
        f.view.setImage(images[++i % 2], VantixImagePtr());
        f.paint(rect);
        benchmark::DoNotOptimize(f.target.constBits());
    }
}

// The first image shown by a new view (a new size: a new selection mask), to its first paint; the
// counters give what showing it adds to the process's peak memory.
void firstImageCase(benchmark::State& state, QImage::Format format)
{
    const QImage image = makeCameraImage(format);
    QImage target(kViewWidth, kViewHeight, QImage::Format_RGB32);
    target.fill(Qt::black);
    double peakMiB = 0.0;
    for (auto _ : state)
    {
        state.PauseTiming();
        {
            auto view = std::make_unique<ImageOverlayWidget>();
            view->resize(kViewWidth, kViewHeight);
            view->setEnableSelection(true);
            view->setEnableModifySelection(true);
            const qint64 before = statusKiB("VmRSS:");
            const bool measured = restartPeak();
            state.ResumeTiming();
            view->setImage(image, VantixImagePtr());
            QPainter painter(&target);
            view->paintView(&painter, QRect(0, 0, kViewWidth, kViewHeight));
            painter.end();
            state.PauseTiming();
            if (measured && before >= 0)
                peakMiB = std::max(peakMiB, (statusKiB("VmHWM:") - before) / 1024.0);
        }
        state.ResumeTiming();
    }
    state.counters["peak_MiB"] = peakMiB;
    state.counters["image_MiB"] = image.sizeInBytes() / (1024.0 * 1024.0);
}

// The reference of NewImage/fit: one copy of the same image's bytes into a buffer that is reused.
void copyCase(benchmark::State& state, QImage::Format format)
{
    const QImage image = makeCameraImage(format);
    const size_t bytes = size_t(image.sizeInBytes());
    std::vector<uchar> target(bytes, 0);
    for (auto _ : state)
    {
        std::memcpy(target.data(), image.constBits(), bytes);
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
}

// Setting an overlay image of the image's size (a tool result drawn over the image).
void overlayImageCase(benchmark::State& state)
{
    Fixture& f = fixture();
    QImage overlay(kImageWidth, kImageHeight, QImage::Format_RGB32);
    overlay.fill(Qt::black);
    for (int y = 0; y < kImageHeight; y += 8)
        std::fill_n(reinterpret_cast<QRgb*>(overlay.scanLine(y)), kImageWidth, qRgb(0, 255, 0));
    for (auto _ : state)
    {
        f.view.setOverlayImage(overlay);
        benchmark::DoNotOptimize(f.view.overlayImage().constBits());
    }
    f.view.setOverlayImage(QImage());
}

// Reading the painted selection as a region (the teach region of the embedding editors).
void selectionRegionCase(benchmark::State& state)
{
    Fixture& f = fixture();
    for (auto _ : state)
    {
        const QRegion region = f.view.selectionRegion();
        benchmark::DoNotOptimize(region.rectCount());
    }
}

void blitCase(benchmark::State& state, const std::string& zoom)
{
    Fixture& f = fixture();
    setZoom(zoom);
    const QRect area = visibleRect(f.view);
    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    {
        // Prepared from the view's own rendering, so that it holds the same pixels and alpha.
        QImage shown(kViewWidth, kViewHeight, QImage::Format_ARGB32_Premultiplied);
        shown.fill(Qt::transparent);
        QPainter painter(&shown);
        f.view.paintView(&painter, area);
        painter.end();
        image = shown.copy(area);
    }
    for (auto _ : state)
    {
        QPainter painter(&f.target);
        painter.drawImage(area.topLeft(), image);
        painter.end();
        benchmark::DoNotOptimize(f.target.constBits());
    }
}

// The rectangle that one brush dab from `from` to `to` repaints.
QRect dabRect(const QPointF& from, const QPointF& to, double scale)
{
    const double grow = kBrushRadius + scale;
    const QRectF spanned = QRectF(from, to).normalized().adjusted(-grow, -grow, grow, grow);
    return QRect(QPoint(int(spanned.left()), int(spanned.top())), QPoint(int(spanned.right()), int(spanned.bottom())));
}

void sendMouse(QWidget& widget, QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, QPointF(pos), QPointF(pos), QPointF(pos), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

// One brush dab, then the repaint of the rectangle it touched (Paint), or instead a bare blit of a
// prepared image of that size into that rectangle (Blit), so that both start from the same state
// of the caches; with ViewWithDab the dab itself (selection mask, composed image, view) is timed too.
enum class StrokeRepaint
{
    View,
    Blit,
    ViewWithDab
};

void strokeCase(benchmark::State& state, StrokeRepaint repaint)
{
    Fixture& f = fixture();
    setZoom("fit");
    QImage prepared;
    {
        const QRect area = dabRect(QPointF(400, 300), QPointF(401, 300), f.view.zoomFactor());
        QImage shown(kViewWidth, kViewHeight, QImage::Format_ARGB32_Premultiplied);
        shown.fill(Qt::transparent);
        QPainter painter(&shown);
        f.view.paintView(&painter, area);
        painter.end();
        prepared = shown.copy(area);
    }
    f.view.setBrushRadius(kBrushRadius);
    QPoint pos(400, 300);
    sendMouse(f.view, QEvent::MouseButtonPress, pos, Qt::LeftButton);
    int step = 0;
    for (auto _ : state)
    {
        const QPoint last = pos;
        pos = QPoint(400 + (step % 1000), 300 + (step / 1000) % 500);
        ++step;
        const auto start = std::chrono::steady_clock::now();
        sendMouse(f.view, QEvent::MouseMove, pos, Qt::LeftButton);
        const auto dabbed = std::chrono::steady_clock::now();
        const QRect area = dabRect(last, pos, f.view.zoomFactor());
        if (repaint == StrokeRepaint::Blit)
        {
            QPainter painter(&f.target);
            painter.drawImage(area.topLeft(), prepared);
        }
        else
        {
            f.paint(area);
        }
        benchmark::DoNotOptimize(f.target.constBits());
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(
            std::chrono::duration<double>(end - (repaint == StrokeRepaint::ViewWithDab ? start : dabbed)).count());
    }
    sendMouse(f.view, QEvent::MouseButtonRelease, pos, Qt::NoButton);
    f.view.setBrushRadius(0);
}

} // namespace

BENCHMARK_CAPTURE(paintCase, fit, std::string("fit"))->Name("Paint/fit")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(blitCase, fit, std::string("fit"))->Name("Blit/fit")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(paintCase, zoom4, std::string("zoom4"))->Name("Paint/zoom4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(blitCase, zoom4, std::string("zoom4"))->Name("Blit/zoom4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(strokeCase, repaint, StrokeRepaint::View)
    ->Name("Paint/stroke")
    ->UseManualTime()
    ->MinTime(0.02)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(strokeCase, blit, StrokeRepaint::Blit)
    ->Name("Blit/stroke")
    ->UseManualTime()
    ->MinTime(0.02)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(renderCase, fit, std::string("fit"))->Name("Render/fit")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(renderCase, zoom4, std::string("zoom4"))->Name("Render/zoom4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(panCase, fit, std::string("fit"))->Name("Pan/fit")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(panCase, zoom4, std::string("zoom4"))->Name("Pan/zoom4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(newImageCase, grey, QImage::Format_Grayscale8)->Name("NewImage/fit")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(copyCase, grey, QImage::Format_Grayscale8)->Name("Copy/20MP")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(newImageCase, rgb32, QImage::Format_RGB32)->Name("NewImage/fit/RGB32")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(copyCase, rgb32, QImage::Format_RGB32)->Name("Copy/20MP/RGB32")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstImageCase, grey, QImage::Format_Grayscale8)
    ->Name("FirstImage/fit")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstImageCase, rgb32, QImage::Format_RGB32)
    ->Name("FirstImage/fit/RGB32")
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(overlayImageCase)->Name("OverlayImage")->Unit(benchmark::kMillisecond);
BENCHMARK(selectionRegionCase)->Name("SelectionRegion")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(strokeCase, dab, StrokeRepaint::ViewWithDab)
    ->Name("DabAndPaint/stroke")
    ->UseManualTime()
    ->MinTime(0.02)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    return runWidgetBenchmarks(argc, argv);
}
