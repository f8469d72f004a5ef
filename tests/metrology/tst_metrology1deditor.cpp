// The measurement editor with the measurement stand-in: gray teach images and the limits they set,
// the rectangle between overlay, spin boxes and record, the threshold range, the preview's states,
// the refresh, a drag step, the dialog's life cycle, the failures it survives, and edges measured end
// to end.

#include "editordialog.h"
#include "editortestsupport.h"
#include "isolatedsettings.h"
#include "logcapture.h"
#include "overridecursors.h"
#include "scripteddialogs.h"
#include "testimages.h"

#include "imageeditor/imageeditoroverlaymeasureedges.h"
#include "imageeditor/imageeditoroverlayrectangle2.h"
#include "imageeditor/imageoverlayeditor.h"
#include "imageeditor/imageoverlaywidget.h"

#include <vantixdataprocessinggui/core/editorfactory.h>

#include <vantixlumettrove/metrology1d.h>

#include <vantixdataprocessingcore/igraphnode.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <cmath>
#include <cstring>

using namespace EditorTest;
using namespace MetrologyTest;
using Vantix::DataProcessing::Core::HeapBufferProvider;
using Plugin::VantixLumetTrove::EdgePoint;
using Plugin::VantixLumetTrove::Metrology1D;
using Plugin::VantixLumetTrove::Metrology1DSettings;
using Plugin::VantixLumetTrove::Rectangle2;

// Drives the measurement editor from the outside, through its named child widgets, its actions and
// mouse events, with a tool that can fail or return set results on request. Fixture joins the two:
// attach hands the tool to the editor and grab triggers a single shot, after which the editor
// converts the image, sets its limits, pushes the record and asks for a preview. The tests then
// compare four views of the same data: widgets, overlay markers, the tool's pending record and its
// call log. Without attach the editor has no tool, and grab only empties the view.
Q_DECLARE_METATYPE(Vantix::EPixelType)

namespace {

constexpr const char* kModule = "MeasurementsBasicEditor";

// The stand-in, with failures and preview results on request.
class ScriptedMetrology1D : public Metrology1D
{
public:
    std::vector<EdgePoint> previewEdges(TeachStateId& state) const override
    {
        // The real preview runs first even when its result is not used, so the state is already
        // written when failPreview throws. The test of the failing preview relies on that: its
        // state text remains.
        std::vector<EdgePoint> edges = Metrology1D::previewEdges(state);
        if (failPreview)
            throw toolError("The preview failed.");
        // Replaces both results, so that a test can show states and edges that no drawn image
        // would yield.
        if (scripted)
        {
            state = scriptedState;
            return scriptedEdges;
        }
        return edges;
    }
    void setMetrology1DSettings(const Metrology1DSettings& settings) override
    {
        if (failPush)
        {
            // The base method is skipped here, so the attempt is noted by hand; otherwise the log
            // would hide that the editor tried. The pending record stays as it was.
            noteCall("setMetrology1DSettings");
            throw toolError("The settings are refused.");
        }
        Metrology1D::setMetrology1DSettings(settings);
    }
    Metrology1DSettings metrology1DSettings() const override
    {
        // This failure and the two below are thrown before the base method runs, so the tool's
        // pending and committed records stay untouched.
        if (failRead)
            throw toolError("The settings cannot be read.");
        return Metrology1D::metrology1DSettings();
    }
    void apply() override
    {
        if (failApply)
            throw toolError("The settings cannot be committed.");
        Metrology1D::apply();
    }
    void revertTransientSetting() override
    {
        if (failRevert)
            throw toolError("The settings cannot be reverted.");
        Metrology1D::revertTransientSetting();
    }

    // Sets the pending record and commits it, as a configured tool holds it.
    void preset(const Metrology1DSettings& settings)
    {
        // The qualified calls go past the overrides, so failure flags do not matter here. The lock
        // is taken because the tool also counts access without it, and the log is cleared last so
        // that tests count the editor's calls and not these.
        auto lock = getLock();
        lock->lock();
        Metrology1D::setMetrology1DSettings(settings);
        Metrology1D::apply();
        lock->unlock();
        clearCallLog();
    }

    // Counts calls since the log was last cleared, so a test clears it right before the step it
    // wants to measure.
    int calls(const char* name) const
    {
        int n = 0;
        for (const std::string& called : calledNames())
            n += called == name ? 1 : 0;
        return n;
    }
    // Combines two sources: the logged calls, which reach back to the last clearing, and the
    // tool's own count of access without the lock.
    bool allLocked() const
    {
        for (const CallRecord& r : callLog())
            if (!r.locked)
                return false;
        return unlockedAccessCount() == 0;
    }

    // This field and the next two are plain, not atomic: set them between edits, before the change
    // that triggers the preview.
    bool scripted = false;
    TeachStateId scriptedState = TeachState_None;
    std::vector<EdgePoint> scriptedEdges;
    // These flags stay on until the test switches them off, so one of them may fail several calls
    // in a row, such as the commit on OK and the one on the next show.
    std::atomic<bool> failPreview{false};
    std::atomic<bool> failPush{false};
    std::atomic<bool> failRead{false};
    std::atomic<bool> failApply{false};
    std::atomic<bool> failRevert{false};
};

struct Fixture
{
    Fixture()
        : editor(createEditor(kModule))
    {
        tool->setState(1);
    }

    template <class W>
    W* w(const char* name)
    {
        return child<W>(editor.get(), name);
    }
    QDoubleSpinBox* spin(const char* name) { return w<QDoubleSpinBox>(name); }
    ImageOverlayEditor* view() { return w<ImageOverlayEditor>("imageOverlayEditor"); }
    // Relies on the order of the markers: the rectangle comes first, the edges second. An absent
    // marker or one of another type gives an empty pointer.
    std::shared_ptr<ImageEditorOverlayRectangle2> rectangle()
    {
        return std::dynamic_pointer_cast<ImageEditorOverlayRectangle2>(view()->markers().value(0));
    }
    std::shared_ptr<ImageEditorOverlayMeasureEdges> edges()
    {
        return std::dynamic_pointer_cast<ImageEditorOverlayMeasureEdges>(view()->markers().value(1));
    }
    QString stateText() { return w<QLabel>("labelTeachStateMessage")->text(); }
    QString stateIcon() { return w<QLabel>("labelTeachStateIcon")->text(); }
    bool okEnabled() { return w<QPushButton>("pushButtonOk")->isEnabled(); }
    // What the tool holds, not what the editor shows: comparing it with the widgets proves that an
    // edit was pushed.
    const Metrology1DSettings& pending() { return tool->pendingSettings(); }

    void attach()
    {
        // Setting the object already commits, reads the record and, if it has an image, previews.
        // Clearing the log afterwards lets counts start from zero; a test that wants to see those
        // calls uses setObject itself.
        editor->setObject(tool);
        tool->clearCallLog();
    }
    // "Single Shot" with the tool's input image.
    void grab(const ImagePtr& image)
    {
        // The input must be in place before the trigger, which fetches it. An empty pointer plays
        // the part of a failed shot and clears the view.
        tool->setInputImage(image);
        view()->m_actionSingleShot->trigger();
    }
    void showAndWait()
    {
        // The mouse tests turn image positions into widget positions, which needs a laid-out
        // window. The zoom is therefore fitted after exposure, when the view has its final size.
        editor->resize(760, 900);
        editor->show();
        QVERIFY(QTest::qWaitForWindowExposed(editor.get()));
        view()->zoomFit();
        QCoreApplication::processEvents();
    }

