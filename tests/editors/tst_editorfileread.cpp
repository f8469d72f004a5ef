// An image file read that ends after its editor was left, over every editor that opens image files:
// the read is held at the stand-in reader's gate while the dialog is left (Escape, Cancel, the close
// box, the host's removeEditor) or the editor is destroyed; its result must then reach neither the
// tool nor the user, and the application must not keep the wait cursor. Nor may it take the place of
// a newer read: a read dropped by leaving the editor that ends while the reopened editor waits for
// its next read leaves the tool with the next read's image.

#include "editordialog.h"
#include "editortestsupport.h"
#include "isolatedsettings.h"
#include "overridecursors.h"
#include "scripteddialogs.h"

#include <vantixdataprocessinggui/core/editorfactory.h>

#include <vantixlumettrove/calibration.h>
#include <vantixlumettrove/colorclassifier.h>
#include <vantixlumettrove/geometricpatternmatchingbasic.h>
#include <vantixlumettrove/geometricpatternmatchingpro.h>
#include <vantixlumettrove/imageprocessing.h>
#include <vantixlumettrove/metrology1d.h>
#include <vantixlumettrove/templatematchingbasic.h>

#include <vantixdataprocessingcore/igraphnode.h>

#include "testtemporarydir.h"
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QThread>
#include <QtTest>

#include <functional>
#include <memory>

using namespace EditorTest;
using namespace Plugin::VantixLumetTrove;
using Vantix::DataProcessing::Core::GraphNode;
using Vantix::DataProcessing::Utils::TypeInfo;
using Vantix::DataProcessingGui::Core::EditorFactory;
using ReadGate = Plugin::VantixLumetTrove::ImageProcessing::ReadGate;

namespace {
bool alwaysIdle(ToolBase&)
{
    return true;
}

// An editor that opens image files: how the host and the plug-in name it, a tool for it, and how its
// "Select Image" is chosen once it is shown.
struct FileEditor
{
    const char* module;
    const char* editorType;
    std::function<std::shared_ptr<ToolBase>()> makeTool;
    const char* selectPage; // a page to show first (the calibration wizard's step 2), or null
    const char* selectSlot;
    // No training is running (the calibration wizard trains when it is shown).
    std::function<bool(ToolBase&)> idle = alwaysIdle;
    // The width of the tool's teach image (0: none), for the rows of a newer read; or null.
    std::function<int(ToolBase&)> teachImageWidth = nullptr;
};

int imageWidth(const ImageProcessing::ImagePtr& image)
{
    return image ? int(image->getWidth()) : 0;
}

bool calibrationIdle(ToolBase& tool)
{
    const TrainingControl& control = static_cast<Calibration&>(tool).trainingControl();
    return control.finishedCount() == control.trainDataCount();
}

const FileEditor kEditors[] = {
    {"ColorClassifierBasicEditor", "Plugin::VantixLumetTroveCompanion::ColorClassifierEditor",
     [] { return std::make_shared<ColorClassifier>(); }, nullptr, "selectTemplateImageFile"},
    {"GeometricPatternMatchingBasicEditor", "Plugin::VantixLumetTroveCompanion::PatternMatchingEditorBasic",
     [] { return std::make_shared<GeometricPatternMatchingBasic>(); }, nullptr, "selectTemplateImageFile"},
    {"GeometricPatternMatchingProEditor", "Plugin::VantixLumetTroveCompanion::PatternMatchingEditor",
     [] { return std::make_shared<GeometricPatternMatchingPro>(); }, nullptr, "selectTemplateImageFile", alwaysIdle,
     [](ToolBase& tool) { return imageWidth(static_cast<MatchingBase&>(tool).teachImage()); }},
    {"TemplateMatchingBasicEditor", "Plugin::VantixLumetTroveCompanion::TemplateMatchingEditorBasic",
     [] { return std::make_shared<TemplateMatchingBasic>(); }, nullptr, "selectTemplateImageFile"},
    {"MeasurementsBasicEditor", "Plugin::VantixLumetTroveCompanion::Metrology1DEditor",
     [] { return std::make_shared<Metrology1D>(); }, nullptr, "selectTemplateImageFile", alwaysIdle,
     [](ToolBase& tool) { return imageWidth(static_cast<Metrology1D&>(tool).pendingSettings().sharedTeachImage()); }},
    {"CalibrationBasicEditor", "Plugin::VantixLumetTroveCompanion::CalibrationEditor",
     [] { return std::make_shared<Calibration>(); }, "internalSetupKdqScreenshotConfiguration", "grabFromFileTriggered",
     calibrationIdle},
};

enum class Leave
{
    Escape,
    Cancel,
    CloseBox,
    RemovedByHost,
    Destroyed,
    // Hidden while read A runs, shown again and read B started; A ends first, then B.
    HiddenAndReadAgain
};

// Chooses "Select Image" on a shown editor and waits until its read holds at the gate.
bool startHeldRead(const FileEditor& e, EditorWidgetBase* editor, ToolBase& tool)
{
    const auto settled = [&] { return e.idle(tool) && editor->isEnabled(); };
    if (!QTest::qWaitFor(settled, 5000))
        return false;
    QCoreApplication::processEvents(); // a merged request may start one more training
    if (!QTest::qWaitFor(settled, 5000))
        return false;
    if (e.selectPage && !QMetaObject::invokeMethod(editor, e.selectPage, Q_ARG(int, 1)))
        return false;
    const int waiting = ReadGate::waitingCount();
    if (!QMetaObject::invokeMethod(editor, e.selectSlot))
        return false;
    return QTest::qWaitFor([waiting] { return ReadGate::waitingCount() == waiting + 1; }, 5000) && !editor->isEnabled()
        && QApplication::overrideCursor();
}
} // namespace

