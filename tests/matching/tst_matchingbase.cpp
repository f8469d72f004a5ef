// The matching tools' stand-ins: the edge preview of the teach inputs, the reference point, the
// training on a snapshot and the dirty flag by content.

#include "nodelock.h"

#include <vantixlumettrove/geometricpatternmatchingbasic.h>
#include <vantixlumettrove/geometricpatternmatchingpro.h>
#include <vantixlumettrove/templatematchingbasic.h>

#include <vantixdataprocessingcore/bufferprovider.h>

#include <QtTest>

#include <climits>
#include <cstring>

using namespace Plugin::VantixLumetTrove;
using Vantix::DataProcessing::Core::HeapBufferProvider;
using Vantix::DataProcessing::Core::Image;
using Vantix::DataProcessing::Core::Region;
using Vantix::DataProcessing::Core::RegionEntry;
using ImagePtr = MatchingBase::ImagePtr;
using RegionPtr = MatchingBase::RegionPtr;

namespace {

// A Mono8 image, black but for a white square [x0, x1) x [y0, y1).
ImagePtr squareImage(int width, int height, int x0, int y0, int x1, int y1, std::uint8_t value = 255)
{
    auto* image =
        new Image(Vantix::PixelType_Mono8, std::uint32_t(width), std::uint32_t(height), 0, HeapBufferProvider::create(),
                  std::make_shared<Vantix::DataProcessing::Threading::RecursiveMutex>());
    auto* p = static_cast<std::uint8_t*>(image->getBuffer());
    std::memset(p, 0, image->getBufferSize());
    // The upper bounds are exclusive, so equal corners as in (0, 0, 0, 0) give an all-black image.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            p[y * width + x] = value;
    return ImagePtr(image);
}

// One run per row. Unlike in squareImage, x1 and y1 are inclusive: (0, 0, 39, 39) covers a 40 x 40
// image.
RegionPtr rectRegion(int x0, int y0, int x1, int y1)
{
    std::vector<RegionEntry> runs;
    for (int y = y0; y <= y1; ++y)
        runs.emplace_back(x0, x1, y);
    auto* region = new Region(std::make_shared<Vantix::DataProcessing::Threading::RecursiveMutex>());
    region->setEntries(runs);
    return RegionPtr(region);
}

// The edge pixels of a preview and whether every other pixel is exact black.
struct PreviewCount
{
    int edges = 0;
    bool restBlack = true;
    // Stays true when there are no edges at all, so it tells something only together with the
    // count.
    bool colourOk = true;
};

// Counted within `within` only, where it is given.
PreviewCount count(const ImagePtr& preview, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                   const QRect& within = QRect())
{
    PreviewCount c;
    const auto* p = static_cast<const std::uint8_t*>(preview->getConstBuffer());
    for (std::uint32_t y = 0; y < preview->getHeight(); ++y)
        for (std::uint32_t x = 0; x < preview->getWidth(); ++x)
        {
            // A null rectangle means the whole image. It has to be asked for first, since a null
            // QRect contains no point.
            if (!within.isNull() && !within.contains(int(x), int(y)))
                continue;
            const std::uint8_t* q = p + y * preview->getStride() + x * 3;
            if (q[0] || q[1] || q[2])
            {
                ++c.edges;
                // One pixel of another colour is enough to make this false for the whole preview.
                c.colourOk = c.colourOk && q[0] == r && q[1] == g && q[2] == b;
            }
        }
    return c;
}

// No policy hides a settings group while it shows the model-settings expander, which shows every
// widget of its groups.
constexpr bool hidesAGroupBesideTheExpander(const MatchingPolicy& p)
{
    // True for the expander together with at least one hidden group. It is constexpr so that the
    // assertions below stop the build over a bad policy.
    return p.showModelSettingsExpander
        && (!p.showContrastSettings || !p.showScalingSettings || !p.showPolaritySettings || !p.showSearchAngleSettings);
}

} // namespace

static_assert(!hidesAGroupBesideTheExpander(GeometricPatternMatchingBasic::csm_matchingPolicy)
                  && !hidesAGroupBesideTheExpander(GeometricPatternMatchingPro::csm_matchingPolicy)
                  && !hidesAGroupBesideTheExpander(TemplateMatchingBasic::csm_matchingPolicy),
              "A hidden settings group beside the model-settings expander.");