    // Declared before the editor, so it is created first and destroyed last: the editor can still
    // reach its tool while it goes down.
    std::shared_ptr<ScriptedMetrology1D> tool = std::make_shared<ScriptedMetrology1D>();
    EditorPtr editor;
};

ImagePtr image(int width, int height, Vantix::EPixelType type = Vantix::PixelType_Mono8, int value = 90)
{
    using namespace Vantix::DataProcessing;
    if (type == Vantix::PixelType_Mono8 || type == Vantix::PixelType_Mono16)
        return grayImage(type, width, height, [value](int, int) { return value; });
    // Types that grayImage does not write are filled byte by byte. For 16-bit samples, 7 thus
    // becomes 0x0707 = 1799, which still fits into 12 bits.
    auto* raw = new Core::Image(type, std::uint32_t(width), std::uint32_t(height), 0,
                                Core::HeapBufferProvider::create(), std::make_shared<Threading::RecursiveMutex>());
    ImagePtr result(raw);
    std::memset(raw->getBuffer(), value, raw->getBufferSize());
    return result;
}

// The icon label holds its picture as rich text, so a test compares this whole string to see which
// icon is shown.
QString iconTag(const char* name)
{
    return QStringLiteral("<img src=':/style/icons/%1'>").arg(QLatin1String(name));
}

bool rectangleWidgetsEnabled(Fixture& f)
{
    // Both flags are needed to tell "all disabled" from "some disabled". A mixture aborts the run,
    // so that false surely means that none of the ten is enabled.
    bool all = true, none = true;
    for (const char* name : {"spinboxRow", "sliderRow", "spinboxColumn", "sliderColumn", "spinboxAngle", "sliderAngle",
                             "spinboxLength", "sliderLength", "spinboxWidth", "sliderWidth"})
    {
        const bool enabled = f.w<QWidget>(name)->isEnabled();
        all = all && enabled;
        none = none && !enabled;
    }
    if (!all && !none)
        qFatal("the rectangle widgets are enabled in part");
    return all;
}

void mouse(QWidget* widget, QEvent::Type type, const QPointF& position, Qt::MouseButtons buttons)
{
    // Qt's rule for mouse events: a move has no button of its own and reports the held ones in
    // `buttons`, while press and release name the button that changed. The position is in the
    // widget's own coordinates.
    QMouseEvent event(type, position,
                      type == QEvent::MouseButtonRelease ? Qt::LeftButton
                                                         : (type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton),
                      buttons, Qt::NoModifier);
    // Delivered directly and not queued, so the editor has reacted by the time this returns.
    QApplication::sendEvent(widget, &event);
}

} // namespace

class tst_Metrology1DEditor : public QObject
{
    Q_OBJECT

    IsolatedSettings m_settings;

private slots:
    // Gets the plugin loaded once, ahead of the first test.
    void initTestCase() { pluginHandle(); }
    // Runs after each test and each data row, so an override cursor left behind is charged to the
    // test that left it.
    void cleanup() { QCOMPARE(restoreOverrideCursors(), 0); }

    void firstImageAndItsLimits_data();
    void firstImageAndItsLimits();
    void sameSizeKeepsTheRectangleAndAClearedViewKeepsTheSize();
    void angleMapping_data();
    void angleMapping();
    void thresholdRangeByBitDepth_data();
    void thresholdRangeByBitDepth();
    void previewStates_data();
    void previewStates();
    void previewWithoutImageOrWithAFailingTool();
    void refreshMakesOnePreviewAndNoPush_data();
    void refreshMakesOnePreviewAndNoPush();
    void valueWithoutItemIsSentAsTheToolHoldsIt();
    void dragStepEndsWithinTwoPushes_data();
    void dragStepEndsWithinTwoPushes();
    void dragBeyondTheImageMeasuresWhatIsDrawn_data();
    void dragBeyondTheImageMeasuresWhatIsDrawn();
    void dialogCancelRevertsOkApplies();
    void failingCallsAreCaught();
    void unreadableFileWarnsAndEmptiesTheView();
    void loadedColourFileBecomesGray();
    void teachImageIsTheRecordsOwnCopy_data();
    void teachImageIsTheRecordsOwnCopy();
    void withoutTool();
    void endToEnd();
};

// ---------------------------------------------------------------------------------------------

void tst_Metrology1DEditor::firstImageAndItsLimits_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("clearedFirst");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("diagonal");
    // The centre is the whole part of (size - 1) / 2: 479 / 2 gives row 239 and 639 / 2 column
    // 319. The diagonal is cut to a whole number too: 800 exactly here, 3191.7 becomes 3191 in the
    // next row, and 3.6 becomes 3 in the last.
    QTest::newRow("640 x 480") << QSize(640, 480) << false << 239 << 319 << 100 << 800;
    QTest::newRow("2448 x 2048 after a cleared view") << QSize(2448, 2048) << true << 1023 << 1223 << 100 << 3191;
    // The default length exceeds the diagonal: the spin box clamps it and the overlay follows.
    QTest::newRow("3 x 2") << QSize(3, 2) << false << 0 << 1 << 3 << 3;
}

void tst_Metrology1DEditor::firstImageAndItsLimits()
{
    QFETCH(QSize, size);
    QFETCH(bool, clearedFirst);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, length);
    QFETCH(int, diagonal);
    Fixture f;
    f.attach();
    if (clearedFirst)
    {
        f.grab(ImagePtr());
        QVERIFY(!f.view()->hasImage());
        // With an empty view the maxima fall back to 1024, so the image that follows has to raise
        // them to its own size and diagonal.
        QCOMPARE(f.spin("spinboxRow")->maximum(), 1024.0);
        QCOMPARE(f.spin("spinboxLength")->maximum(), 1024.0);
        QVERIFY(!rectangleWidgetsEnabled(f));
    }

    f.grab(image(size.width(), size.height()));
    QCOMPARE(f.view()->image().size(), size);
    QCOMPARE(f.view()->image().format(), QImage::Format_Grayscale8);
    QVERIFY(rectangleWidgetsEnabled(f));

    QCOMPARE(f.spin("spinboxRow")->value(), double(row));
    QCOMPARE(f.spin("spinboxColumn")->value(), double(column));
    QCOMPARE(f.spin("spinboxAngle")->value(), 0.0);
    QCOMPARE(f.spin("spinboxLength")->value(), double(length));
    // The default width of 20 is clamped like the length: on the 3 x 2 image it becomes 3.
    QCOMPARE(f.spin("spinboxWidth")->value(), std::min(20.0, double(diagonal)));
    // The spin box reaches the full height, one more than the last pixel's row, since positions
    // count borders and not pixels.
    QCOMPARE(f.spin("spinboxRow")->maximum(), double(size.height()));
    QCOMPARE(f.spin("spinboxColumn")->maximum(), double(size.width()));
    QCOMPARE(f.spin("spinboxLength")->maximum(), double(diagonal));
    QCOMPARE(f.spin("spinboxWidth")->maximum(), double(diagonal));
    QCOMPARE(f.w<QSlider>("sliderRow")->maximum(), size.height());
    QCOMPARE(f.w<QSlider>("sliderColumn")->maximum(), size.width());
    QCOMPARE(f.w<QSlider>("sliderLength")->maximum(), diagonal);

    // Record and overlay hold the same rectangle; the centre is kept inside the image.
    const Rectangle2& r = f.pending().rect2();
    QCOMPARE(r.rowCenter(), double(row));
    QCOMPARE(r.columnCenter(), double(column));
    QCOMPARE(r.fullLength1(), double(length));
    // Points on the overlay are (x, y), hence column first, whereas the record and Rectangle2 put
    // the row first.
    QCOMPARE(f.rectangle()->imageCoordinates(), QPointF(column, row));
    QCOMPARE(f.rectangle()->length1(), double(length));
    QCOMPARE(f.rectangle()->restrictionImageCoordinates(), QRectF(0, 0, size.width(), size.height()));
    QVERIFY(f.pending().sharedTeachImage());
    QCOMPARE(f.pending().sharedTeachImage()->getWidth(), std::uint32_t(size.width()));
    QVERIFY(f.tool->allLocked());
}

