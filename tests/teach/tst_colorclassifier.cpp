/*
 * Tests the colour classifier's teaching: the mapping between sensitivity steps and rejection
 * values, training on a marked region, and the settings that hold inputs and results. Training
 * works on a TrainData taken from the tool, and its result reaches the tool only when
 * handleTrainingResult is called. From there it is a pending setting, which apply commits and
 * revertTransientSetting drops. The tool's setters are called through the locked helper, because
 * the tool counts accesses made without its lock.
 */
#include "nodelock.h"

#include <vantixlumettrove/colorclassifier.h>

#include <vantixdataprocessingcore/bufferprovider.h>

#include <QtTest>

#include <cmath>
#include <cstring>
#include <limits>
#include <thread>

using namespace Plugin::VantixLumetTrove;
using Vantix::DataProcessing::Core::HeapBufferProvider;
using Vantix::DataProcessing::Core::Image;
using Vantix::DataProcessing::Core::Region;
using Vantix::DataProcessing::Threading::RecursiveMutex;
using Runs = TeachInputs::Runs;
using Result = std::shared_ptr<BackgroundExecutorResult>;

namespace {
// The entries are set on the raw pointer before RegionPtr takes it over, so the caller receives a
// finished region.
TeachInputs::RegionPtr regionOf(const Runs& runs)
{
    auto* region = new Region(std::make_shared<RecursiveMutex>());
    region->setEntries(runs);
    return TeachInputs::RegionPtr(region);
}

// An RGB8 image, every pixel (r, g, b) = (x, y, 7), or a Mono8 image of x + y.
TeachInputs::ImagePtr imageOf(Vantix::EPixelType type, std::uint32_t w, std::uint32_t h)
{
    TeachInputs::ImagePtr image(
        new Image(type, w, h, 0, HeapBufferProvider::create(), std::make_shared<RecursiveMutex>()));
    auto* bytes = static_cast<std::uint8_t*>(image->getBuffer());
    for (std::uint32_t y = 0; y < h; ++y)
        for (std::uint32_t x = 0; x < w; ++x)
        {
            if (type == Vantix::PixelType_Mono8)
            {
                bytes[y * w + x] = std::uint8_t(x + y);
            }
            else
            {
                // Rows follow each other without padding. In an image 10 wide, pixel (3, 2) starts
                // at byte (2 * 10 + 3) * 3 = 69.
                std::uint8_t* p = bytes + (y * w + x) * 3;
                p[0] = std::uint8_t(x);
                p[1] = std::uint8_t(y);
                p[2] = 7;
            }
        }
    return image;
}

// Only fetching the TrainData needs the lock. The training itself runs after the lock is released,
// on what was fetched.
Result trainNow(ColorClassifier& tool)
{
    std::shared_ptr<TrainData> data;
    locked(tool, [&](ColorClassifier& t) { data = t.trainData(); });
    return data->trainingFunction()(*data);
}
} // namespace

Q_DECLARE_METATYPE(Runs)

class tst_ColorClassifier : public QObject
{
    Q_OBJECT

private slots:
    void everySensitivityRoundTrips();
    void valueBetweenStepsMapsToOneSensitivity_data();
    void valueBetweenStepsMapsToOneSensitivity();
    void training_data();
    void training();
    void interruptedTrainingReportsCancel();
    void dirtyAndTaughtByContent();
    void pendingAndCommitted();
    void callLogNotesTheLock();
};

void tst_ColorClassifier::everySensitivityRoundTrips()
{
    // Both ends are included, so a step that rounds to its neighbour on the way back is found
    // wherever it lies.
    for (int s = ColorClassifier::sm_minSensitivity; s <= ColorClassifier::sm_maxSensitivity; ++s)
    {
        const double value = RejectionThresholdSensitivity::fromSensitivity(s).value();
        QCOMPARE(RejectionThresholdSensitivity::fromValue(value).sensitivity(), s);
    }
    const auto def = RejectionThresholdSensitivity::defaultValue();
    QCOMPARE(def.sensitivity(), ColorClassifier::sm_defaultSensitivity);
    QCOMPARE(ColorClassifier().pendingSettings().rejectionValue, def.value());
}

void tst_ColorClassifier::valueBetweenStepsMapsToOneSensitivity_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("sensitivity");
    QTest::newRow("just above a step") << 5.01 << 50;
    // 5.09 has to give 51 although it is below that step, so cutting off to the lower step would
    // be wrong.
    QTest::newRow("just below the next") << 5.09 << 51;
    QTest::newRow("below the range") << -3.0 << ColorClassifier::sm_minSensitivity;
    QTest::newRow("above the range") << 1e9 << ColorClassifier::sm_maxSensitivity;
    QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << ColorClassifier::sm_maxSensitivity;
    // Comparisons with NaN are false, so limiting to the range cannot place it; it maps to the
    // default.
    QTest::newRow("not a number") << std::nan("") << ColorClassifier::sm_defaultSensitivity;
}

