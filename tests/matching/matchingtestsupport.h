/*
 * Provides the recording tools, teach images and hosted editor that the matching editor tests work
 * with. A RecordingMatching notes the settings calls it receives and passes them on to the real
 * setters, so a test can compare the log with the user action behind it. An Editor joins such a
 * tool to an editor and a dialog; a test normally calls attach, show, grab and paint in that
 * order. What came of it is then read from the tool under its lock or from the editor's widgets
 * and properties.
 */
#pragma once

// Shared by the matching editor tests: recording matching tools, teach images, and an editor of the
// plug-in hosted in the framework's dialog.

#include "recordingtool.h"
#include "scripteddialogs.h"

#include <vantixdataprocessinggui/qml/editorwidgetdialog.h>

#include <vantixlumettrove/geometricpatternmatchingbasic.h>
#include <vantixlumettrove/geometricpatternmatchingpro.h>
#include <vantixlumettrove/templatematchingbasic.h>

#include <vantixdataprocessingcore/bufferprovider.h>

#include <QAbstractButton>
#include <QImage>
#include <QLabel>
#include <QRegion>
#include <QtTest>

#include <cstring>

namespace MatchingTest {

using namespace EditorTest;
using namespace Plugin::VantixLumetTrove;
using ImagePtr = MatchingBase::ImagePtr;

// A tool of class Tool that notes the setters of the settings panel as "name value".
template <class Tool>
class RecordingMatching : public RecordingTool<Tool>
{
public:
    void setTeachContrast(int v) override
    {
        // Noted before forwarding, so the log keeps the order of the calls; the base depends on
        // the template parameter, hence the explicit this.
        this->note("contrast", v);
        Tool::setTeachContrast(v);
    }
    void setTeachContrastIsAuto(bool v) override
    {
        this->note("contrastAuto", v);
        Tool::setTeachContrastIsAuto(v);
    }
    void setEdgeColor(MatchingSettings::EdgeColor v) override
    {
        this->note("edgeColor", v);
        Tool::setEdgeColor(v);
    }
    void setTeachScalingMethod(MatchingSettings::ScalingMethod v) override
    {
        // An enum is noted as its number: choosing no scaling gives "method 0".
        this->note("method", v);
        Tool::setTeachScalingMethod(v);
    }
    void setTeachScalingIsoMin(double v) override
    {
        // The isotropic bounds have names of their own, so a test can tell that isotropic scaling
        // sends isoMin and leaves vMin alone.
        this->note("isoMin", v);
        Tool::setTeachScalingIsoMin(v);
    }
    void setTeachScalingIsoMax(double v) override
    {
        this->note("isoMax", v);
        Tool::setTeachScalingIsoMax(v);
    }
    void setTeachScalingVerticalMin(double v) override
    {
        this->note("vMin", v);
        Tool::setTeachScalingVerticalMin(v);
    }
    void setTeachScalingVerticalMax(double v) override
    {
        this->note("vMax", v);
        Tool::setTeachScalingVerticalMax(v);
    }
    void setTeachScalingHorizontalMin(double v) override
    {
        this->note("hMin", v);
        Tool::setTeachScalingHorizontalMin(v);
    }
    void setTeachScalingHorizontalMax(double v) override
    {
        this->note("hMax", v);
        Tool::setTeachScalingHorizontalMax(v);
    }
    void setTeachPolarity(MatchingSettings::Polarity v) override
    {
        this->note("polarity", v);
        Tool::setTeachPolarity(v);
    }
    void setTeachSearchAngleTarget(double v) override
    {
        this->note("target", v);
        Tool::setTeachSearchAngleTarget(v);
    }
    void setTeachSearchAngleTolerance(double v) override
    {
        // The tool takes radians while the editor shows degrees: 45 in the spin box arrives here
        // as 0.785.
        this->note("tolerance", v);
        Tool::setTeachSearchAngleTolerance(v);
    }
    void setMaxNumMatches(int v) override
    {
        this->note("matches", v);
        Tool::setMaxNumMatches(v);
    }
    void setMaxNumMatchesIsUnlimited(bool v) override
    {
        this->note("unlimited", v);
        Tool::setMaxNumMatchesIsUnlimited(v);
    }
    void setMinScore(double v) override
    {
        this->note("score", v);
        Tool::setMinScore(v);
    }
    void setTimeoutSeconds(double v) override
    {
        this->note("timeout", v);
        Tool::setTimeoutSeconds(v);
    }
    void setTimeoutIsEnabled(bool v) override
    {
        // The opposite of the editor's no-time-out check box: ticking that gives "timeoutEnabled
        // 0".
        this->note("timeoutEnabled", v);
        Tool::setTimeoutIsEnabled(v);
    }
    void setReferencePointManualRow(double v) override
    {
        this->note("row", v);
        Tool::setReferencePointManualRow(v);
    }
    void setReferencePointManualColumn(double v) override
    {
        this->note("column", v);
        Tool::setReferencePointManualColumn(v);
    }