void tst_Metrology1DEditor::sameSizeKeepsTheRectangleAndAClearedViewKeepsTheSize()
{
    Fixture f;
    f.attach();
    f.grab(image(640, 480));
    f.spin("spinboxRow")->setValue(100);
    f.spin("spinboxColumn")->setValue(50);

    // Another image of the same size: one push and one preview, the rectangle stays.
    f.tool->clearCallLog();
    // Only the gray value differs, so a reset or an extra push here would come from the change of
    // image itself and not from a new size.
    f.grab(image(640, 480, Vantix::PixelType_Mono8, 30));
    QCOMPARE(f.tool->calls("setMetrology1DSettings"), 1);
    QCOMPARE(f.tool->calls("previewEdges"), 1);
    QCOMPARE(f.spin("spinboxRow")->value(), 100.0);
    QCOMPARE(f.rectangle()->imageCoordinates(), QPointF(50, 100));
    QCOMPARE(f.pending().rect2().rowCenter(), 100.0);

    // A failed Single Shot clears the view: no rectangle widgets, maxima 1024, no reset, no state.
    f.grab(ImagePtr());
    QVERIFY(!f.view()->hasImage());
    QVERIFY(!rectangleWidgetsEnabled(f));
    QCOMPARE(f.spin("spinboxRow")->maximum(), 1024.0);
    QCOMPARE(f.spin("spinboxColumn")->maximum(), 1024.0);
    // The maximum went from 480 to 1024 but the value stayed: losing the image must not lose the
    // user's rectangle.
    QCOMPARE(f.spin("spinboxRow")->value(), 100.0);
    QCOMPARE(f.stateText(), QString());
    // The window was never shown, so isVisible would be false in any case. isVisibleTo tells
    // whether the label would appear along with the editor.
    QVERIFY(!f.w<QLabel>("labelTeachStateMessage")->isVisibleTo(f.editor.get()));
    QVERIFY(!f.okEnabled());
    QVERIFY(!f.pending().sharedTeachImage());

    // The size of the last image is kept: the same size again keeps the rectangle, another resets it.
    f.grab(image(640, 480));
    QCOMPARE(f.spin("spinboxRow")->value(), 100.0);
    QCOMPARE(f.spin("spinboxColumn")->value(), 50.0);
    f.grab(image(320, 240));
    QCOMPARE(f.spin("spinboxRow")->value(), 119.0);
    QCOMPARE(f.spin("spinboxColumn")->value(), 159.0);
}

void tst_Metrology1DEditor::angleMapping_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("shown");
    QTest::addColumn<double>("stored");
    QTest::newRow("typed -90") << "typed" << -90.0 << -90.0 << 270.0;
    // The spin box shows angles above -180 and up to 180, the record holds 0 to below 360. So -180
    // appears as 180, and a stored 270 as -90.
    QTest::newRow("typed -180") << "typed" << -180.0 << 180.0 << 180.0;
    QTest::newRow("typed 180") << "typed" << 180.0 << 180.0 << 180.0;
    QTest::newRow("typed 45.26") << "typed" << 45.26 << 45.3 << 45.3;
    QTest::newRow("stored 270") << "stored" << 270.0 << -90.0 << 270.0;
    QTest::newRow("stored 180") << "stored" << 180.0 << 180.0 << 180.0;
    QTest::newRow("stored 90") << "stored" << 90.0 << 90.0 << 90.0;
    QTest::newRow("dragged 200") << "dragged" << 200.0 << -160.0 << 200.0;
    QTest::newRow("dragged 33.333") << "dragged" << 33.333 << 33.3 << 33.3;
    // 180.04 taken into the shown range is -179.96, which rounds to -180.0. That value is outside
    // the range and must come out as 180, with 180 in the record as well.
    QTest::newRow("dragged 180.04") << "dragged" << 180.04 << 180.0 << 180.0;
}

void tst_Metrology1DEditor::angleMapping()
{
    QFETCH(QString, how);
    QFETCH(double, angle);
    QFETCH(double, shown);
    QFETCH(double, stored);
    Fixture f;
    if (how == "stored")
    {
        // The record must be in the tool before attach, whose refresh brings the angle to the
        // widgets. The other two ways start from a grabbed image instead.
        Metrology1DSettings s;
        s.setTeachImage(image(640, 480), HeapBufferProvider::create());
        s.rect2().setAngleDeg(angle);
        f.tool->preset(s);
    }
    f.attach();
    if (how != "stored")
        f.grab(image(640, 480));
    // Typing enters at the spin box and has to reach the overlay; dragging enters at the overlay,
    // in radians, and has to reach the spin box. The checks below are the same for both.
    if (how == "typed")
        f.spin("spinboxAngle")->setValue(angle);
    else if (how == "dragged")
        f.rectangle()->setAngleRad(angle * M_PI / 180.0);

    QCOMPARE(f.spin("spinboxAngle")->value(), shown);
    QVERIFY2(std::fabs(f.pending().rect2().angleDeg() - stored) < 1e-9,
             qPrintable(QString::number(f.pending().rect2().angleDeg())));
    // The overlay is pulled onto the tenth of a degree the record holds.
    QVERIFY2(std::fabs(f.rectangle()->angleDeg() - stored) < 1e-9,
             qPrintable(QString::number(f.rectangle()->angleDeg())));
    // The slider holds tenths of a degree: -160 is -1600. Rounding matters because a product such
    // as 45.3 * 10 may fall just short of a whole number.
    QCOMPARE(f.w<QSlider>("sliderAngle")->value(), int(std::lround(shown * 10)));
}