class tst_EditorFileRead : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void readEndingAfterTheEditorWasLeft_data();
    void readEndingAfterTheEditorWasLeft();

private:
    IsolatedSettings m_settings;
    TestTemporaryDir m_files;
    std::unique_ptr<EditorFactory> m_factory;
};

void tst_EditorFileRead::initTestCase()
{
    QVERIFY(m_files.isValid());
    QImage picture(40, 30, QImage::Format_RGB888);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(m_files.filePath("good.png")));
    QImage newer(24, 18, QImage::Format_RGB888);
    newer.fill(Qt::darkYellow);
    QVERIFY(newer.save(m_files.filePath("newer.png")));
    QFile broken(m_files.filePath("broken.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not an image");
    broken.close();
    pluginHandle();
    m_factory = std::make_unique<EditorFactory>(Vantix::DataProcessing::Core::PluginLoaderFlags{});
    m_factory->addSearchPath(pluginDirectory().toUtf8().constData());
}

void tst_EditorFileRead::cleanupTestCase()
{
    ReadGate::release();
    m_factory.reset();
}

// A row that failed midway leaves neither its held read nor its wait cursor to the next one.
void tst_EditorFileRead::cleanup()
{
    ReadGate::release();
    QTRY_COMPARE(ReadGate::waitingCount(), 0);
    QCOMPARE(restoreOverrideCursors(), 0);
}

void tst_EditorFileRead::readEndingAfterTheEditorWasLeft_data()
{
    QTest::addColumn<int>("editor");
    QTest::addColumn<int>("leave");
    QTest::addColumn<QString>("file");
    const struct
    {
        Leave leave;
        const char* name;
    } ways[] = {{Leave::Escape, "Escape"},
                {Leave::Cancel, "Cancel"},
                {Leave::CloseBox, "close box"},
                {Leave::RemovedByHost, "removed by the host"},
                {Leave::Destroyed, "editor destroyed"}};
    for (int i = 0; i < int(sizeof kEditors / sizeof kEditors[0]); ++i)
    {
        for (const auto& way : ways)
            QTest::addRow("%s, %s", kEditors[i].module, way.name) << i << int(way.leave) << QString("good.png");
        // A file that cannot be read opens no box once the dialog is gone.
        QTest::addRow("%s, Escape, unreadable file", kEditors[i].module)
            << i << int(Leave::Escape) << QString("broken.png");
        if (kEditors[i].teachImageWidth)
            QTest::addRow("%s, newer read wins", kEditors[i].module)
                << i << int(Leave::HiddenAndReadAgain) << QString("good.png");
    }
}