    // What revertTransientSetting found: whether training 1 had been interrupted by then.
    void revertTransientSetting() override
    {
        // Any value but Interrupted will do as a start: if no outcome arrives in time, the flag
        // below becomes false.
        TrainingControl::GateOutcome outcome = TrainingControl::GateOutcome::Released;
        // Without a training there is no gate to ask, and the flag keeps its value. The wait ends
        // after 100 rounds of 5 ms, about half a second.
        if (this->trainingControl().trainDataCount() > 0)
        {
            // The interrupt wakes the gate at once; without it the gate holds.
            for (int i = 0; i < 100 && !this->trainingControl().gateOutcome(1, &outcome); ++i)
                QThread::msleep(5);
            interruptedBeforeRevert = outcome == TrainingControl::GateOutcome::Interrupted;
        }
        // Forwarded last, since the flag must tell what had happened before the revert.
        Tool::revertTransientSetting();
    }
    bool interruptedBeforeRevert = false;

    // Reads under the node lock, as the editor does.
    template <class F>
    auto read(F&& f)
    {
        auto lock = this->getLock();
        lock->lock();
        // Held as a copy, so the result stays valid once the lock is released.
        auto value = f(static_cast<Tool&>(*this));
        lock->unlock();
        return value;
    }
};

// A Mono8 (or Mono16) image, dark but for a bright square [x0, x1) x [y0, y1).
inline ImagePtr squareImage(int width, int height, QRect square, Vantix::EPixelType type = Vantix::PixelType_Mono8)
{
    using namespace Vantix::DataProcessing;
    auto* image = new Core::Image(type, std::uint32_t(width), std::uint32_t(height), 0,
                                  Core::HeapBufferProvider::create(), std::make_shared<Threading::RecursiveMutex>());
    auto* p = static_cast<std::uint8_t*>(image->getBuffer());
    // The loops below write the square alone, so the rest must be cleared here. A null rectangle
    // leaves the whole image dark.
    std::memset(p, 0, image->getBufferSize());
    // Everything but Mono8 is taken as two bytes per pixel.
    const int bytes = type == Vantix::PixelType_Mono8 ? 1 : 2;
    // QRect's right and bottom are inclusive, hence <=. Mono16 gets 200 in both bytes, 200 * 257 =
    // 51400 in either byte order.
    for (int y = square.top(); y <= square.bottom(); ++y)
        for (int x = square.left(); x <= square.right(); ++x)
            std::memset(p + std::size_t(y) * image->getStride() + std::size_t(x) * bytes, 200, std::size_t(bytes));
    return ImagePtr(image);
}

// An editor of one module with its recording tool, hosted in the framework's dialog (not modal).
template <class Tool, class Recording = RecordingMatching<Tool>>
struct Editor : ToolFixture<Recording>
{
    // The base is built first, so the editor exists when the dialog takes it. No tool is attached
    // yet.
    explicit Editor(const char* module)
        : ToolFixture<Recording>(module)
        , dialog(new Vantix::DataProcessingGui::Qml::EditorWidgetDialog(this->editor.get(), nullptr))
    { }
    ~Editor()
    {
        // Hidden while editor and tool still exist, because hiding makes the editor revert the
        // tool.
        dialog->hide();
        // Qt deletes a widget's children with it; without a parent the editor stays with the
        // fixture.
        this->editor->setParent(nullptr);
        delete dialog;
    }

    // Kept out of the constructor, so a test can preset the tool before the editor first reads it.
    void attach() { this->editor->setObject(this->tool); }
    void show()
    {
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
    }
    QWidget* view() { return this->template w<QWidget>("imageOverlayEditor"); }
    // Single Shot with this image as the tool's last input.
    void grab(const ImagePtr& image)
    {
        // Must come before the slot, which takes the tool's last input as the teach image.
        this->tool->setInputImage(image);
        QVERIFY(QMetaObject::invokeMethod(this->editor.get(), "grabLiveImage"));
    }
    void paint(const QRegion& region)
    {
        QVERIFY(QMetaObject::invokeMethod(this->editor.get(), "setTemplateRegion", Q_ARG(QRegion, region)));
    }
    void invoke(const char* slot) { QVERIFY(QMetaObject::invokeMethod(this->editor.get(), slot)); }
    MatchingSettings::TeachState state()
    {
        return this->tool->read([](MatchingBase& t) { return t.teachState(); });
    }
    QString message() { return this->template w<QLabel>("labelTeachStateMessage")->text(); }
    bool trainActionEnabled() { return view()->property("isEnabledTrainActions").toBool(); }
    QImage overlay() { return qvariant_cast<QImage>(view()->property("overlayImage")); }

    Vantix::DataProcessingGui::Qml::EditorWidgetDialog* dialog;
};

using ProEditor = Editor<GeometricPatternMatchingPro>;
constexpr const char* kPro = "GeometricPatternMatchingProEditor";

} // namespace MatchingTest