void tst_Metrology1DEditor::thresholdRangeByBitDepth_data()
{
    QTest::addColumn<Vantix::EPixelType>("type");
    QTest::addColumn<double>("maximum");
    QTest::newRow("Mono8") << Vantix::PixelType_Mono8 << 255.0;
    QTest::newRow("RGB8 turned gray") << Vantix::PixelType_RGB8 << 255.0;
    // Mono12 gets the full range of its 16-bit samples and not 4095; the range knows only two
    // sizes.
    QTest::newRow("Mono12") << Vantix::PixelType_Mono12 << 65535.0;
    QTest::newRow("Mono16") << Vantix::PixelType_Mono16 << 65535.0;
    QTest::newRow("RGB16 turned gray") << Vantix::PixelType_RGB16 << 65535.0;
}

void tst_Metrology1DEditor::thresholdRangeByBitDepth()
{
    QFETCH(Vantix::EPixelType, type);
    QFETCH(double, maximum);
    Fixture f;
    f.attach();
    QCOMPARE(f.spin("spinboxThreshold")->maximum(), 255.0);
    f.grab(image(64, 48, type, 7));
    QVERIFY(f.view()->hasImage());
    QCOMPARE(f.spin("spinboxThreshold")->maximum(), maximum);
    // The slider counts in tenths here as well, so 65535 becomes 655350.
    QCOMPARE(f.w<QSlider>("sliderThreshold")->maximum(), int(maximum * 10));
    QCOMPARE(f.spin("spinboxThreshold")->minimum(), 0.5);
    // A cleared view leaves the range as it is.
    f.grab(ImagePtr());
    QCOMPARE(f.spin("spinboxThreshold")->maximum(), maximum);
}

void tst_Metrology1DEditor::previewStates_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("ok");
    // States are plain numbers in this table, so that it can hold one the editor does not know.
    const QString none;
    QTest::newRow("0") << 0 << 0 << none << none << false;
    QTest::newRow("1") << 1 << 0 << none << none << false;
    // State 2 enables OK even with no edge at all. The text has a singular for exactly one; 0 and
    // 3 take the plural.
    QTest::newRow("2, no edge") << 2 << 0 << "0 transitions detected." << iconTag("checkmark_green_24.svg") << true;
    QTest::newRow("2, one edge") << 2 << 1 << "1 transition detected." << iconTag("checkmark_green_24.svg") << true;
    QTest::newRow("2, three edges") << 2 << 3 << "3 transitions detected." << iconTag("checkmark_green_24.svg") << true;
    QTest::newRow("3") << 3 << 0 << "Teaching failed." << iconTag("error_24.svg") << false;
    QTest::newRow("4") << 4 << 0 << "No image" << iconTag("info_blue_24.svg") << false;
    QTest::newRow("5") << 5 << 0
                       << "The length of the measurement rectangle is too small for the current smoothing value."
                       << iconTag("error_24.svg") << false;
    // An unknown state shows no text and blocks OK, yet its two edges still reach the overlay, as
    // the count is checked for this row too.
    QTest::newRow("unknown") << 17 << 2 << none << none << false;
}

void tst_Metrology1DEditor::previewStates()
{
    QFETCH(int, state);
    QFETCH(int, count);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QFETCH(bool, ok);
    Fixture f;
    f.attach();
    // An image has to be there first, since without one the editor does not ask the tool for a
    // preview.
    f.grab(image(640, 480));
    f.tool->scripted = true;
    f.tool->scriptedState = Metrology1D::TeachStateId(state);
    for (int i = 0; i < count; ++i)
        f.tool->scriptedEdges.push_back(EdgePoint{10.0 + i, 20.5 + i});
    // Any edit would trigger the scripted preview; this one also sets the width that the edge
    // lines must take over as their length.
    f.spin("spinboxWidth")->setValue(33);

    QCOMPARE(f.stateText(), text);
    QCOMPARE(f.stateIcon(), icon);
    QCOMPARE(f.w<QLabel>("labelTeachStateMessage")->isVisibleTo(f.editor.get()), !text.isEmpty());
    QCOMPARE(f.w<QLabel>("labelTeachStateIcon")->isVisibleTo(f.editor.get()), !text.isEmpty());
    QCOMPARE(f.okEnabled(), ok);
    // The edges as the tool gave them (row, column), drawn across the rectangle.
    QCOMPARE(f.edges()->edges().size(), std::size_t(count));
    for (int i = 0; i < count; ++i)
        QCOMPARE(f.edges()->edges()[std::size_t(i)], QPointF(10.0 + i, 20.5 + i));
    QCOMPARE(f.edges()->lineLength(), 33.0);
    QCOMPARE(f.edges()->angle(), f.rectangle()->angleRad());
}

void tst_Metrology1DEditor::previewWithoutImageOrWithAFailingTool()
{
    Fixture f;
    f.attach();
    // No image: the tool is not asked.
    f.spin("spinboxThreshold")->setValue(40);
    QCOMPARE(f.tool->calls("previewEdges"), 0);
    // The edit is still pushed: without an image just the preview is left out, so the record in
    // the tool keeps up with the widgets.
    QCOMPARE(f.tool->calls("setMetrology1DSettings"), 1);
    QCOMPARE(f.stateText(), QString());
    QVERIFY(!f.okEnabled());

    f.grab(image(640, 480));
    QVERIFY(f.okEnabled());
    LogCapture log;
    f.tool->failPreview = true;
    f.spin("spinboxThreshold")->setValue(41);
    QCOMPARE(log.count("Metrology1DEditor 0x", 3), 1);
    QCOMPARE(log.count(": Could not get preview edges from tool", 3), 1);
    // After a failed preview the old edges must go, since they belong to settings that are no
    // longer shown.
    QVERIFY(f.edges()->edges().empty());
    // The state stays what the tool wrote before it failed.
    QCOMPARE(f.stateText(), QString("0 transitions detected."));
}

void tst_Metrology1DEditor::refreshMakesOnePreviewAndNoPush_data()
{
    QTest::addColumn<int>("transition");
    QTest::addColumn<int>("select");
    QTest::addColumn<int>("transitionIndex");
    QTest::addColumn<int>("selectIndex");
    QTest::newRow("stored record") << 2 << 3 << 2 << 3;
    // A combo box without a matching item is left at index -1 and does not fall back to its first
    // item.
    QTest::newRow("values no item has") << 7 << -2 << -1 << -1;
}