static_assert(TemplateMatchingBasic::csm_matchingPolicy.edgePreviewMode == 1
                  && !TemplateMatchingBasic::csm_matchingPolicy.showContrastSettings
                  && !GeometricPatternMatchingBasic::csm_matchingPolicy.showScalingSettings,
              "The editor tests take template matching without edge preview and contrast, and the basic "
              "geometric pattern matching without scaling.");
// The editor couples the score and the time-out with the factors 20 and 100.
static_assert(MatchingSettings::sm_maxMinScore * 20 <= INT_MAX
                  && MatchingSettings::sm_maxTimeoutSeconds * 100 <= INT_MAX,
              "A limit does not fit the slider.");
static_assert(MatchingSettings::Execution{}.maxNumMatches >= MatchingSettings::sm_minMaxNumMatches
                  && MatchingSettings::Execution{}.timeoutSeconds >= MatchingSettings::sm_minTimeoutSeconds,
              "A default below its limit.");

class tst_MatchingBase : public QObject
{
    Q_OBJECT

private slots:
    void transientMinimumAboveTheMaximumIsKept();
    void previewEdges_data();
    void previewEdges();
    void previewIsEmptyWithoutInputs();
    void previewFollowsANewImageOfTheSameSize();
    void referencePoint();
    void manualPointSurvivesARecompute();
    void training_data();
    void training();
    void dirtyByContentOfTheTeachInputsOnly();
    void revertDropsAModelNotApplied();
};

// A transient minimum above the maximum is taken as it comes.
void tst_MatchingBase::transientMinimumAboveTheMaximumIsKept()
{
    GeometricPatternMatchingPro tool;
    // The maximum of 2.0 is in force when 3.0 arrives. A setter that clamped would store 2.0, and
    // one that pushed would be the editor's job done twice.
    locked(tool, [](MatchingBase& t) {
        t.setTeachScalingVerticalMax(2.0);
        t.setTeachScalingVerticalMin(3.0);
    });
    QCOMPARE(tool.pendingSettings().teach.scalingVerticalMin, 3.0);
}

void tst_MatchingBase::previewEdges_data()
{
    QTest::addColumn<int>("contrast");
    QTest::addColumn<bool>("automatic");
    QTest::addColumn<int>("colour");
    QTest::addColumn<QRect>("region");
    QTest::addColumn<int>("edges");
    QTest::addColumn<QRect>("box"); // the region within the image, which holds the edges; null: no preview

    // A 20 x 20 square of 255 at (10, 10): the central differences are 255 on the two pixel rings
    // along its border (magnitude 127.5; 180.3 on the four inner corners, where both are): 80 + 80 - 4.
    const QRect all(0, 0, 40, 40);
    // Each side of the square has 20 edge pixels outside and 20 inside, 160 in all; the four inner
    // corners are counted twice, which leaves 156.
    QTest::newRow("whole square") << 100 << false << int(MatchingSettings::EdgeColor_Green) << all << 156 << all;
    // One above the 180.3 of the corners, so no pixel passes. A preview is still handed out, all
    // black.
    QTest::newRow("above the magnitude") << 181 << false << int(MatchingSettings::EdgeColor_Green) << all << 0 << all;
    // A contrast of 255 would find nothing by itself, so the 156 edges show that automatic mode
    // does not use it.
    QTest::newRow("automatic") << 255 << true << int(MatchingSettings::EdgeColor_Yellow) << all << 156 << all;
    // Columns 0 to 19 end in the middle of the square, which spans 10 to 29, so they hold exactly
    // half of the 156 edges.
    QTest::newRow("left half") << 100 << false << int(MatchingSettings::EdgeColor_Pink) << QRect(0, 0, 20, 40) << 78
                               << QRect(0, 0, 20, 40);
    // Columns 15 to 39 and rows 20 to 39: two columns of 10 pixels on the right and two rows of 15
    // at the bottom make 50, less the shared corner (29, 29).
    QTest::newRow("lower right part") << 100 << false << int(MatchingSettings::EdgeColor_Pink) << QRect(15, 20, 25, 20)
                                      << 49 << QRect(15, 20, 25, 20);
    QTest::newRow("clipped to the image")
        << 100 << false << int(MatchingSettings::EdgeColor_Cyan) << QRect(-50, -50, 200, 200) << 156 << all;
    // The contrast of 1 would let every edge pass, so only the missing overlap with the image can
    // be the reason for the null preview.
    QTest::newRow("outside the image") << 1 << false << int(MatchingSettings::EdgeColor_Cyan) << QRect(100, 100, 5, 5)
                                       << 0 << QRect();
}

