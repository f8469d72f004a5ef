// Peak memory of opening each editor on a 20-megapixel RGB image, as a host does it: the peak resident
// set of `editorhost --open M --image IMAGE --screenshot FILE` less that of the same open without an
// image (Memory/M, both whole processes). Counters: growth_MiB beside raw_MiB, the raw size of the
// image (5472 x 3648 RGB8, 57 MiB), and per_raw = growth / raw; goal: per_raw at most 2 for every
// editor. The time is that of the two processes, for information.
#include "childprocess.h"

#include <benchmark/benchmark.h>

#include <QColor>
#include <QDir>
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
constexpr double kRawMiB = double(kWidth) * kHeight * 3 / (1024.0 * 1024.0);

// Bright and dark blocks with a few discs, so that the teach editors find edges where they look.
bool writeImage(const QString& path)
{
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(QColor(70, 80, 90));
    QPainter painter(&image);
    for (int y = 0; y < kHeight; y += 456)
        for (int x = (y / 456) % 2 * 456; x < kWidth; x += 912)
            painter.fillRect(x, y, 456, 456, QColor(200, 190, 120));
    painter.setBrush(QColor(30, 140, 60));
    painter.drawEllipse(QPoint(150, 140), 60, 60);
    painter.drawEllipse(QPoint(kWidth / 2, kHeight / 2), 400, 300);
    painter.end();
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

void openEditor(benchmark::State& state, const std::string& module, const std::string& image, const std::string& dir)
{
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
    const double growth = double(with - without) / 1024.0;
    state.counters["growth_MiB"] = growth;
    state.counters["raw_MiB"] = kRawMiB;
    state.counters["per_raw"] = growth / kRawMiB;
}

} // namespace

int main(int argc, char** argv)
{
    // A child measured from here starts at this process's peak, since the kernel counts the parent's
    // pages until the exec: the large image is drawn and written by a process of its own.
    if (argc == 3 && std::string(argv[1]) == "--write-image")
        return writeImage(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QTemporaryDir dir;
    const QString image = dir.filePath(QStringLiteral("camera.png"));
    if (!dir.isValid() || !runChild({"/proc/self/exe", "--write-image", image.toStdString()}).succeeded)
        return 1;
    const std::vector<std::string> modules = moduleNames(dir.filePath(QStringLiteral("modules.txt")));
    if (modules.empty())
        return 1;
    const std::string imagePath = image.toStdString();
    const std::string dirPath = dir.path().toStdString();
    for (const std::string& module : modules)
    {
        benchmark::RegisterBenchmark(
            ("Memory/" + module).c_str(),
            [module, imagePath, dirPath](benchmark::State& state) { openEditor(state, module, imagePath, dirPath); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