void tst_Metrology1DEditor::refreshMakesOnePreviewAndNoPush()
{
    QFETCH(int, transition);
    QFETCH(int, select);
    QFETCH(int, transitionIndex);
    QFETCH(int, selectIndex);
    Fixture f;
    Metrology1DSettings s;
    s.setTeachImage(stepImage(150, 300, 200), HeapBufferProvider::create());
    // Off the centre, turned and short, so a refresh that reset the rectangle as for a new image
    // would show at once.
    s.rect2() = Rectangle2(50, 120, 270, 60, 8);
    s.setSigma(2.5);
    s.setThreshold(30);
    s.setTransition(Metrology1DSettings::Transition(transition));
    s.setSelect(Metrology1DSettings::Select(select));
    f.tool->preset(s);

    // Taken after preset, which commits once itself, so the count below is the editor's alone.
    const int applies = f.tool->applyCount();
    // Not through attach, which would clear the very calls to be counted.
    f.editor->setObject(f.tool);
    QCOMPARE(f.tool->calls("previewEdges"), 1);
    // Filling the widgets from the record must not send anything back: each widget's change signal
    // would otherwise push a half-filled record.
    QCOMPARE(f.tool->calls("setMetrology1DSettings"), 0);
    QCOMPARE(f.tool->calls("metrology1DSettings"), 1);
    QCOMPARE(f.tool->applyCount(), applies + 1);

    QCOMPARE(f.view()->image().size(), QSize(300, 200));
    QCOMPARE(f.spin("spinboxRow")->value(), 50.0);
    QCOMPARE(f.spin("spinboxColumn")->value(), 120.0);
    QCOMPARE(f.spin("spinboxAngle")->value(), -90.0);
    QCOMPARE(f.spin("spinboxLength")->value(), 60.0);
    QCOMPARE(f.spin("spinboxWidth")->value(), 8.0);
    QCOMPARE(f.spin("spinboxSmoothing")->value(), 2.5);
    QCOMPARE(f.spin("spinboxThreshold")->value(), 30.0);
    QCOMPARE(f.w<QComboBox>("cbTransition")->currentIndex(), transitionIndex);
    QCOMPARE(f.w<QComboBox>("cbSelect")->currentIndex(), selectIndex);
    QCOMPARE(f.rectangle()->imageCoordinates(), QPointF(120, 50));
    QCOMPARE(f.rectangle()->angleDeg(), 270.0);
    // The record comes through unchanged, although its 270 degrees are shown as -90.
    QCOMPARE(f.pending().rect2(), s.rect2());

    // Showing refreshes again: one commit, one preview, no push.
    f.tool->clearCallLog();
    f.editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.editor.get()));
    QCOMPARE(f.tool->calls("previewEdges"), 1);
    QCOMPARE(f.tool->calls("setMetrology1DSettings"), 0);
    // Clearing the log does not reset this count, so it is still measured from the first baseline.
    QCOMPARE(f.tool->applyCount(), applies + 2);
    QCOMPARE(f.spin("spinboxRow")->value(), 50.0);
    QVERIFY(f.tool->allLocked());
}

// A refresh that takes a box off its item keeps the tool's value, which a change of another setting
// sends back as the tool holds it.
void tst_Metrology1DEditor::valueWithoutItemIsSentAsTheToolHoldsIt()
{
    Fixture f;
    Metrology1DSettings s;
    s.setTransition(Metrology1DSettings::Transition(7));
    s.setSelect(Metrology1DSettings::Select(-2));
    f.tool->preset(s);
    f.attach();
    QCOMPARE(f.w<QComboBox>("cbTransition")->currentIndex(), -1);
    // A push sends the whole record and not just the changed setting, so the values for which the
    // boxes have no item must be carried along.
    f.spin("spinboxSmoothing")->setValue(3.0);
    QCOMPARE(f.pending().sigma(), 3.0);
    QCOMPARE(int(f.pending().transition()), 7);
    QCOMPARE(int(f.pending().select()), -2);
}

void tst_Metrology1DEditor::dragStepEndsWithinTwoPushes_data()
{
    QTest::addColumn<QPoint>("step");
    QTest::newRow("right") << QPoint(1, 0);
    QTest::newRow("down") << QPoint(0, 1);
    QTest::newRow("diagonal") << QPoint(3, 2);
    QTest::newRow("far") << QPoint(-37, 25);
    QTest::newRow("none") << QPoint(0, 0);
}

void tst_Metrology1DEditor::dragStepEndsWithinTwoPushes()
{
    QFETCH(QPoint, step);
    Fixture f;
    f.attach();
    f.grab(stepImage(320, 640, 480));
    f.showAndWait();
    ImageOverlayWidget* widget = f.view()->imageOverlayWidget();
    const QTransform toWidget = widget->imageTransform();
    // The offset keeps the press inside the 100 x 20 rectangle but away from its centre. Its
    // fractions would show up in the centre if the drag did not round to whole pixels.
    const QPointF start = toWidget.map(f.rectangle()->imageCoordinates() + QPointF(10.3, 3.7));

    mouse(widget, QEvent::MouseButtonPress, start, Qt::LeftButton);
    QVERIFY(f.rectangle()->isDragging());
    for (int i = 1; i <= 3; ++i)
    {
        f.tool->clearCallLog();
        // Positions are counted from the press, not from the last move, so rounding at one step
        // must not add up over the next ones.
        mouse(widget, QEvent::MouseMove, start + i * QPointF(step), Qt::LeftButton);
        QVERIFY(f.tool->calls("setMetrology1DSettings") <= 2);
        QVERIFY(f.tool->calls("previewEdges") <= 2);
        // Each push is followed by its preview, so the edges on screen belong to the record just
        // sent.
        QCOMPARE(f.tool->calls("setMetrology1DSettings"), f.tool->calls("previewEdges"));

        // Spin boxes, overlay, record and tool hold the same whole pixels.
        const QPointF centre = f.rectangle()->imageCoordinates();
        QCOMPARE(centre, QPointF(f.spin("spinboxColumn")->value(), f.spin("spinboxRow")->value()));
        QCOMPARE(centre.x(), std::round(centre.x()));
        QCOMPARE(centre.y(), std::round(centre.y()));
        QCOMPARE(f.pending().rect2().columnCenter(), centre.x());
        QCOMPARE(f.pending().rect2().rowCenter(), centre.y());
    }
    mouse(widget, QEvent::MouseButtonRelease, start + 3 * QPointF(step), Qt::NoButton);
    QVERIFY(!f.rectangle()->isDragging());

    // The rectangle went where the mouse went, to the pixel.
    const double zoom = toWidget.m11();
    QVERIFY(std::fabs(f.spin("spinboxColumn")->value() - (319 + 3 * step.x() / zoom)) <= 1.0);
    QVERIFY(std::fabs(f.spin("spinboxRow")->value() - (239 + 3 * step.y() / zoom)) <= 1.0);
    // The log was last cleared before the third move, so this covers that move and the release: a
    // mouse that stays put sends nothing.
    if (step.isNull())
        QCOMPARE(f.tool->calls("setMetrology1DSettings"), 0);
}

void tst_Metrology1DEditor::dragBeyondTheImageMeasuresWhatIsDrawn_data()
{
    // The rectangle at row 50, column 50 of a 640 x 480 image: its left end at column 0, its upper side
    // at row 40. A handle dragged far out stops at the spin box's maximum, the image's diagonal (800).
    QTest::addColumn<bool>("length");
    QTest::addColumn<QPointF>("handle");
    QTest::addColumn<QPointF>("drag");
    // The handle offsets are half of the default length 100 and half of the default width 20,
    // counted from the centre.
    QTest::newRow("right end, 1000 px to the right") << true << QPointF(50, 0) << QPointF(1000, 0);
    QTest::newRow("lower side, 850 px down") << false << QPointF(0, 10) << QPointF(0, 850);
}