void tst_MatchingBase::previewEdges()
{
    QFETCH(int, contrast);
    QFETCH(bool, automatic);
    QFETCH(int, colour);
    QFETCH(QRect, region);
    QFETCH(int, edges);
    QFETCH(QRect, box);

    GeometricPatternMatchingPro tool;
    ImagePtr preview;
    locked(tool, [&](MatchingBase& t) {
        t.setTeachImage(squareImage(40, 40, 10, 10, 30, 30));
        // QRect's right and bottom are the last pixels inside it, which is what rectRegion
        // expects.
        t.setTeachRegion(rectRegion(region.left(), region.top(), region.right(), region.bottom()));
        t.setTeachContrast(contrast);
        t.setTeachContrastIsAuto(automatic);
        t.setEdgeColor(MatchingSettings::EdgeColor(colour));
        preview = t.previewTemplateEdges();
    });
    // A region without any pixel in the image gives no preview at all, in contrast to a region
    // without edges, which gives a black one.
    if (box.isNull())
    {
        QVERIFY(!preview);
        return;
    }
    QVERIFY(preview);
    QCOMPARE(preview->getPixelType(), Vantix::PixelType_RGB8);
    QCOMPARE(preview->getWidth(), 40u);
    QCOMPARE(preview->getHeight(), 40u);
    // Indexed by the number of the edge colour, so the order has to follow the enum; a mismatch
    // makes colourOk false.
    const std::uint8_t rgb[4][3] = {{0, 255, 0}, {0, 255, 255}, {255, 64, 200}, {255, 255, 0}};
    const PreviewCount c = count(preview, rgb[colour][0], rgb[colour][1], rgb[colour][2]);
    QCOMPARE(c.edges, edges);
    QVERIFY(c.colourOk);
    // The same number inside the box as in the whole preview means that no edge lies outside the
    // region.
    QCOMPARE(count(preview, rgb[colour][0], rgb[colour][1], rgb[colour][2], box).edges, edges);
}

void tst_MatchingBase::previewIsEmptyWithoutInputs()
{
    GeometricPatternMatchingPro tool;
    locked(tool, [](MatchingBase& t) {
        // Three cases in turn: neither input, the image alone, and the region alone after the
        // image has been taken away with a null pointer.
        QVERIFY(!t.previewTemplateEdges());
        t.setTeachImage(squareImage(8, 8, 2, 2, 6, 6));
        QVERIFY(!t.previewTemplateEdges());
        t.setTeachImage(ImagePtr());
        t.setTeachRegion(rectRegion(0, 0, 3, 3));
        QVERIFY(!t.previewTemplateEdges());
    });
}

void tst_MatchingBase::previewFollowsANewImageOfTheSameSize()
{
    // The preview's buffer is reused between strokes; nothing of the old image may stay in it.
    GeometricPatternMatchingPro tool;
    locked(tool, [](MatchingBase& t) {
        // Far below the 127.5 of a straight edge, so the counts depend on the square and the
        // region only.
        t.setTeachContrast(50);
        t.setTeachImage(squareImage(40, 40, 10, 10, 30, 30));
        t.setTeachRegion(rectRegion(0, 0, 39, 39));
        const ImagePtr held = t.previewTemplateEdges();
        QCOMPARE(count(held, 0, 255, 255).edges, 156);
        t.setTeachImage(squareImage(40, 40, 0, 0, 0, 0));
        // The caller still holds the old preview: it is not written over.
        QCOMPARE(count(t.previewTemplateEdges(), 0, 255, 255).edges, 0);
        QCOMPARE(count(held, 0, 255, 255).edges, 156);
        t.setTeachImage(squareImage(40, 40, 5, 5, 10, 10));
        t.setTeachRegion(rectRegion(0, 0, 20, 20));
        // A 5 x 5 square gives 4 * 5 * 2 - 4 = 36 edges, and its outer ring, up to 10, lies within
        // the region.
        QCOMPARE(count(t.previewTemplateEdges(), 0, 255, 255).edges, 36);
        // Reused for a smaller region: the edges written for the larger one are gone.
        t.setTeachImage(squareImage(40, 40, 10, 10, 30, 30));
        t.setTeachRegion(rectRegion(0, 0, 39, 39));
        QCOMPARE(count(t.previewTemplateEdges(), 0, 255, 255).edges, 156);
        t.setTeachRegion(rectRegion(0, 0, 19, 39));
        QCOMPARE(count(t.previewTemplateEdges(), 0, 255, 255).edges, 78);

        // A caller that keeps each preview until it has the next one: two buffers take turns, and
        // neither shows the edges of an earlier region.
        t.setTeachRegion(rectRegion(0, 0, 39, 39));
        ImagePtr shown = t.previewTemplateEdges();
        // (Read through get(): a non-const -> would unshare the caller's copy first.)
        const void* first = shown.get()->getConstBuffer();
        t.setTeachRegion(rectRegion(0, 0, 19, 39));
        ImagePtr next = t.previewTemplateEdges();
        // The first preview is still held when the second is made, so the second must come from
        // another buffer.
        QVERIFY(next.get()->getConstBuffer() != first);
        // Lets go of the first preview, which frees its buffer for the next request while the
        // second one stays in use.
        shown = next;
        t.setTeachRegion(rectRegion(20, 0, 39, 39));
        next = t.previewTemplateEdges();
        QCOMPARE(next.get()->getConstBuffer(), first);
        QCOMPARE(count(next, 0, 255, 255).edges, 78);
        // The reused buffer held the edges of the whole square. All 78 being in the right half
        // shows that the left ones were cleared.
        QCOMPARE(count(next, 0, 255, 255, QRect(20, 0, 20, 40)).edges, 78);
        QCOMPARE(count(shown, 0, 255, 255, QRect(0, 0, 20, 40)).edges, 78);
    });
}