void tst_EditorFileRead::readEndingAfterTheEditorWasLeft()
{
    QFETCH(int, editor);
    QFETCH(int, leave);
    QFETCH(QString, file);
    const FileEditor& e = kEditors[editor];
    const Leave way = Leave(leave);
    const std::shared_ptr<ToolBase> tool = e.makeTool();
    ScriptedDialogs dialogs;
    dialogs.answerFile(m_files.filePath(file));
    ReadGate::hold();
    const int finished = ReadGate::finishedCount();

    bool cursorKept = true;
    bool editorUsable = false; // a left editor is enabled again
    bool editorGone = false; // a destroyed one is deleted at once, its loader with it
    // The dialog stays until the end, so that a late result finds its editor.
    const auto node = std::make_shared<GraphNode>(tool);
    if (way == Leave::HiddenAndReadAgain)
    {
        EditorPtr made = createEditor(e.module);
        made->setObject(tool);
        made->show();
        QVERIFY(QTest::qWaitForWindowExposed(made.get()));
        QVERIFY(startHeldRead(e, made.get(), *tool));
        made->hide();
        QVERIFY(made->isEnabled());
        // A ends; its result stays queued, since no event is processed until B has started.
        ReadGate::release();
        QElapsedTimer waited;
        waited.start();
        while (ReadGate::finishedCount() != finished + 1 && waited.elapsed() < 5000)
            QThread::msleep(1);
        QCOMPARE(ReadGate::finishedCount(), finished + 1);
        ReadGate::hold();
        made->show();
        dialogs.answerFile(m_files.filePath("newer.png"));
        QVERIFY(QMetaObject::invokeMethod(made.get(), e.selectSlot));
        QTRY_COMPARE(ReadGate::waitingCount(), 1);
        QTest::qWait(50); // A's result arrives while B is waited for
        QCOMPARE(e.teachImageWidth(*tool), 0);
        QVERIFY(!made->isEnabled());
        ReadGate::release();
        QTRY_COMPARE(ReadGate::finishedCount(), finished + 2);
        QTRY_VERIFY(made->isEnabled());
        QCOMPARE(e.teachImageWidth(*tool), 24);
        QCOMPARE(dialogs.texts(), QStringList());
        QVERIFY(!QApplication::overrideCursor());
        return;
    }
    if (way == Leave::Destroyed)
    {
        EditorPtr made = createEditor(e.module);
        made->setObject(tool);
        made->show();
        QVERIFY(QTest::qWaitForWindowExposed(made.get()));
        QVERIFY(startHeldRead(e, made.get(), *tool));
        const QPointer<EditorWidgetBase> watched(made.get());
        made.reset();
        cursorKept = QApplication::overrideCursor() != nullptr;
        editorGone = watched.isNull();
    }
    else
    {
        QVERIFY(runDialog(*m_factory, TypeInfo::getByName(e.editorType, true), node,
                          [&](QDialog* dialog, EditorWidgetBase* shown) {
                              QVERIFY(startHeldRead(e, shown, *tool));
                              switch (way)
                              {
                              case Leave::Escape:
                                  QTest::keyClick(dialog, Qt::Key_Escape);
                                  break;
                              case Leave::Cancel:
                                  QMetaObject::invokeMethod(shown, "onCancelClicked");
                                  break;
                              case Leave::CloseBox:
                                  dialog->close();
                                  break;
                              default:
                                  m_factory->removeEditor(node);
                                  break;
                              }
                              QVERIFY(!dialog->isVisible());
                              cursorKept = QApplication::overrideCursor() != nullptr;
                              editorUsable = shown->isEnabled();
                          }));
    }
    // The read ends now; what it delivers is thrown away.
    tool->clearCallLog();
    ReadGate::release();
    QTRY_COMPARE(ReadGate::finishedCount(), finished + 1);
    QTest::qWait(50);
    QStringList calls;
    for (const std::string& name : tool->calledNames())
        calls << QString::fromStdString(name);
    QCOMPARE(calls, QStringList());
    QCOMPARE(dialogs.texts(), QStringList());
    // The cursor was back as soon as the editor was left, and the editor usable again (or gone).
    QVERIFY(!cursorKept);
    if (way == Leave::Destroyed)
        QVERIFY(editorGone);
    else
        QVERIFY(editorUsable);
    QVERIFY(!QApplication::overrideCursor());
    m_factory->removeEditor(node);
}

QTEST_MAIN(tst_EditorFileRead)
#include "tst_editorfileread.moc"