// The end the user did not touch stays where it was, and the tool measures the rectangle drawn.
void tst_Metrology1DEditor::dragBeyondTheImageMeasuresWhatIsDrawn()
{
    QFETCH(bool, length);
    QFETCH(QPointF, handle);
    QFETCH(QPointF, drag);
    Fixture f;
    f.attach();
    f.grab(image(640, 480));
    f.showAndWait();
    f.spin("spinboxRow")->setValue(50);
    f.spin("spinboxColumn")->setValue(50);
    ImageOverlayWidget* widget = f.view()->imageOverlayWidget();
    const QTransform toWidget = widget->imageTransform();
    const QPointF start = toWidget.map(f.rectangle()->imageCoordinates() + handle);
    // Computed before the press: the overlay's centre moves during the drag and would shift the
    // target along.
    const QPointF end = toWidget.map(f.rectangle()->imageCoordinates() + handle + drag);

    mouse(widget, QEvent::MouseButtonPress, start, Qt::LeftButton);
    QVERIFY(f.rectangle()->isDragging());
    mouse(widget, QEvent::MouseMove, (start + end) / 2, Qt::LeftButton);
    mouse(widget, QEvent::MouseMove, end, Qt::LeftButton);
    mouse(widget, QEvent::MouseButtonRelease, end, Qt::NoButton);

    const Rectangle2& measured = f.tool->pendingSettings().rect2();
    const QPointF centre = f.rectangle()->imageCoordinates();
    // If the clamped size went to the tool but the overlay kept its own, the user would see one
    // rectangle and measure another.
    QCOMPARE(centre, QPointF(measured.columnCenter(), measured.rowCenter()));
    QCOMPARE(f.rectangle()->length1(), measured.fullLength1());
    QCOMPARE(f.rectangle()->length2(), measured.fullLength2());
    if (length)
    {
        // The right end would reach column 1100, but the length stops at 800. With the left end
        // held at 0, the centre must be 400; clamping the length about a centre that had moved
        // further would shift the left end.
        QCOMPARE(measured.fullLength1(), 800.0);
        QCOMPARE(measured.columnCenter() - measured.fullLength1() / 2, 0.0);
        QCOMPARE(measured.rowCenter(), 50.0);
    }
    else
    {
        // The lower side would reach row 910, a width of 870, and is cut to 800. With the upper
        // side held at row 40, the centre is 440.
        QCOMPARE(measured.fullLength2(), 800.0);
        QCOMPARE(measured.rowCenter() - measured.fullLength2() / 2, 40.0);
        QCOMPARE(measured.columnCenter(), 50.0);
    }
}

void tst_Metrology1DEditor::dialogCancelRevertsOkApplies()
{
    Vantix::DataProcessingGui::Core::EditorFactory factory(Vantix::DataProcessing::Core::PluginLoaderFlags{});
    // The search path comes first, so that the editor's type can be found by name on the next
    // line.
    factory.addSearchPath(pluginDirectory().toUtf8().constData());
    const auto editorType = Vantix::DataProcessing::Utils::TypeInfo::getByName(
        "Plugin::VantixLumetTroveCompanion::Metrology1DEditor", true);
    auto tool = std::make_shared<ScriptedMetrology1D>();
    tool->setState(1);
    Metrology1DSettings s;
    s.setTeachImage(stepImage(320, 640, 480), HeapBufferProvider::create());
    s.rect2() = Rectangle2(200, 320, 0, 100, 20);
    // Committed as well as pending, so Cancel has a known record to go back to.
    tool->preset(s);
    auto node = std::make_shared<Vantix::DataProcessing::Core::GraphNode>(tool);

    const auto run = [&](const std::function<void(QDialog*, EditorWidgetBase*)>& during) {
        return runDialog(factory, editorType, node, during);
    };

    // Cancel: the edits are dropped; minimising and restoring on the way neither reverts nor applies.
    int appliesWhileOpen = 0, revertsWhileOpen = 0;
    double pendingWhileOpen = 0;
    QVERIFY(run([&](QDialog* dialog, EditorWidgetBase* editor) {
        QVERIFY(child<QPushButton>(editor, "pushButtonOk")->isEnabled());
        child<QDoubleSpinBox>(editor, "spinboxThreshold")->setValue(42);
        // Opening the dialog has already committed once or more, so the counts are taken as
        // differences from here.
        const int applies = tool->applyCount();
        const int reverts = tool->revertCount();
        dialog->setWindowState(Qt::WindowMinimized);
        QCoreApplication::processEvents();
        dialog->setWindowState(Qt::WindowNoState);
        dialog->show();
        QCoreApplication::processEvents();
        appliesWhileOpen = tool->applyCount() - applies;
        revertsWhileOpen = tool->revertCount() - reverts;
        pendingWhileOpen = tool->pendingSettings().threshold();
        child<QPushButton>(editor, "pushButtonCancel")->click();
    }));
    QCOMPARE(appliesWhileOpen, 0);
    QCOMPARE(revertsWhileOpen, 0);
    // The edit had reached the tool while the dialog was open; that the old threshold is back
    // below is therefore the work of Cancel.
    QCOMPARE(pendingWhileOpen, 42.0);
    QCOMPARE(tool->pendingSettings().threshold(), s.threshold());
    QCOMPARE(tool->committedSettings().threshold(), s.threshold());

    // OK: the edit is committed.
    QVERIFY(run([&](QDialog*, EditorWidgetBase* editor) {
        // The second run opens on the record that Cancel restored and differs from the first in
        // its ending, so the commit can be traced to OK.
        child<QDoubleSpinBox>(editor, "spinboxThreshold")->setValue(43);
        child<QPushButton>(editor, "pushButtonOk")->click();
    }));
    QCOMPARE(tool->committedSettings().threshold(), 43.0);
    QCOMPARE(tool->pendingSettings().threshold(), 43.0);
    QVERIFY(tool->allLocked());
    factory.removeEditor(node);
}