void tst_MatchingBase::referencePoint()
{
    GeometricPatternMatchingPro tool;
    locked(tool, [](MatchingBase& t) {
        t.setTeachImage(squareImage(100, 50, 0, 0, 0, 0));
        // Clipped to the image: rows 40..49 of columns 90..99.
        t.setTeachRegion(rectRegion(90, 40, 120, 80));
        // The mean of the clipped pixel indices: (40 + 49) / 2 = 44.5 and (90 + 99) / 2 = 94.5.
        // Without clipping it would be 60 and 105.
        QCOMPARE(t.referencePointManualRow(), 44.5);
        QCOMPARE(t.referencePointManualColumn(), 94.5);
        // Manual mode starts from the derived point.
        t.setReferencePointManualMode(true);
        QCOMPARE(t.referencePointManualRow(), 44.5);
        t.setReferencePointManualRow(10.0);
        t.setReferencePointManualColumn(20.0);
        // Leaving it derives the point again.
        t.setReferencePointManualMode(false);
        QCOMPARE(t.referencePointManualRow(), 44.5);
        QCOMPARE(t.referencePointManualColumn(), 94.5);
    });
}

void tst_MatchingBase::manualPointSurvivesARecompute()
{
    GeometricPatternMatchingPro tool;
    locked(tool, [](MatchingBase& t) {
        t.setTeachImage(squareImage(100, 100, 0, 0, 0, 0));
        t.setTeachRegion(rectRegion(0, 0, 9, 9));
        t.setReferencePointManualMode(true);
        t.setReferencePointManualRow(70.0);
        t.setReferencePointManualColumn(60.0);
        // What every refresh of the editor does.
        t.setReferencePointManualMode(true);
        t.updateReferencePointFromTeachRegion();
        t.setTeachRegion(rectRegion(20, 20, 29, 29));
        // A point derived from the new region would be 24.5 in both directions. In manual mode
        // neither the repeated switch nor the update nor the new region may replace the values set
        // by hand.
        QCOMPARE(t.referencePointManualRow(), 70.0);
        QCOMPARE(t.referencePointManualColumn(), 60.0);
    });
}

void tst_MatchingBase::training_data()
{
    QTest::addColumn<bool>("withImage");
    QTest::addColumn<QRect>("region");
    QTest::addColumn<int>("contrast");
    QTest::addColumn<int>("error");

    QTest::newRow("edges") << true << QRect(0, 0, 40, 40) << 50 << int(BackgroundExecutorResult::Success);
    QTest::newRow("no image") << false << QRect(0, 0, 40, 40) << 50 << int(BackgroundExecutorResult::FailedWithMessage);
    // A default QRect is not valid, so the test sets no region at all.
    QTest::newRow("no region") << true << QRect() << 50 << int(BackgroundExecutorResult::FailedWithMessage);
    // 200 is above the 180.3 of the strongest edge pixel, so the training finds nothing to learn
    // from.
    QTest::newRow("too few edges") << true << QRect(0, 0, 40, 40) << 200
                                   << int(BackgroundExecutorResult::FailedWithMessage);
    // Pixels 15 to 24 lie wholly inside the square of 10 to 29, where all values are equal.
    QTest::newRow("flat inside") << true << QRect(15, 15, 10, 10) << 50
                                 << int(BackgroundExecutorResult::FailedWithMessage);
}