void tst_ColorClassifier::valueBetweenStepsMapsToOneSensitivity()
{
    QFETCH(double, value);
    QFETCH(int, sensitivity);
    const auto mapped = RejectionThresholdSensitivity::fromValue(value);
    QCOMPARE(mapped.sensitivity(), sensitivity);
    // The value of the mapped step must lead back to the same step, or repeated conversions would
    // drift.
    QCOMPARE(RejectionThresholdSensitivity::fromValue(mapped.value()).sensitivity(), sensitivity);
}

void tst_ColorClassifier::training_data()
{
    QTest::addColumn<int>("image"); // 0 none, 1 RGB8, 2 Mono8, 3 unsupported type
    QTest::addColumn<Runs>("runs");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("message");
    QTest::addColumn<double>("mean0");
    // A run is first column, last column, row, with both columns included. Columns 2 to 4 have a
    // mean x of 3, expected for RGB8; in Mono8 the mean row of 1 and 3 adds 2, which gives 5.
    const Runs inside{{2, 4, 1}, {2, 4, 3}};
    QTest::newRow("colour") << 1 << inside << 0 << QString() << 3.0;
    QTest::newRow("mono") << 2 << inside << 0 << QString() << 5.0;
    // Clipped to a width of 10, the runs leave columns 0, 1, 8 and 9, whose mean is 18 / 4 = 4.5.
    QTest::newRow("partly outside is clipped") << 1 << Runs{{-5, 1, 0}, {8, 20, 0}} << 0 << QString() << 4.5;
    QTest::newRow("no image") << 0 << inside << 1 << "There is no teach image." << 0.0;
    // The three runs miss the 10 by 6 image in different ways: below it, to its right and to its
    // left.
    QTest::newRow("region outside the image") << 1 << Runs{{0, 9, 40}, {20, 30, 1}, {-9, -1, 2}} << 1
                                              << "The marked region covers no pixel of the teach image." << 0.0;
    QTest::newRow("no region") << 1 << Runs{} << 1 << "The marked region covers no pixel of the teach image." << 0.0;
    QTest::newRow("unsupported pixel type")
        << 3 << inside << 1 << "The pixel type of the teach image is not supported." << 0.0;
}

void tst_ColorClassifier::training()
{
    QFETCH(int, image);
    QFETCH(Runs, runs);
    QFETCH(int, error);
    QFETCH(QString, message);
    QFETCH(double, mean0);
    ColorClassifier tool;
    locked(tool, [&](ColorClassifier& t) {
        if (image == 1)
            t.setTeachImage(imageOf(Vantix::PixelType_RGB8, 10, 6));
        else if (image == 2)
            t.setTeachImage(imageOf(Vantix::PixelType_Mono8, 10, 6));
        else if (image == 3)
            t.setTeachImage(
                TeachInputs::ImagePtr(new Image(Vantix::PixelType_YUV422_8, 10, 6, 0, HeapBufferProvider::create(),
                                                std::make_shared<RecursiveMutex>())));
        t.setTeachRegion(regionOf(runs));
    });
    const Result result = trainNow(tool);
    QCOMPARE(result->error(), error);
    QCOMPARE(QString::fromUtf8(result->userMessage().c_str()), message);
    // A failed result is handed over as well; it must leave the tool without a model.
    locked(tool, [&](ColorClassifier& t) { t.handleTrainingResult(result); });
    QCOMPARE(tool.pendingSettings().model != nullptr, error == 0);
    if (error == 0)
        QCOMPARE(tool.pendingSettings().model->mean[0], mean0);
}

void tst_ColorClassifier::interruptedTrainingReportsCancel()
{
    ColorClassifier tool;
    Runs many;
    for (int row = 0; row < 200; ++row)
        many.push_back({0, 9, row % 6});
    locked(tool, [&](ColorClassifier& t) {
        t.setTeachImage(imageOf(Vantix::PixelType_RGB8, 10, 6));
        t.setTeachRegion(regionOf(many));
    });
    // On a thread of its own: an interrupted thread stays interrupted.
    Result result;
    // The interrupt is set before training starts, so the outcome does not depend on timing. The
    // join also makes it sound to read result afterwards.
    std::thread([&] {
        Interruptor interruptor = Interruptor::fromCurrentThread();
        interruptor.interrupt();
        // Calls train directly, because the interruptor has to be passed in.
        result = ColorClassifier::train(tool.pendingSettings().teachImage,
                                        std::make_shared<const Runs>(TeachInputs::normalizedRuns(many)), interruptor);
    }).join();
    QCOMPARE(result->error(), int(BackgroundExecutorResult::Cancelled));
}