void tst_Metrology1DEditor::failingCallsAreCaught()
{
    Fixture f;
    f.attach();
    f.grab(image(640, 480));
    QVERIFY(f.okEnabled());
    // Starts after a successful grab. Counts add up from here to the end of the test, which is why
    // the failed commit is expected twice further down.
    LogCapture log;
    ScriptedDialogs dialogs;

    f.tool->failPush = true;
    f.spin("spinboxThreshold")->setValue(50);
    QCOMPARE(log.count(": Could not set the settings in tool. Message: The settings are refused.", 3), 1);
    // The refused value stays in the widget, so the user does not lose the edit.
    QCOMPARE(f.spin("spinboxThreshold")->value(), 50.0);
    f.tool->failPush = false;

    // A failed commit keeps the dialog open and says so.
    QSignalSpy closed(f.editor.get(), &EditorWidgetBase::closeDialog);
    f.tool->failApply = true;
    // The commit fails, so the signal that closes the dialog must not come; a message box tells
    // the user instead.
    f.w<QPushButton>("pushButtonOk")->click();
    QCOMPARE(closed.size(), 0);
    QCOMPARE(dialogs.texts(), QStringList{"The settings could not be applied."});
    QCOMPARE(log.count(": Could not apply the settings in tool. Message: The settings cannot be committed.", 3), 1);

    // A refresh that cannot commit goes on; one that cannot read disables OK.
    f.editor->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.editor.get()));
    QCOMPARE(log.count(": Could not apply the settings in tool", 3), 2);
    QVERIFY(f.okEnabled());
    f.tool->failApply = false;
    f.tool->failRevert = true;
    // Hiding drops edits that were not committed, so it calls the revert, whose failure is logged
    // and goes no further.
    f.editor->hide();
    QCOMPARE(log.count(": Could not revert the settings in tool. Message: The settings cannot be reverted.", 3), 1);
    f.tool->failRevert = false;
    f.tool->failRead = true;
    f.editor->show();
    // A failed read must not keep the window from opening; it only leaves nothing that OK could
    // commit.
    QVERIFY(f.editor->isVisible());
    QVERIFY(!f.okEnabled());
    QCOMPARE(log.count(": Could not read the settings from tool. Message: The settings cannot be read.", 3), 1);
    f.tool->failRead = false;

    // A grabbed image that cannot be turned gray empties the view and disables OK.
    f.editor->hide();
    f.editor->show();
    QVERIFY(f.okEnabled());
    f.grab(image(64, 48, Vantix::PixelType_BayerRG8));
    QVERIFY(!f.view()->hasImage());
    QVERIFY(!f.okEnabled());
    QVERIFY(!f.pending().sharedTeachImage());
    QCOMPARE(log.count(": Could not convert the image. Message: Pixel type not supported.", 3), 1);
    // Gray already, but not one the view can show (Mono14).
    f.grab(image(64, 48));
    QVERIFY(f.okEnabled());
    // Mono14 gets through the gray conversion and fails at the step that makes it displayable,
    // hence the different message.
    f.grab(grayImage(Vantix::PixelType_Mono14, 64, 48, [](int, int) { return 5; }));
    QVERIFY(!f.view()->hasImage());
    QVERIFY(!f.okEnabled());
    QCOMPARE(log.count(": Could not convert the image. Message: unknown image format", 3), 1);

    // A stored teach image the view cannot show: the refresh shows none and goes on.
    Metrology1DSettings stored;
    stored.setTeachImage(grayImage(Vantix::PixelType_Mono14, 64, 48, [](int, int) { return 5; }),
                         HeapBufferProvider::create());
    stored.setThreshold(77);
    // preset commits the record, so the revert on hiding leads back to it and the refresh on
    // showing reads it.
    f.tool->preset(stored);
    f.editor->hide();
    f.editor->show();
    QCOMPARE(log.count(": Could not show the teach image. Message: unknown image format", 3), 1);
    QVERIFY(!f.view()->hasImage());
    // The failure concerns the picture alone: the other settings of the record must still reach
    // their widgets.
    QCOMPARE(f.spin("spinboxThreshold")->value(), 77.0);
    QVERIFY(!f.okEnabled());
    for (const auto& r : log.records())
        QCOMPARE(r.category, std::string("vantix.dataprocessing.lumet.Metrology1DEditor"));
}

void tst_Metrology1DEditor::unreadableFileWarnsAndEmptiesTheView()
{
    Fixture f;
    f.attach();
    f.grab(image(640, 480));
    QVERIFY(f.okEnabled());
    ScriptedDialogs dialogs;
    // The angle brackets would be taken for markup in a message box, so the expected text uses the
    // escaped path.
    const QString missing = QDir::temp().absoluteFilePath("no such image <1>.png");
    dialogs.answerFile(missing);
    f.tool->clearCallLog();
    f.view()->m_actionSelectImage->trigger();
    QCOMPARE(dialogs.fileDialogs.size(), 1);
    QCOMPARE(dialogs.fileDialogs[0].caption, QString("Open Image"));
    QCOMPARE(dialogs.fileDialogs[0].filter, QString("Image Files (*.png *.jpg *.bmp)"));
    // The file is loaded in the background and the editor is locked meanwhile. The next line keeps
    // the event loop running until the load has ended.
    QVERIFY(!f.editor->isEnabled());
    QTRY_VERIFY(f.editor->isEnabled());

    QCOMPARE(dialogs.texts(), QStringList{"Couldn't open image file: " + QtUtils::escapedPath(missing)});
    QVERIFY(!f.view()->hasImage());
    QVERIFY(!f.okEnabled());
    // The tool got the cleared teach image, never the loader's error image.
    QVERIFY(!f.pending().sharedTeachImage());
    QVERIFY(!QApplication::overrideCursor());

    // A cancelled dialog changes nothing.
    f.tool->clearCallLog();
    // No file is queued this time, so the dialog counts as cancelled; not even a read of the tool
    // may follow.
    f.view()->m_actionSelectImage->trigger();
    QCOMPARE(dialogs.fileDialogs.size(), 2);
    QVERIFY(f.editor->isEnabled());
    QCOMPARE(f.tool->calledNames().size(), std::size_t(0));
}

void tst_Metrology1DEditor::loadedColourFileBecomesGray()
{
    // Declared before the editor, so the folder and its file exist for as long as the load may
    // need them.
    QTemporaryDir dir;
    const QString file = dir.filePath("colour.png");
    QImage colour(80, 60, QImage::Format_RGB32);
    colour.fill(QColor(200, 40, 10));
    QVERIFY(colour.save(file));

    Fixture f;
    f.attach();
    ScriptedDialogs dialogs;
    dialogs.answerFile(file);
    f.view()->m_actionSelectImage->trigger();
    // Loading ends later than the trigger, so the view has to be waited for.
    QTRY_VERIFY(f.view()->hasImage());
    QCOMPARE(dialogs.messageBoxes.size(), 0);
    QCOMPARE(f.view()->image().format(), QImage::Format_Grayscale8);
    // For a gray pixel qGray returns the gray value itself. The sum is 15400 + 6000 + 290 + 128 =
    // 21818, and shifted by 8 bits it gives 85; the 128 rounds to nearest.
    QCOMPARE(qGray(f.view()->image().pixel(3, 3)), (77 * 200 + 150 * 40 + 29 * 10 + 128) >> 8);
    QVERIFY(f.pending().sharedTeachImage());
    QCOMPARE(f.pending().sharedTeachImage()->getPixelType(), Vantix::PixelType_Mono8);
    // The loaded file resets the rectangle as a grabbed image does: the whole part of 59 / 2 is
    // 29.
    QCOMPARE(f.spin("spinboxRow")->value(), 29.0);
}

void tst_Metrology1DEditor::teachImageIsTheRecordsOwnCopy_data()
{
    QTest::addColumn<bool>("grab");
    QTest::newRow("stored teach image, refreshed twice") << false;
    QTest::newRow("single shot of a colour image") << true;
}