void tst_MatchingBase::training()
{
    QFETCH(bool, withImage);
    QFETCH(QRect, region);
    QFETCH(int, contrast);
    QFETCH(int, error);

    GeometricPatternMatchingPro tool;
    std::shared_ptr<TrainData> data;
    locked(tool, [&](MatchingBase& t) {
        if (withImage)
            t.setTeachImage(squareImage(40, 40, 10, 10, 30, 30));
        if (region.isValid())
            t.setTeachRegion(rectRegion(region.left(), region.top(), region.right(), region.bottom()));
        t.setTeachContrast(contrast);
        data = t.trainData();
        // The snapshot is taken now: later changes do not reach this training.
        t.setTeachContrast(1);
    });
    // Run without the node lock: the function is handed the snapshot and not the tool.
    const auto result = data->trainingFunction()(*data);
    QVERIFY(result);
    // The row with contrast 200 also checks the snapshot: if the later contrast of 1 reached the
    // training, it would find edges and succeed.
    QCOMPARE(result->error(), error);
    if (error == BackgroundExecutorResult::FailedWithMessage)
        QVERIFY(!result->userMessage().empty());
    locked(tool, [&](MatchingBase& t) {
        // Only here does the result reach the tool, so the lock is taken again.
        t.handleTrainingResult(result);
        QCOMPARE(t.isTeached(), error == BackgroundExecutorResult::Success);
    });
    if (error == BackgroundExecutorResult::Success)
        QCOMPARE(tool.modelEdgePixels(), 156);
}

void tst_MatchingBase::dirtyByContentOfTheTeachInputsOnly()
{
    GeometricPatternMatchingPro tool;
    std::shared_ptr<TrainData> data;
    locked(tool, [&](MatchingBase& t) {
        t.setTeachImage(squareImage(40, 40, 10, 10, 30, 30));
        t.setTeachRegion(rectRegion(0, 0, 39, 39));
        // Without a model to compare with, the teach inputs count as dirty.
        QVERIFY(t.anyTeachInputDirty());
        data = t.trainData();
    });
    const auto result = data->trainingFunction()(*data);
    locked(tool, [&](MatchingBase& t) {
        t.handleTrainingResult(result);
        QVERIFY(!t.anyTeachInputDirty());
        // The same pixels and region in new objects.
        t.setTeachImage(squareImage(40, 40, 10, 10, 30, 30));
        t.setTeachRegion(rectRegion(0, 0, 39, 39));
        t.setEdgeColor(MatchingSettings::EdgeColor_Pink);
        t.setMaxNumMatches(9);
        t.setTimeoutIsEnabled(false);
        // Equal content in new objects is no change, and the edge colour, the match count and the
        // time-out are not teach inputs.
        QVERIFY(!t.anyTeachInputDirty());
        t.setTeachSearchAngleTolerance(0.5);
        QVERIFY(t.anyTeachInputDirty());
        // Back to the default that was trained with, so that the next check rests on the image
        // alone, whose square is one row taller.
        t.setTeachSearchAngleTolerance(MatchingSettings().teach.searchAngleTolerance);
        t.setTeachImage(squareImage(40, 40, 10, 10, 30, 31));
        QVERIFY(t.anyTeachInputDirty());
    });
}

void tst_MatchingBase::revertDropsAModelNotApplied()
{
    GeometricPatternMatchingPro tool;
    std::shared_ptr<TrainData> data;
    locked(tool, [&](MatchingBase& t) {
        t.setTeachImage(squareImage(40, 40, 10, 10, 30, 30));
        t.setTeachRegion(rectRegion(0, 0, 39, 39));
        data = t.trainData();
    });
    const auto result = data->trainingFunction()(*data);
    locked(tool, [&](MatchingBase& t) {
        t.handleTrainingResult(result);
        QVERIFY(t.isTeached());
        // Nothing has been applied, so the revert goes back to the empty tool: both the model and
        // the teach image are gone.
        t.revertTransientSetting();
        QVERIFY(!t.isTeached());
        QVERIFY(!t.teachImage());
    });
}

// Only tools, images and regions are used here and no widgets, so no GUI application is needed.
QTEST_GUILESS_MAIN(tst_MatchingBase)
#include "tst_matchingbase.moc"