void tst_ColorClassifier::dirtyAndTaughtByContent()
{
    ColorClassifier tool;
    const auto image = imageOf(Vantix::PixelType_RGB8, 10, 6);
    bool dirty = false;
    bool taught = true;
    // Both answers are read under one lock, so they describe the same state of the tool.
    const auto query = [&] {
        locked(tool, [&](ColorClassifier& t) {
            dirty = t.anyTeachInputDirty();
            taught = t.isTeached();
        });
    };
    query();
    QVERIFY(!dirty);
    QVERIFY(!taught);

    locked(tool, [&](ColorClassifier& t) {
        t.setTeachImage(image);
        t.setTeachRegion(regionOf({{0, 9, 0}, {0, 9, 1}}));
    });
    query();
    // Inputs without a model count as dirty, whereas a new tool with neither is clean.
    QVERIFY(dirty);
    QVERIFY(!taught);

    const Result result = trainNow(tool);
    locked(tool, [&](ColorClassifier& t) { t.handleTrainingResult(result); });
    query();
    QVERIFY(!dirty);
    QVERIFY(taught);

    // The same pixels in other runs, the same pixels in another image object: not dirty.
    locked(tool, [&](ColorClassifier& t) {
        // Columns 5 to 9 and 0 to 4 of row 1 join into the full row, and the order of the runs
        // does not matter, so this is the taught region again.
        t.setTeachRegion(regionOf({{5, 9, 1}, {0, 9, 0}, {0, 4, 1}}));
        t.setTeachImage(imageOf(Vantix::PixelType_RGB8, 10, 6));
    });
    query();
    QVERIFY(!dirty);

    // Adds a single pixel, column 3 of row 2, which is enough to make the inputs differ from the
    // taught ones.
    locked(tool, [&](ColorClassifier& t) { t.setTeachRegion(regionOf({{0, 9, 0}, {0, 9, 1}, {3, 3, 2}})); });
    query();
    QVERIFY(dirty);
    locked(tool, [&](ColorClassifier& t) {
        // The taught region is put back first, so the image is the only remaining difference.
        t.setTeachRegion(regionOf({{0, 9, 0}, {0, 9, 1}}));
        t.setTeachImage(imageOf(Vantix::PixelType_Mono8, 10, 6));
    });
    query();
    QVERIFY(dirty);
    // Dirty and taught are independent: changed inputs do not discard the model that was trained
    // before.
    QVERIFY(taught);
}

void tst_ColorClassifier::pendingAndCommitted()
{
    ColorClassifier tool;
    locked(tool, [&](ColorClassifier& t) {
        t.setTeachImage(imageOf(Vantix::PixelType_RGB8, 10, 6));
        t.setTeachRegion(regionOf({{0, 9, 0}}));
    });
    const Result result = trainNow(tool);
    locked(tool, [&](ColorClassifier& t) {
        t.handleTrainingResult(result);
        t.setRejectionValue(2.5);
        t.setInverseRegion(true);
        t.setTeachState(ColorClassifier::TeachState(2, "Teaching was successful.", Severity_Success));
        // Nothing has been applied yet, so the revert goes back to the initial state: the model,
        // image, teach state and rejection value are all dropped together.
        t.revertTransientSetting();
    });
    QVERIFY(!tool.pendingSettings().model);
    QVERIFY(!tool.pendingSettings().teachImage);
    QCOMPARE(tool.pendingSettings().teachState.id(), 0);
    QCOMPARE(tool.pendingSettings().rejectionValue, RejectionThresholdSensitivity::defaultValue().value());

    locked(tool, [&](ColorClassifier& t) {
        // The same result can be handed over again, because it holds the model independently of
        // the tool's settings.
        t.handleTrainingResult(result);
        t.setInverseRegion(true);
        t.apply();
        // Set after apply, so the revert undoes just this change and the region is inverse again.
        t.setInverseRegion(false);
        t.revertTransientSetting();
    });
    QVERIFY(tool.committedSettings().model);
    QVERIFY(tool.pendingSettings().inverseRegion);
}

void tst_ColorClassifier::callLogNotesTheLock()
{
    ColorClassifier tool;
    locked(tool, [](ColorClassifier& t) { t.setInverseRegion(true); });
    // Called without the lock on purpose: the call still works, but it is logged as unlocked and
    // counted.
    tool.isInverseRegion();
    const auto log = tool.callLog();
    // Only the two calls made above are listed; reading the log adds no entry of its own.
    QCOMPARE(int(log.size()), 2);
    QCOMPARE(log[0].name, std::string("setInverseRegion"));
    QVERIFY(log[0].locked);
    QCOMPARE(log[1].name, std::string("isInverseRegion"));
    QVERIFY(!log[1].locked);
    QCOMPARE(tool.unlockedAccessCount(), 1);
}

// No widgets are involved, so a QCoreApplication is enough and no display is needed.
QTEST_GUILESS_MAIN(tst_ColorClassifier)
#include "tst_colorclassifier.moc"
