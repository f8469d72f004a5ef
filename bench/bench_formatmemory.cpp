// Peak memory of opening each editor on a 20-megapixel camera image in each of the three common
// formats, as a host does it: the peak resident set of `editorhost --open M --image IMAGE --screenshot
// FILE` less that of the same open without an image (Memory/FORMAT/M, both whole processes). The host
// reads a grey PNG as Mono8, an RGB one as RGB8 and one with an alpha channel as RGBa8.
// Counters: raw_MiB, the image's raw pixels (5472 x 3648 at 1, 3 or 4 bytes); growth_MiB; per_raw =
// growth / raw, with the host's own image in it; editor_per_raw = (growth - raw) / raw, what the
// editor and its tool hold beyond that image. Goals: per_raw at most 2 for every editor, 1.4 for an
// editor that paints no selection. The time is that of the two processes, for information.
#include "childprocess.h"

#include <benchmark/benchmark.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 5472;
constexpr int kHeight = 3648;

struct Format
{
    const char* name;
    int bytesPerPixel;
};
const Format kFormats[] = {{"Mono8", 1}, {"RGB8", 3}, {"RGBa8", 4}};

// Bright and dark blocks with a few discs, so that the teach editors find edges where they look; stored
// grey, as colour, or as colour with an alpha channel.
bool writeImage(const std::string& format, const QString& path)
{
    QImage image(kWidth, kHeight, QImage::Format_ARGB32);
    image.fill(QColor(70, 80, 90));
    QPainter painter(&image);
    for (int y = 0; y < kHeight; y += 456)
        for (int x = (y / 456) % 2 * 456; x < kWidth; x += 912)
            painter.fillRect(x, y, 456, 456, QColor(200, 190, 120));
    painter.setBrush(QColor(30, 140, 60));
    painter.drawEllipse(QPoint(150, 140), 60, 60);
    painter.drawEllipse(QPoint(kWidth / 2, kHeight / 2), 400, 300);
    painter.end();
    if (format == "Mono8")
        image = image.convertToFormat(QImage::Format_Grayscale8);
    else if (format == "RGB8")
        image = image.convertToFormat(QImage::Format_RGB32);
    else
        image.setPixel(0, 0, qRgba(70, 80, 90, 200));
    return image.save(path, "PNG");
}

// The module names that `editorhost --list` prints first on each line.
std::vector<std::string> moduleNames(const QString& listFile)
{
    std::vector<std::string> names;
    if (!runChild({VANTIX_EDITORHOST, "--list"}, listFile.toLocal8Bit().constData()).succeeded)
        return names;
    QFile file(listFile);
    if (!file.open(QIODevice::ReadOnly))
        return names;
    for (const QByteArray& line : file.readAll().split('\n'))
    {
        const QByteArray name = line.split('\t').value(0).trimmed();
        if (!name.isEmpty())
            names.push_back(name.toStdString());
    }
    return names;
}

void openEditor(benchmark::State& state, const std::string& module, const Format& format, const std::string& dir)
{
    // Each format's image is written when a case first needs it, by a process of its own: a child
    // measured from here would otherwise start at this process's peak, since the kernel counts the
    // parent's pages until the exec.
    const std::string image = dir + "/" + format.name + ".png";
    if (!QFile::exists(QString::fromStdString(image))
        && !runChild({"/proc/self/exe", "--write-image", format.name, image}).succeeded)
    {
        state.SkipWithError("cannot write the image");
        return;
    }
    const std::string screenshot = dir + "/" + module + ".png";
    long with = 0;
    long without = 0;
    for (auto _ : state)
    {
        const ChildRun withImage =
            runChild({VANTIX_EDITORHOST, "--open", module, "--image", image, "--screenshot", screenshot});
        const ChildRun withoutImage = runChild({VANTIX_EDITORHOST, "--open", module, "--screenshot", screenshot});
        if (!withImage.succeeded || !withoutImage.succeeded)
        {
            state.SkipWithError("editorhost failed");
            return;
        }
        with = withImage.peakKiB;
        without = withoutImage.peakKiB;
    }
    const double rawMiB = double(kWidth) * kHeight * format.bytesPerPixel / (1024.0 * 1024.0);
    const double growth = double(with - without) / 1024.0;
    state.counters["raw_MiB"] = rawMiB;
    state.counters["growth_MiB"] = growth;
    state.counters["per_raw"] = growth / rawMiB;
    state.counters["editor_per_raw"] = (growth - rawMiB) / rawMiB;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--write-image")
        return writeImage(argv[2], QString::fromLocal8Bit(argv[3])) ? 0 : 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    const std::vector<std::string> modules = moduleNames(dir.filePath(QStringLiteral("modules.txt")));
    if (modules.empty())
        return 1;
    const std::string dirPath = dir.path().toStdString();
    for (const Format& format : kFormats)
    {
        for (const std::string& module : modules)
        {
            benchmark::RegisterBenchmark(
                (std::string("Memory/") + format.name + "/" + module).c_str(),
                [module, format, dirPath](benchmark::State& state) { openEditor(state, module, format, dirPath); })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond)
                ->UseRealTime();
        }
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