// The record keeps its teach image in buffers of its own: the view's image is not the record's, and
// the stored image is shown as a copy that the record hands out.
void tst_Metrology1DEditor::teachImageIsTheRecordsOwnCopy()
{
    QFETCH(bool, grab);
    Fixture f;
    Metrology1DSettings s;
    s.setTeachImage(stepImage(150, 300, 200), HeapBufferProvider::create());
    f.tool->preset(s);
    // Holding this handle keeps the first image alive, so its address cannot be given to a later
    // buffer and make the comparisons below misleading.
    const ImagePtr stored = f.tool->committedSettings().sharedTeachImage();
    f.attach();
    f.showAndWait();
    if (grab)
        f.grab(image(120, 80, Vantix::PixelType_RGB8));
    // An edit sends the record, teach image included.
    f.spin("spinboxSmoothing")->setValue(2.0);
    QCOMPARE(f.pending().sigma(), 2.0);

    const Vantix::DataProcessing::Core::IImage* kept = f.pending().sharedTeachImage().get();
    const Vantix::DataProcessing::Core::IImage* shown = f.view()->vantixImage().get();
    QVERIFY(kept && shown);
    // Three buffers are told apart here: the record's image, the view's image and the QImage on
    // screen. Sharing one would let a change in the view reach the record.
    QVERIFY(kept->getConstBuffer() != shown->getConstBuffer());
    QVERIFY(kept->getConstBuffer() != static_cast<const void*>(f.view()->image().constBits()));
    if (!grab)
    {
        // Applies to the stored image alone; a single shot has replaced it by then.
        QVERIFY(shown->getConstBuffer() != stored.get()->getConstBuffer());
        QVERIFY(kept->getConstBuffer() != stored.get()->getConstBuffer());
    }
    QCOMPARE(kept->getPixelType(), shown->getPixelType());
    QCOMPARE(kept->getWidth(), shown->getWidth());
    QCOMPARE(kept->getHeight(), shown->getHeight());
    QCOMPARE(kept->getBufferSize(), shown->getBufferSize());
    // Safe to read in full because the sizes were found equal one line earlier.
    QCOMPARE(std::memcmp(kept->getConstBuffer(), shown->getConstBuffer(), shown->getBufferSize()), 0);
}

void tst_Metrology1DEditor::withoutTool()
{
    Fixture f;
    QVERIFY(!f.okEnabled());
    QVERIFY(!f.view()->hasImage());
    QCOMPARE(f.stateText(), QString());
    // The widgets start from the default record, which lies within their ranges.
    const Metrology1DSettings defaults;
    // Were a default outside its widget's range, the widget would clamp it and the comparison
    // would fail.
    QCOMPARE(f.spin("spinboxRow")->value(), defaults.rect2().rowCenter());
    QCOMPARE(f.spin("spinboxColumn")->value(), defaults.rect2().columnCenter());
    QCOMPARE(f.spin("spinboxAngle")->value(), defaults.rect2().angleDeg());
    QCOMPARE(f.spin("spinboxLength")->value(), defaults.rect2().fullLength1());
    QCOMPARE(f.spin("spinboxWidth")->value(), defaults.rect2().fullLength2());
    QCOMPARE(f.spin("spinboxSmoothing")->value(), defaults.sigma());
    QCOMPARE(f.spin("spinboxThreshold")->value(), defaults.threshold());
    QCOMPARE(f.w<QComboBox>("cbTransition")->currentData().toInt(), int(defaults.transition()));
    QCOMPARE(f.w<QComboBox>("cbSelect")->currentData().toInt(), int(defaults.select()));
    QCOMPARE(f.rectangle()->imageCoordinates(), QPointF(defaults.rect2().columnCenter(), defaults.rect2().rowCenter()));
    // Edits change the rectangle only; Single Shot empties the view.
    f.spin("spinboxRow")->setValue(77);
    QCOMPARE(f.rectangle()->imageCoordinates().y(), 77.0);
    // The tool has an image ready, but the editor was never given that tool, so the shot has no
    // source.
    f.grab(image(64, 48));
    QVERIFY(!f.view()->hasImage());
    QVERIFY(!f.okEnabled());
    // Covers the whole test: neither the edit nor the shot reached the tool.
    QCOMPARE(f.tool->calledNames().size(), std::size_t(0));
}

void tst_Metrology1DEditor::endToEnd()
{
    Fixture f;
    f.attach();
    // Dark up to column 299, bright from 300 on: the rectangle reset to the centre lies across it.
    f.grab(stepImage(300, 640, 480));
    QCOMPARE(f.stateText(), QString("1 transition detected."));
    QVERIFY(f.okEnabled());
    QCOMPARE(f.edges()->edges().size(), std::size_t(1));
    // Here y is the column and x the row, as the tool gave them.
    QVERIFY(std::fabs(f.edges()->edges()[0].y() - 300.0) < 0.05);
    QCOMPARE(f.edges()->edges()[0].x(), 239.0);

    auto* transition = f.w<QComboBox>("cbTransition");
    // Looked up by the item's value and not by its position, so the order of the items may change.
    // Value 2 keeps falling edges, and the step from dark to bright is dropped.
    transition->setCurrentIndex(transition->findData(2));
    QCOMPARE(f.stateText(), QString("0 transitions detected."));
    QVERIFY(f.edges()->edges().empty());
    transition->setCurrentIndex(transition->findData(1));
    QCOMPARE(f.edges()->edges().size(), std::size_t(1));
    QCOMPARE(f.pending().transition(), Metrology1DSettings::Transition_DarkToLight);

    // Turned by 30 degrees (one pixel wide, so that the edge stays sharp along the profile), the edge
    // found lies on the rectangle's axis as the overlay draws it.
    f.spin("spinboxWidth")->setValue(1);
    // The edge lies 19 columns left of the centre at 319, which along the tilted axis is 19 / cos
    // 30 = 21.9 pixels, well within the half length of 50.
    f.spin("spinboxAngle")->setValue(30);
    QCOMPARE(f.edges()->edges().size(), std::size_t(1));
    // Swapped into x = column, y = row, as the overlay's transform expects.
    const QPointF edge(f.edges()->edges()[0].y(), f.edges()->edges()[0].x());
    // The inverse transform takes the point into the rectangle's own frame, where the major axis
    // is y = 0. A tool and an overlay that turned in opposite directions would give a large y
    // here.
    const QPointF onAxis = f.rectangle()->rectangleTransform().inverted().map(edge);
    QVERIFY2(std::fabs(onAxis.y()) < 1e-6, qPrintable(QString::number(onAxis.y())));
    QVERIFY(std::fabs(edge.x() - 300.0) < 0.1);

    // Too short for the smoothing.
    f.spin("spinboxSmoothing")->setValue(5);
    // Smoothing at 5 takes more samples than the 20 this length offers. The edge found before must
    // vanish along with the state, and OK is blocked.
    f.spin("spinboxLength")->setValue(20);
    QCOMPARE(f.stateText(),
             QString("The length of the measurement rectangle is too small for the current smoothing value."));
    QCOMPARE(f.stateIcon(), iconTag("error_24.svg"));
    QVERIFY(!f.okEnabled());
    QVERIFY(f.edges()->edges().empty());
    QVERIFY(f.tool->allLocked());
}

// Widgets need a full QApplication, unlike the two tests that run without a display.
QTEST_MAIN(tst_Metrology1DEditor)
#include "tst_metrology1deditor.moc"
