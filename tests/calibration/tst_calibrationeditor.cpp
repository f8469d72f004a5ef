// The calibration wizard through the plug-in, the framework's dialog, the background executor and the
// stand-in tool: pages, refresh, merged trainings, results, Escape, plates, printing, images, markers
// and world coordinates.

#include "calibrationeditorfixture.h"
#include "isolatedsettings.h"
#include "logcapture.h"
#include "overridecursors.h"
#include "platecopyconditions.h"

#include "imageeditor/imageoverlayeditor.h"

#include <vantixdataprocessingcore/utils/variant_impl.h>

#include <QApplication>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

using Plugin::VantixLumetTrove::CalibrationTrainingResult;
using Plugin::VantixLumetTrove::InputImageCoordinatesMachine;
using Plugin::VantixLumetTrove::InputWorldCoordinatesMachine;

namespace {
// Decodes the bytes as UTF-8, so that paths and messages with letters beyond ASCII compare
// correctly with a QString.
QString text(const GenICam::gcstring& s)
{
    return QString::fromUtf8(s.c_str());
}

// Records the addresses the desktop is asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    // Holds the addresses in the order they were opened; tests check its size to see that a click
    // opened nothing.
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this method by the name given to setUrlHandler(), through the
    // meta-object, so it has to stay a slot named "open" that takes one QUrl.
    void open(const QUrl& url) { urls << url; }
};

// The plates of a test folder, with a document beside plate_400mm only.
struct PlateFolder
{
    PlateFolder()
    {
        // The names are the test material: a size with a space and capitals, no size at all, and a
        // dot inside the base name. The files hold just writeFile's default line, so the sizes
        // shown in the combo box must come from the names.
        for (const char* name : {"plate_400mm.vcal", "plate_400mm.pdf", "plate 90 MM.vcal", "notes.vcal",
                                 "a.b_200mm.vcal", "a.b_200mm.pdf"})
            writeFile(dir.filePath(name));
    }
    QString path(const char* name) const { return dir.filePath(name); }
    // Removes the folder and its files on destruction, so a PlateFolder has to outlive the editor
    // that lists it.
    QTemporaryDir dir;
};

QStringList comboTexts(QComboBox* combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

// Chooses item `index` of the combo as a user does.
void activate(QComboBox* combo, int index)
{
    // Qt emits activated() for a user's choice but not for setCurrentIndex(), so it is emitted by
    // hand, after the index is set as it would be for a user. It is emitted for the current item
    // too, where setCurrentIndex() changes nothing.
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

// Tells whether a path still names the same file: rewriting in place keeps the inode, putting a
// new file there changes it. It follows links, unlike modeOf(), and gives 0 on failure, so callers
// must rule out 0 before comparing two results.
ino_t inodeOf(const QString& path)
{
    struct stat status
    { };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

// Makes a calibration result with the given error, 0 being success, for setNextResult() to deliver
// in place of a computed one.
std::shared_ptr<CalibrationTrainingResult> result(int error, const char* message = "")
{
    return std::make_shared<CalibrationTrainingResult>(error, message);
}

// Every entry below `root` (and root itself), without following links, but for those in `skipped`
// and below it: type and mode bits, owner, link target, content.
QMap<QString, QString> treeState(const QString& root, const QString& skipped = QString())
{
    // Keyed by path and thus sorted, so that two states compare equal whatever order the file
    // system lists the entries in.
    QMap<QString, QString> state;
    // The iterator lists what is below the root but not the root itself, so the root is added
    // first.
    QStringList paths{root};
    // Without the FollowSymlinks flag a link to a folder is listed as an entry but not entered.
    // Hidden and System bring in dot files and broken links, which would otherwise go unnoticed.
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths << it.next();
    for (const QString& path : paths)
    {
        // The slash keeps siblings that merely begin alike: skipping /a/b drops /a/b/c but not
        // /a/bc.
        if (!skipped.isEmpty() && (path == skipped || path.startsWith(skipped + '/')))
            continue;
        struct stat status
        { };
        if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
            continue;
        // The octal mode holds the type bits too: a folder of mode 0700 owned by user 1000 gives
        // "40700 1000". Replacing a file by a folder or a link therefore changes its entry.
        QString entry = QString::number(status.st_mode, 8) + ' ' + QString::number(status.st_uid);
        if (S_ISLNK(status.st_mode))
            entry += " -> " + QFileInfo(path).symLinkTarget();
        else if (S_ISREG(status.st_mode))
        {
            QFile file(path);
            // A file that cannot be read keeps its entry without a hash, so its mode and owner are
            // still compared.
            if (file.open(QIODevice::ReadOnly))
                entry += ' ' + QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1).toHex();
        }
        state.insert(path, entry);
    }
    return state;
}

// The ways a user's data folder can stand in the way of a plate's copy.
enum PlateCopyCondition
{
    // The values travel as int through the test's data column; the switch in
    // resourcePlateCopyConditions() sets up the folders for each.
    GroupWritableFolders,
    FolderOthersMayWrite,
    ReadOnlyFolder,
    LinkAtTheCopy,
    LinkedFolder,
    DirectoryInTheWay,
    FullDisk
};
} // namespace

// Lets resultKinds() keep results in a data column. The column takes exactly this pointer type,
// which is why its rows convert a CalibrationTrainingResult pointer to the base type first.
Q_DECLARE_METATYPE(std::shared_ptr<BackgroundExecutorResult>)

class tst_CalibrationEditor : public QObject
{
    Q_OBJECT

private slots:
    // QTest calls this after each test and each data row, so a busy cursor left behind fails the
    // test that left it and does not reach the next one.
    void cleanup() { QCOMPARE(restoreOverrideCursors(), 0); }
    void buttonsByPage_data();
    void buttonsByPage();
    void showTrainsOnceWithATool_data();
    void showTrainsOnceWithATool();
    void refreshShowsTheToolAndWritesNothing();
    void imagesAreShownWithoutACopy();
    void machineSwitch();
    void machineSwitchLeavesTheImageEditorsTheirOwnStates();
    void changesInOneHandlerMakeOneTraining();
    void onlyTheNewestTrainingCounts();
    void resultKinds_data();
    void resultKinds();
    void escape_data();
    void escape();
    void nothingReachesTheToolAfterHide();
    void plateList();
    void plateChoice_data();
    void plateChoice();
    void customPlate();
    void toolPlateIsAdded();
    void printing();
    void resourcePlatesArePrivateCopies();
    void resourcePlateCopyConditions_data();
    void resourcePlateCopyConditions();
    void resourcePlateOutlivesTheEditor();
    void markersOnAMachineImage();
    void worldCoordinates();
    void aztecCoordinatesAndAxes();
    void unreadableImageFile();
    void failedGrabClearsOnlyItsStep();

private:
    // The editors' texts as the English catalogue shows them.
    IsolatedSettings m_settings;
    // The copies of resource plates go to a data folder of the test's own.
    IsolatedDataFolder m_dataFolder;
};

void tst_CalibrationEditor::buttonsByPage_data()
{
    // Pages count from 0 while the wizard's steps count from 1, so start 2 is step 3.
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("click");
    QTest::addColumn<int>("page");
    QTest::newRow("Pagination3 on step 1") << 0 << "Pagination3" << 2;
    QTest::newRow("Pagination2 on step 3") << 2 << "Pagination2" << 1;
    QTest::newRow("Next on step 1") << 0 << "pushButtonNext" << 1;
    QTest::newRow("Next on step 2") << 1 << "pushButtonNext" << 2;
    QTest::newRow("Back on step 3") << 2 << "pushButtonBack" << 1;
    QTest::newRow("Back on step 2") << 1 << "pushButtonBack" << 0;
}

void tst_CalibrationEditor::buttonsByPage()
{
    QFETCH(int, start);
    QFETCH(QString, click);
    QFETCH(int, page);
    CalibrationEditorFixture f;
    QVERIFY(f.show());
    QVERIFY(f.idle());
    // The dialog opens on the first step; page(start) then moves to the step on which the button
    // is clicked.
    QCOMPARE(f.w<QStackedWidget>("stackedWidgetMain")->currentIndex(), 0);
    f.page(start);
    f.w<QAbstractButton>(click.toLatin1().constData())->click();
    QCOMPARE(f.w<QStackedWidget>("stackedWidgetMain")->currentIndex(), page);

    const QList<QRadioButton*> radios{f.w<QRadioButton>("Pagination1"), f.w<QRadioButton>("Pagination2"),
                                      f.w<QRadioButton>("Pagination3")};
    // The page can change by a radio button or by Next and Back, and the radio buttons have to
    // agree with it either way.
    for (int i = 0; i < 3; ++i)
        QCOMPARE(radios[i]->isChecked(), i == page);
    auto* back = f.w<QPushButton>("pushButtonBack");
    auto* next = f.w<QPushButton>("pushButtonNext");
    auto* ok = f.w<QPushButton>("pushButtonOk");
    QCOMPARE(back->isVisible(), page > 0);
    QCOMPARE(next->isVisible(), page < 2);
    QCOMPARE(ok->isVisible(), page == 2);
    QVERIFY(f.w<QPushButton>("pushButtonCancel")->isVisible());
    // The default button reacts to Enter, so Enter leads through the first two steps and accepts
    // on the third, where Next is hidden.
    QVERIFY((page < 2 ? next : ok)->isDefault());

    // Another configuration than the three steps changes nothing.
    bool done = true;
    // The variable starts as true, so the false expected below has to be the method's own answer.
    // Index 3 is the first one beyond pages 0 to 2.
    QMetaObject::invokeMethod(f.editor.get(), "internalSetupKdqScreenshotConfiguration", Q_RETURN_ARG(bool, done),
                              Q_ARG(int, 3));
    QVERIFY(!done);
    QCOMPARE(f.w<QStackedWidget>("stackedWidgetMain")->currentIndex(), page);
}

void tst_CalibrationEditor::showTrainsOnceWithATool_data()
{
    QTest::addColumn<bool>("attach");
    QTest::newRow("with a tool") << true;
    QTest::newRow("without a tool") << false;
}

// Without a tool attached the fixture still owns one that the editor never gets, so the same
// counter can show that no training was started.
void tst_CalibrationEditor::showTrainsOnceWithATool()
{
    QFETCH(bool, attach);
    CalibrationEditorFixture f(attach);
    // Lets a training caused by attaching the tool finish first, so that the count below belongs
    // to showing the dialog.
    QVERIFY(f.idle());
    // Leaves step 1 before the dialog is shown; the checks below then prove that showing it goes
    // back to the first step.
    f.page(2);
    // QVERIFY inside the lambda leaves only the lambda, but the failure is still recorded for the
    // test.
    QCOMPARE(f.trainingsOf([&] { QVERIFY(f.show()); }), attach ? 1 : 0);
    QCOMPARE(f.w<QStackedWidget>("stackedWidgetMain")->currentIndex(), 0);
    QVERIFY(f.w<QRadioButton>("Pagination1")->isChecked());
    QVERIFY(f.w<QPushButton>("pushButtonNext")->isVisible());
    QVERIFY(!f.w<QPushButton>("pushButtonBack")->isVisible());
}

void tst_CalibrationEditor::refreshShowsTheToolAndWritesNothing()
{
    // The editor starts without the tool, so the tool can be filled first and the editor meets the
    // finished settings in one refresh.
    CalibrationEditorFixture f(false);
    f.preset([](Calibration& tool) {
        tool.setTeachCalibPlateDescriptionPath("/plates/custom_70mm.vcal");
        tool.setTeachMachineCszDirection("from_camera");
        tool.setApplyMachineCalib(true);
        tool.setTeachInputWorldCoordinatesMachine({1, 0.0125, -0.5, 1.25, 0});
        tool.setTeachCameraImage(monoImage(64, 48));
        tool.setTeachMachineImage(monoImage(80, 60));
    });
    f.tool->setState(0);
    // Attaching the tool and showing the dialog cause one training each.
    QCOMPARE(f.trainingsOf([&] {
        f.editor->setObject(f.tool);
        QVERIFY(f.show());
    }),
             2);
    // preset() cleared the log, so a setter noted here would come from the editor. Filling widgets
    // emits their change signals, and the refresh must not send those values back to the tool.
    QCOMPARE(f.setterCalls(), QStringList());

    // The direction "from_camera" is shown as inverted axes. Valid world coordinates in the tool
    // switch off the choice to take them from the codes.
    QVERIFY(f.w<QCheckBox>("cbInvertedAxes")->isChecked());
    QVERIFY(!f.w<QCheckBox>("cbWorldCoordsAuto")->isChecked());
    QVERIFY(f.machineSwitch()->isChecked());
    // The tool holds metres and the boxes show millimetres: 0.0125 becomes 12.5, -0.5 becomes -500
    // and 1.25 becomes 1250.
    QCOMPARE(f.w<QDoubleSpinBox>("spinboxP1_X")->value(), 12.5);
    QCOMPARE(f.w<QDoubleSpinBox>("spinboxP1_Y")->value(), -500.0);
    QCOMPARE(f.w<QDoubleSpinBox>("spinboxP2_X")->value(), 1250.0);
    QCOMPARE(f.w<QComboBox>("comboBoxSelectPlate")->currentText(), QString("custom_70mm.vcal"));
    // Node stopped: no single shot; the file actions stay.
    QVERIFY(!f.singleShot(2)->isEnabled());
    QVERIFY(!f.singleShot(3)->isEnabled());
    QVERIFY(f.selectImage(2)->isEnabled());
    // The tool's machine image did not move the markers from where they start.
    for (QObject* marker : f.markers())
        QCOMPARE(CalibrationEditorFixture::position(marker), QPointF(0, 0));
}

// Compares addresses of pixel data rather than pixels: a copy would look the same, as all images
// here are plain grey.
void tst_CalibrationEditor::imagesAreShownWithoutACopy()
{
    CalibrationEditorFixture f(false);
    const CalibrationImagePtr camera = monoImage(64, 48);
    const CalibrationImagePtr machine = monoImage(80, 60);
    f.preset([&](Calibration& tool) {
        tool.setTeachCalibPlateDescriptionPath("plate_100mm.vcal");
        tool.setApplyMachineCalib(true);
        tool.setTeachCameraImage(camera);
        tool.setTeachMachineImage(machine);
    });
    f.editor->setObject(f.tool);
    QVERIFY(f.show());
    QVERIFY(f.idle());
    // The input images and the training's result images are the tool's pixels, shown as they are.
    const auto pixels = [&f](const char* editor) {
        // constBits() is needed, as bits() would detach a shared QImage and return the address of
        // a fresh copy.
        return static_cast<const void*>(f.w<ImageOverlayEditor>(editor)->image().constBits());
    };
    QCOMPARE(pixels("imageEditorCameraCalib"), camera.get()->getConstBuffer());
    QCOMPARE(pixels("imageEditorMachineCalib"), machine.get()->getConstBuffer());
    QCOMPARE(pixels("imageEditorCameraCalibResult"), camera.get()->getConstBuffer());
    QCOMPARE(pixels("imageEditorMachineCalibResult"), machine.get()->getConstBuffer());
}

// Follows the controls of step 3 through the switch: off, on without an image, on with an image,
// and off again.
void tst_CalibrationEditor::machineSwitch()
{
    CalibrationEditorFixture f;
    QVERIFY(f.show());
    QVERIFY(f.idle());
    f.page(2);
    // A sample of the widgets that depend on the switch: an image editor, both check boxes and the
    // results label.
    const QList<QWidget*> step3{f.w<QWidget>("imageEditorMachineCalib"), f.w<QWidget>("cbWorldCoordsAuto"),
                                f.w<QWidget>("cbInvertedAxes"), f.w<QWidget>("labelCalibMachineResultsRichText")};
    auto* toggle = f.machineSwitch();
    for (QWidget* widget : step3)
        QVERIFY2(!widget->isEnabled(), qPrintable(widget->objectName()));
    QVERIFY(!f.grabToolbar(3)->isEnabled());
    QVERIFY(!f.zoomToolbar(3)->isEnabled());
    // The step 2 tool bar does not depend on the switch, and the switch itself has to stay
    // enabled, or machine calibration could never be turned on.
    QVERIFY(f.grabToolbar(2)->isEnabled());
    QVERIFY(toggle->isEnabled());
    QCOMPARE(toggle->toolTip(), QString("Enable Machine Calibration"));

    QCOMPARE(f.trainingsOf([&] { toggle->trigger(); }), 1);
    QVERIFY(f.tool->getApplyMachineCalib());
    for (QWidget* widget : step3)
        QVERIFY2(widget->isEnabled(), qPrintable(widget->objectName()));
    QVERIFY(f.grabToolbar(3)->isEnabled());
    QVERIFY(!f.zoomToolbar(3)->isEnabled()); // no machine image yet
    QVERIFY(!f.w<QWidget>("spinboxP1_X")->isEnabled()); // Aztec coordinates are on
    QCOMPARE(toggle->toolTip(), QString("Disable Machine Calibration"));

    // Zooming on step 3 needs machine calibration on and an image present. The grab adds the
    // image; switching off further down disables the tool bar although the image is still there.
    f.grab(3, monoImage(200, 100));
    QVERIFY(f.idle());
    QVERIFY(f.zoomToolbar(3)->isEnabled());

    QCOMPARE(f.trainingsOf([&] { toggle->trigger(); }), 1);
    QVERIFY(!f.tool->getApplyMachineCalib());
    QVERIFY(!f.w<QWidget>("imageEditorMachineCalib")->isEnabled());
    QVERIFY(!f.zoomToolbar(3)->isEnabled());
}

void tst_CalibrationEditor::machineSwitchLeavesTheImageEditorsTheirOwnStates()
{
    // The image editors of step 3 are set up as those of step 2: with machine calibration on, each of
    // their widgets is usable exactly when its counterpart on step 2 is.
    CalibrationEditorFixture f;
    QVERIFY(f.show());
    QVERIFY(f.idle());
    const auto enabledStates = [&f](const char* name) {
        QList<bool> states;
        // The lists are compared by position, so both image editors have to create their child
        // widgets in the same order, as two editors set up alike do.
        for (QWidget* widget : f.w<QWidget>(name)->findChildren<QWidget*>())
            states << widget->isEnabled();
        return states;
    };
    const QList<bool> camera = enabledStates("imageEditorCameraCalib");
    // If all were enabled, code that simply enables each child on switching on would pass the
    // comparison below.
    QVERIFY(camera.contains(false)); // the image editor keeps some of its controls disabled
    // Machine calibration is off at first, so three triggers leave it on after one full turn off
    // and on.
    for (int i = 0; i < 3; ++i) // on, off, on
        QCOMPARE(f.trainingsOf([&] { f.machineSwitch()->trigger(); }), 1);
    QCOMPARE(enabledStates("imageEditorMachineCalib"), camera);
    QCOMPARE(enabledStates("imageEditorMachineCalibResult"), enabledStates("imageEditorCameraCalibResult"));
}

// The four changes run without an event-loop pass between them. The training request waits for the
// next pass, so they share one training.
void tst_CalibrationEditor::changesInOneHandlerMakeOneTraining()
{
    CalibrationEditorFixture f;
    QVERIFY(f.show());
    QVERIFY(f.idle());
    f.tool->clearCallLog();
    QCOMPARE(f.trainingsOf([&] {
        f.machineSwitch()->trigger();
        f.w<QCheckBox>("cbInvertedAxes")->setChecked(true);
        f.w<QCheckBox>("cbWorldCoordsAuto")->setChecked(false);
        f.grab(2, monoImage(64, 48));
    }),
             1);
    // Only the training is merged: each setting reaches the tool by its own setter, in the order
    // of the changes. The fixture's own setInputImage() call does not appear in the list.
    QCOMPARE(f.setterCalls(),
             (QStringList{"setApplyMachineCalib", "setTeachMachineCszDirection", "setTeachInputWorldCoordinatesMachine",
                          "setTeachCameraImage"}));
}

void tst_CalibrationEditor::onlyTheNewestTrainingCounts()
{
    CalibrationEditorFixture f;
    // With a plate set, each grabbed camera image leads to a successful training whose result
    // names the image size.
    f.preset([](Calibration& tool) { tool.setTeachCalibPlateDescriptionPath("plate_100mm.vcal"); });
    QVERIFY(f.show());
    QVERIFY(f.idle());
    const int handled = f.control().handledResultCount();
    // Keeps the three trainings waiting at the gate, so the test decides the order in which they
    // finish.
    f.control().setGated(true);
    // Trainings are numbered from 1 in the order they start, so the next one has the present count
    // plus one. The grabs below get first, first + 1 and first + 2.
    const int first = f.trainings() + 1;
    for (std::uint32_t width : {64u, 128u, 256u})
    {
        const int before = f.trainings();
        f.grab(2, monoImage(width, 100));
        // Waits for each training to start before the next grab; otherwise the requests would
        // merge into one.
        QTRY_COMPARE(f.trainings(), before + 1);
    }
    QVERIFY(f.control().waitForWaiting(3, std::chrono::seconds(5)));
    QVERIFY(!f.editor->isEnabled());

    // The newest training, with the 256 pixel wide image, finishes first. Its result is shown and
    // handed to the tool at once, without waiting for the older two.
    f.control().release(first + 2);
    QTRY_COMPARE(f.control().handledResultCount(), handled + 1);
    QVERIFY(f.w<QLabel>("labelCalibCameraResultsRichText")->text().contains("256 x 100 px"));
    QTRY_VERIFY(!f.editor->isEnabled()); // two older trainings still run
    // The older trainings now finish after the newest, in reverse order. Their results must be
    // dropped: the handled count stays at handled + 1 and the label still names 256 x 100 px.
    f.control().release(first + 1);
    f.control().release(first);
    QVERIFY(f.idle());
    QCOMPARE(f.control().handledResultCount(), handled + 1);
    QVERIFY(f.w<QLabel>("labelCalibCameraResultsRichText")->text().contains("256 x 100 px"));
    // The tool's model has to hold the same result as the label, else OK would commit something
    // other than what is shown.
    QCOMPARE(text(f.tool->model()->getTextResultCamera().values[1]), QString("256 x 100 px"));
}

// Each row gives the result of one training and what the editor makes of it. The rows go from
// success through the three error codes to a result of a foreign type.
void tst_CalibrationEditor::resultKinds_data()
{
    using Result = std::shared_ptr<BackgroundExecutorResult>;
    QTest::addColumn<Result>("result");
    QTest::addColumn<QString>("cameraHeader");
    QTest::addColumn<QString>("machineHeader");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<int>("cameraRows");
    QTest::addColumn<bool>("cameraResultPage");
    QTest::addColumn<int>("handedError"); // -1: nothing handed to the tool

    const QString before = "No calibration plate selected."; // what the first training showed
    // The numbers set the lengths of the three table columns, so that rows can make them unequal.
    // The machine part has a header and no table rows, which resultKinds() uses to check that an
    // empty table is hidden.
    auto success = [](int criteria, int values, int quality, bool image) {
        auto r = result(0);
        CalibrationTrainingResult::TextResult camera;
        camera.state = 1;
        camera.header = "Camera done.";
        camera.criteria.assign(std::size_t(criteria), "c");
        camera.values.assign(std::size_t(values), "v");
        camera.quality.assign(std::size_t(quality), "q");
        r->setTextResultCamera(camera);
        CalibrationTrainingResult::TextResult machine;
        machine.state = 3;
        machine.header = "Check P2.";
        r->setTextResultMachine(machine);
        if (image)
            r->setImageResultPlane(Vantix::DataProcessing::Core::Variant(monoImage(32, 24)));
        return Result(r);
    };
    QTest::newRow("success") << success(2, 2, 2, true) << "Camera done."
                             << "Check P2."
                             << "checkmark_green_24.svg" << 2 << true << 0;
    QTest::newRow("success without an image") << success(1, 1, 1, false) << "Camera done."
                                              << "Check P2."
                                              << "checkmark_green_24.svg" << 1 << false << 0;
    // With 3 criteria, 1 value and 2 qualities the table has one row, as many as the shortest
    // column can fill.
    QTest::newRow("unequal columns") << success(3, 1, 2, true) << "Camera done."
                                     << "Check P2."
                                     << "checkmark_green_24.svg" << 1 << true << 0;
    // Error 1 carries a text of its own, shown in both headers; error 2 in the next row has none
    // and gets the general sentence.
    QTest::newRow("error 1") << Result(result(1, "Plate too small.")) << "Plate too small."
                             << "Plate too small."
                             << "error_24.svg" << 0 << false << 1;
    QTest::newRow("error 2") << Result(result(2)) << "An unknown error occured during teaching."
                             << "An unknown error occured during teaching."
                             << "error_24.svg" << 0 << false << 2;
    // With error 3 both headers keep what the previous training showed, yet the tool is still
    // handed the result.
    QTest::newRow("error 3") << Result(result(3)) << before << before << "error_24.svg" << 0 << false << 3;
    // A result that is no CalibrationTrainingResult leaves the headers alone too, and the tool
    // does not get it.
    QTest::newRow("another type") << std::make_shared<BackgroundExecutorResult>(0) << before << before << "error_24.svg"
                                  << 0 << false << -1;
}

void tst_CalibrationEditor::resultKinds()
{
    using Result = std::shared_ptr<BackgroundExecutorResult>;
    QFETCH(Result, result);
    QFETCH(QString, cameraHeader);
    QFETCH(QString, machineHeader);
    QFETCH(QString, icon);
    QFETCH(int, cameraRows);
    QFETCH(bool, cameraResultPage);
    QFETCH(int, handedError);
    CalibrationEditorFixture f;
    QVERIFY(f.show());
    QVERIFY(f.idle());
    // A copy, as the first training already added its own error; the expected list is built from
    // it further down.
    const std::vector<int> handledBefore = f.control().handledErrors();

    // Makes the next training deliver this result, so the test does not depend on the tool's
    // inputs.
    f.tool->setNextResult(result);
    QCOMPARE(f.trainingsOf([&] { QMetaObject::invokeMethod(f.editor.get(), "doTrain"); }), 1);

    QCOMPARE(f.w<QLabel>("labelCalibCameraHeader")->text(), cameraHeader);
    QCOMPARE(f.w<QLabel>("labelCalibMachineHeader")->text(), machineHeader);
    const QString iconTag = f.w<QLabel>("labelCalibCameraState")->text();
    // The state label shows its icon through rich text, so the icon is recognised by the end of
    // the image path.
    QVERIFY2(iconTag.startsWith("<img src='") && iconTag.endsWith(icon + "'>"), qPrintable(iconTag));
    const QString table = f.w<QLabel>("labelCalibCameraResultsRichText")->text();
    QCOMPARE(table.count("<tr><td style="), cameraRows);
    if (handedError == 0)
    {
        // isHidden() asks for the widget's own flag. The dialog still shows step 1 here, and
        // isVisible() would be false for a widget on another page whatever its flag.
        QCOMPARE(!f.w<QWidget>("labelCalibCameraResults")->isHidden(), cameraRows > 0);
        QVERIFY(f.w<QWidget>("labelCalibMachineResults")->isHidden()); // the machine table is empty
        QVERIFY(f.w<QWidget>("buttonExpand3b")->isHidden());
    }
    QCOMPARE(f.w<QStackedWidget>("stackedCamera1_2")->currentWidget()->objectName(),
             QString(cameraResultPage ? "pageCameraResult" : "pageCamera"));

    std::vector<int> expected = handledBefore;
    // With -1 the list has to stay as it was, which shows that the tool was handed nothing.
    if (handedError >= 0)
        expected.push_back(handedError);
    QCOMPARE(f.control().handledErrors(), expected);
}

void tst_CalibrationEditor::escape_data()
{
    QTest::addColumn<bool>("training");
    QTest::newRow("while training") << true;
    QTest::newRow("idle") << false;
}

// Escape has two meanings: while a training runs it interrupts the training and leaves the dialog
// open, otherwise it closes the dialog and reverts the tool.
void tst_CalibrationEditor::escape()
{
    QFETCH(bool, training);
    CalibrationEditorFixture f;
    QVERIFY(f.show());
    QVERIFY(f.idle());
    const int reverts = f.tool->revertCount();
    if (training)
    {
        f.control().setGated(true);
        QMetaObject::invokeMethod(f.editor.get(), "doTrain");
        // The key has to meet a training that is really running, so the test waits until it stands
        // at the gate.
        QVERIFY(f.control().waitForWaiting(1, std::chrono::seconds(5)));
        QVERIFY(!f.editor->isEnabled());
    }
    QTest::keyClick(f.dialog.get(), Qt::Key_Escape);
    QCOMPARE(f.dialog->isVisible(), training);
    QCOMPARE(f.tool->revertCount(), reverts + (training ? 0 : 1));
    if (training)
    {
        TrainingControl::GateOutcome outcome;
        // The newest training has the number trainings(). Its outcome is known only once the
        // worker has left the gate, hence the repeated check.
        QTRY_VERIFY(f.control().gateOutcome(f.trainings(), &outcome));
        QCOMPARE(outcome, TrainingControl::GateOutcome::Interrupted);
        // An interrupted training still delivers a result, and the editor is enabled again once
        // that has arrived.
        QVERIFY(f.idle());
        // Escape again, with nothing running, closes the dialog and reverts the tool.
        QTest::keyClick(f.dialog.get(), Qt::Key_Escape);
        QVERIFY(!f.dialog->isVisible());
        QCOMPARE(f.tool->revertCount(), reverts + 1);
    }
}

void tst_CalibrationEditor::nothingReachesTheToolAfterHide()
{
    CalibrationEditorFixture f;
    f.preset([](Calibration& tool) { tool.setTeachCalibPlateDescriptionPath("plate_100mm.vcal"); });
    QVERIFY(f.show());
    QVERIFY(f.idle());
    const int handled = f.control().handledResultCount();
    const CalibrationImagePtr shownImage = monoImage(40, 30);
    // Causes one training that is handled before the cancel, the one counted in handled + 1 below.
    // The image itself stays uncommitted.
    f.grab(2, shownImage);
    QVERIFY(f.idle());

    // A training and an image file load are running when the dialog is cancelled.
    f.control().setGated(true);
    QMetaObject::invokeMethod(f.editor.get(), "doTrain");
    QVERIFY(f.control().waitForWaiting(1, std::chrono::seconds(5)));
    // The answer is set before the trigger, as the file dialog is answered from the script while
    // the action runs.
    f.dialogs.answerFile(QStringLiteral(VANTIX_TEST_SAMPLE_IMAGE));
    f.selectImage(2)->trigger();
    // reject() is called directly because Escape would only interrupt the running training and
    // keep the dialog open.
    f.dialog->reject(); // the window closed while the editor is busy
    QVERIFY(!f.dialog->isVisible());
    // Lets the training finish after the dialog has closed, so that its late result really arrives
    // and has to be ignored.
    f.control().releaseAll();
    QVERIFY(f.idle());
    // The busy cursor belongs to the image file being loaded, so its end shows that the load is
    // over. The short wait after it gives a late delivery time to arrive before the checks.
    QTRY_VERIFY(QApplication::overrideCursor() == nullptr);
    QTest::qWait(50);
    QCOMPARE(f.control().handledResultCount(), handled + 1); // the camera image's training, before the cancel
    // preset() committed a plate but no camera image, so the revert has to leave the tool without
    // one.
    QVERIFY(!f.tool->teachCameraImage().isValid()); // reverted, and the late file did not come back
    QVERIFY(f.dialogs.messageBoxes.isEmpty());
}

void tst_CalibrationEditor::plateList()
{
    PlateFolder plates;
    CalibrationEditorFixture f;
    QMetaObject::invokeMethod(f.editor.get(), "internalSetPlateDirectory", Q_ARG(QString, plates.dir.path()));
    auto* combo = f.w<QComboBox>("comboBoxSelectPlate");
    // Plates are ordered by size and not by text, which would put 200 before 90. notes.vcal has no
    // size in its name and is left out. The first and last entries are not plates.
    QCOMPARE(comboTexts(combo),
             (QStringList{"Select calibration plate", "90 MM", "200 mm", "400 mm", "Select custom plate..."}));
    // The item's data is a list whose second element is the plain file name; plateChoice() shows
    // that such a name is what reaches the tool.
    QCOMPARE(combo->itemData(1).toList().value(1).toString(), QString("plate 90 MM.vcal"));
    QCOMPARE(combo->currentIndex(), 0);
    QVERIFY(!f.w<QWidget>("tbPrintPdf")->isEnabled());

    // The built-in folder beside the plug-in holds the plates that come with it.
    CalibrationEditorFixture builtIn;
    QCOMPARE(comboTexts(builtIn.w<QComboBox>("comboBoxSelectPlate")),
             (QStringList{"Select calibration plate", "30 mm", "100 mm", "400 mm", "Select custom plate..."}));
}

void tst_CalibrationEditor::plateChoice_data()
{
    // Indexes in the combo box: 0 is "Select calibration plate", 1 to 3 are the 90, 200 and 400 mm
    // plates, 4 is the custom entry. Start 0 chooses nothing beforehand, and an empty "sent" means
    // that the tool must get no plate.
    QTest::addColumn<bool>("taught");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("choose");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("sent");
    QTest::addColumn<int>("index");
    const int none = QMessageBox::NoButton;
    QTest::newRow("not taught: no question") << false << 1 << 3 << none << 0 << "plate_400mm.vcal" << 3;
    QTest::newRow("taught, first plate: no question") << true << 0 << 3 << none << 0 << "plate_400mm.vcal" << 3;
    QTest::newRow("taught, Yes") << true << 1 << 3 << int(QMessageBox::Yes) << 1 << "plate_400mm.vcal" << 3;
    QTest::newRow("taught, No") << true << 1 << 3 << int(QMessageBox::No) << 1 << "" << 1;
    // Choosing the current plate again asks as well; with No, nothing is sent and the item stays.
    QTest::newRow("taught, the current plate again") << true << 3 << 3 << int(QMessageBox::No) << 1 << "" << 3;
    // Entry 0 is no plate, so the combo box goes back to the plate accepted last.
    QTest::newRow("Select plate is refused") << false << 1 << 0 << none << 0 << "" << 1;
}

void tst_CalibrationEditor::plateChoice()
{
    QFETCH(bool, taught);
    QFETCH(int, start);
    QFETCH(int, choose);
    QFETCH(int, answer);
    QFETCH(int, questions);
    QFETCH(QString, sent);
    QFETCH(int, index);
    PlateFolder plates;
    CalibrationEditorFixture f;
    QMetaObject::invokeMethod(f.editor.get(), "internalSetPlateDirectory", Q_ARG(QString, plates.dir.path()));
    QVERIFY(f.show());
    QVERIFY(f.idle());
    auto* combo = f.w<QComboBox>("comboBoxSelectPlate");
    // Makes the start plate the accepted one by a real choice, so that No and a refused choice
    // have a plate to return to.
    if (start > 0)
    {
        activate(combo, start);
        QVERIFY(f.idle());
    }
    // The tool is marked as taught only now, as the start plate's own training fails for want of a
    // camera image, and a failed training removes the model.
    if (taught)
        f.preset([](Calibration& tool) { tool.handleTrainingResult(std::make_shared<CalibrationTrainingResult>(0)); });
    f.tool->clearCallLog();
    // The question is answered while activate() runs, so the answer has to be ready before it.
    if (answer != QMessageBox::NoButton)
        f.dialogs.answerMessageBox(QMessageBox::StandardButton(answer));

    const int trainings = f.trainingsOf([&] { activate(combo, choose); });
    QCOMPARE(f.dialogs.messageBoxes.size(), questions);
    if (questions)
    {
        QCOMPARE(f.dialogs.messageBoxes[0].kind, QtUtils::MessageBoxKind::Question);
        QVERIFY(f.dialogs.messageBoxes[0].text.startsWith("You have selected a different calibration plate"));
        // With No as the default, pressing Enter keeps the plate and the calibration.
        QCOMPARE(f.dialogs.messageBoxes[0].defaultButton, QMessageBox::No);
    }
    QCOMPARE(f.setterCalls(), sent.isEmpty() ? QStringList() : QStringList{"setTeachCalibPlateDescriptionPath"});
    if (!sent.isEmpty())
        QCOMPARE(text(f.tool->teachCalibPlateDescriptionPath()), sent);
    // A plate that is not sent starts no training either.
    QCOMPARE(trainings, sent.isEmpty() ? 0 : 1);
    QCOMPARE(combo->currentIndex(), index);
}

void tst_CalibrationEditor::customPlate()
{
    CalibrationEditorFixture f;
    QVERIFY(f.show());
    QVERIFY(f.idle());
    // With a taught tool, a change to a listed plate would raise the question; this makes the
    // check for no message box below meaningful.
    f.preset([](Calibration& tool) { tool.handleTrainingResult(std::make_shared<CalibrationTrainingResult>(0)); });
    auto* combo = f.w<QComboBox>("comboBoxSelectPlate");
    // The browse entry is the last one. A new plate is inserted before it and takes its index:
    // with 5 entries browse is 4, and afterwards the plate is at 4 and the browse entry at 5.
    const int browse = combo->count() - 1;
    const QString path = "/plates/site/my_50mm.vcal";

    f.dialogs.answerFile(path);
    QCOMPARE(f.trainingsOf([&] { activate(combo, browse); }), 1);
    QCOMPARE(f.dialogs.messageBoxes.size(), 0); // browsing never asks
    QCOMPARE(f.dialogs.fileDialogs.size(), 1);
    QCOMPARE(f.dialogs.fileDialogs[0].filter, QString("vantix Calibration Files (*.vcal)"));
    QCOMPARE(combo->count(), browse + 2);
    QCOMPARE(combo->currentIndex(), browse);
    QCOMPARE(combo->currentText(), QString("my_50mm.vcal"));
    QCOMPARE(combo->itemData(browse, Qt::ToolTipRole).toString(), QDir::toNativeSeparators(path));
    QCOMPARE(text(f.tool->teachCalibPlateDescriptionPath()), path);

    // The same file again: a second item. A cancelled dialog: the last plate again.
    f.dialogs.answerFile(path);
    // The last index is read again because the browse entry has moved. The second item for the
    // same file lands at browse + 1.
    activate(combo, combo->count() - 1);
    QVERIFY(f.idle());
    QCOMPARE(combo->count(), browse + 3);
    // Empties the tool's plate without the editor knowing, so the path checked at the end can only
    // be there because the editor sent it again.
    f.preset([](Calibration& tool) { tool.setTeachCalibPlateDescriptionPath(""); });
    // No file answer is prepared, so this dialog counts as cancelled. The editor returns to the
    // last plate and still trains once.
    QCOMPARE(f.trainingsOf([&] { activate(combo, combo->count() - 1); }), 1);
    QCOMPARE(combo->count(), browse + 3);
    QCOMPARE(combo->currentIndex(), browse + 1);
    QCOMPARE(text(f.tool->teachCalibPlateDescriptionPath()), path);
}

void tst_CalibrationEditor::toolPlateIsAdded()
{
    CalibrationEditorFixture f(false);
    f.preset([](Calibration& tool) { tool.setTeachCalibPlateDescriptionPath("/plates/custom_70mm.vcal"); });
    f.editor->setObject(f.tool);
    auto* combo = f.w<QComboBox>("comboBoxSelectPlate");
    // The added plate stands just before the browse entry, second from the end.
    const int custom = combo->count() - 2;
    QCOMPARE(combo->currentIndex(), custom);
    QCOMPARE(combo->itemText(custom), QString("custom_70mm.vcal"));
    QCOMPARE(combo->itemData(custom, Qt::ToolTipRole).toString(), QDir::toNativeSeparators("/plates/custom_70mm.vcal"));
    QVERIFY(f.idle());
    // It is the accepted plate: choosing "Select plate" comes back to it.
    activate(combo, 0);
    QCOMPARE(combo->currentIndex(), custom);
    // Shown again, the item is found by its path, not added twice.
    QVERIFY(f.show());
    QVERIFY(f.idle());
    // The count was custom + 2 after the first refresh, so an equal count means that showing the
    // dialog added no second item.
    QCOMPARE(combo->count(), custom + 2);
    QCOMPARE(combo->currentIndex(), custom);
}

void tst_CalibrationEditor::printing()
{
    PlateFolder plates;
    UrlRecorder recorder;
    // Sends file addresses to the recorder, so no viewer is started on the machine that runs the
    // test.
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    CalibrationEditorFixture f;
    QMetaObject::invokeMethod(f.editor.get(), "internalSetPlateDirectory", Q_ARG(QString, plates.dir.path()));
    QVERIFY(f.idle());
    auto* print = f.w<QToolButton>("tbPrintPdf");
    auto select = [&](const QString& name) {
        // Changes the plate as a refresh from the tool does, without activated(); the print button
        // has to follow this way too.
        QMetaObject::invokeMethod(f.editor.get(), "setSelectedCalibrationPlate", Q_ARG(QString, name));
    };

    select("plate_400mm.vcal");
    QVERIFY(print->isEnabled());
    const QString pdf = QFileInfo(plates.path("plate_400mm.pdf")).absoluteFilePath();
    QCOMPARE(print->toolTip(), "Print calibration plate\nFile: " + QDir::toNativeSeparators(pdf));
    QTest::mouseClick(print, Qt::LeftButton);
    QCOMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(pdf)});

    // The button follows every change of the plate, also one made by the program.
    select("plate 90 MM.vcal");
    QVERIFY(!print->isEnabled());
    QCOMPARE(print->toolTip(), QString("Printing isn't possible because the corresponding PDF file wasn't found."));
    // A click on the disabled button must open nothing; the single recorded address at the end
    // confirms it.
    QTest::mouseClick(print, Qt::LeftButton);
    select("a.b_200mm.vcal"); // only the last extension is replaced
    // For a.b_200mm.vcal the document is a.b_200mm.pdf; cutting at the first dot would look for
    // a.pdf.
    QVERIFY(print->isEnabled());
    QVERIFY(print->toolTip().endsWith(QDir::toNativeSeparators(plates.path("a.b_200mm.pdf"))));
    select("");
    QVERIFY(!print->isEnabled());
    QVERIFY(print->toolTip().endsWith("a.b_200mm.pdf")); // kept
    QCOMPARE(recorder.urls.size(), 1);
    // The recorder is a local object, so the handler has to be removed before it goes out of
    // scope.
    QDesktopServices::unsetUrlHandler("file");
}

void tst_CalibrationEditor::resourcePlatesArePrivateCopies()
{
    // Nothing masked: the folders get the modes the code gives them, not what a umask leaves.
    const mode_t umaskBefore = ::umask(0);
    // Puts the process-wide umask back even if a failed check returns from the test early.
    AtExit restoreUmask{[umaskBefore] { ::umask(umaskBefore); }};
    UrlRecorder recorder;
    QDesktopServices::setUrlHandler("file", &recorder, "open");
    CalibrationEditorFixture f;
    QVERIFY(f.show());
    QVERIFY(f.idle());
    auto* combo = f.w<QComboBox>("comboBoxSelectPlate");
    // The ":/" path names a file compiled into the program. At this point the plate is merely
    // listed, and the print tool tip shows its document by name, without a folder.
    const int item = f.selectPlate(":/testplates/res_30mm.vcal");
    QCOMPARE(f.w<QToolButton>("tbPrintPdf")->toolTip(), QString("Print calibration plate\nFile: res_30mm.pdf"));

    const QByteArray content = contentOf(":/testplates/res_30mm.vcal");
    // contentOf() gives an empty array for a file it cannot open, so without this check two
    // missing files would compare equal.
    QVERIFY(!content.isEmpty());
    // The user's choice is what gives the tool a plate, and what the tool gets is the path of an
    // ordinary file, not the ":/" path.
    QCOMPARE(f.trainingsOf([&] { activate(combo, item); }), 1);
    const QString copy = text(f.tool->teachCalibPlateDescriptionPath());
    QVERIFY(QFileInfo(copy).isAbsolute());
    QCOMPARE(QFileInfo(copy).fileName(), QString("res_30mm.vcal"));
    QCOMPARE(contentOf(copy), content);

    // The copy's folder is this user's alone; no folder above it may be changed by others. The document
    // lies beside the plate.
    const QString copyFolder = QFileInfo(copy).absolutePath();
    // Places the copy inside the test's data folder. The loop below relies on this: it climbs from
    // the copy's folder and stops at the data folder, which it would otherwise miss.
    QVERIFY(copyFolder.startsWith(m_dataFolder.path() + "/Corvane/VantixLumetTrove/"));
    QCOMPARE(QFileInfo(copyFolder).ownerId(), uint(::geteuid()));
    QCOMPARE(modeOf(copyFolder), mode_t(0700));
    // Starts one level above the copy's folder and stops before the data folder itself, so it
    // covers the folders between the two.
    for (QString above = QFileInfo(copyFolder).path(); above != m_dataFolder.path(); above = QFileInfo(above).path())
        QVERIFY2(!(modeOf(above) & (S_IWGRP | S_IWOTH)), qPrintable(above));
    QCOMPARE(contentOf(copyFolder + "/res_30mm.pdf"), contentOf(":/testplates/res_30mm.pdf"));

    // Another editor choosing the same plate shares the copy and leaves it as it is, the file itself.
    const ino_t inode = inodeOf(copy);
    // inodeOf() gives 0 on failure, and two failures would look like an unchanged file.
    QVERIFY(inode != 0);
    {
        // The second editor lives beside the first and finds the same data folder through the
        // environment variable, so both arrive at one path.
        CalibrationEditorFixture other;
        activate(other.w<QComboBox>("comboBoxSelectPlate"), other.selectPlate(":/testplates/res_30mm.vcal"));
        QVERIFY(other.idle());
        QCOMPARE(text(other.tool->teachCalibPlateDescriptionPath()), copy);
    }
    QCOMPARE(inodeOf(copy), inode);

    // A damaged copy is replaced by a new file, also when the damage keeps its size: a reader of the old
    // one keeps what it opened.
    QByteArray sameSize = content;
    // Swaps the middle byte for one that is certain to differ. The size stays the same, so only a
    // comparison of the content can find this damage.
    sameSize[sameSize.size() / 2] = sameSize[sameSize.size() / 2] == 'x' ? 'y' : 'x';
    for (const QByteArray& damaged : {QByteArray("changed"), sameSize})
    {
        // writeFile() truncates and rewrites in place, so the damaged file still has the copy's
        // inode, which is read again afterwards for the comparison.
        writeFile(copy, damaged);
        const ino_t damagedInode = inodeOf(copy);
        // The open reader does two things: it shows later that the old content survives, and it
        // keeps the old inode in use, so the replacement cannot be given the same number by
        // chance.
        QFile reader(copy);
        QVERIFY(reader.open(QIODevice::ReadOnly));
        // Choosing the plate again makes the editor compare the copy with the resource and repair
        // it.
        activate(combo, item);
        QVERIFY(f.idle());
        // The reader opened the file before the repair and reads it afterwards. Damaged content
        // here means the copy was replaced by another file, not overwritten.
        QCOMPARE(reader.readAll(), damaged);
        QVERIFY(inodeOf(copy) != damagedInode);
        QCOMPARE(contentOf(copy), content);
    }

    // The document opens from beside the plate.
    QTest::mouseClick(f.w<QToolButton>("tbPrintPdf"), Qt::LeftButton);
    QCOMPARE(recorder.urls.size(), 1);
    QCOMPARE(recorder.urls[0].toLocalFile(), copyFolder + "/res_30mm.pdf");
    QCOMPARE(contentOf(recorder.urls[0].toLocalFile()), contentOf(":/testplates/res_30mm.pdf"));
    QDesktopServices::unsetUrlHandler("file");

    // A plate that cannot be copied is refused with its reason, logged, and the tool keeps its plate.
    LogCapture log;
    // No such resource exists, but listing a plate does not read it; the failure comes with the
    // choice further down.
    const int missing = f.selectPlate(":/testplates/missing_10mm.vcal");
    // selectPlate() made the missing plate current. Choosing the good one again makes it the
    // accepted plate to which the refusal has to return.
    activate(combo, item);
    QVERIFY(f.idle());
    f.tool->clearCallLog();
    QCOMPARE(f.trainingsOf([&] { activate(combo, missing); }), 0);
    QCOMPARE(f.setterCalls(), QStringList());
    QCOMPARE(combo->currentIndex(), item);
    // The list holds all messages since the fixture was made, so it also shows that none of the
    // copies and repairs above raised one.
    QCOMPARE(f.dialogs.texts(),
             QStringList{"The calibration plate file :/testplates/missing_10mm.vcal cannot be read."});
    QCOMPARE(log.count("Could not copy :/testplates/missing_10mm.vcal", 3), 1);
}

void tst_CalibrationEditor::resourcePlateCopyConditions_data()
{
    QTest::addColumn<int>("condition");
    QTest::addColumn<bool>("refused");
    // Below the data folder; "*" stands for the copy's own folder.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("reason");
    // The folder that holds the copies' own folders. The rows use it where that parent, and not
    // the copy's folder, is the one named in the message.
    const QString files = "Corvane/VantixLumetTrove/CalibrationFiles";
    QTest::newRow("group-writable folders") << int(GroupWritableFolders) << false << ""
                                            << "";
    QTest::newRow("a folder others may write")
        << int(FolderOthersMayWrite) << true << files << "Other users may change the folder.";
    // Where the modes cannot be made binding, the copy is made all the same, in a folder of its own alone.
    QTest::newRow("read-only folder") << int(ReadOnlyFolder) << true << "*"
                                      << "The folder cannot be made: Permission denied.";
    // A link in place of the copy is no reason to refuse: it gives way to a regular file, and the
    // file it points to must stay untouched.
    QTest::newRow("a link at the copy") << int(LinkAtTheCopy) << false << ""
                                        << "";
    QTest::newRow("a linked folder") << int(LinkedFolder) << true << files << "The folder is a symbolic link.";
    QTest::newRow("a directory in the way") << int(DirectoryInTheWay) << true << "*"
                                            << "A folder named res_30mm.vcal is in the way of the copy.";
    // The reason is the system's text for the error that FileSizeLimit brings about, in place of a
    // disk that is really full.
    QTest::newRow("full disk") << int(FullDisk) << true << "*"
                               << "The copy cannot be written: File too large.";
}

void tst_CalibrationEditor::resourcePlateCopyConditions()
{
    QFETCH(int, condition);
    QFETCH(bool, refused);
    QFETCH(QString, folder);
    QFETCH(QString, reason);
    // Each row has a data folder of its own, so the modes and links set up by one do not reach the
    // next. It is declared before the editor and therefore outlives it.
    IsolatedDataFolder data;
    TestTemporaryDir outside;
    PlateFolder plates;
    CalibrationEditorFixture f;
    QMetaObject::invokeMethod(f.editor.get(), "internalSetPlateDirectory", Q_ARG(QString, plates.dir.path()));
    QVERIFY(f.show());
    QVERIFY(f.idle());
    auto* combo = f.w<QComboBox>("comboBoxSelectPlate");

    // The resource plate once, which makes its copy; then a built-in plate, which the tool holds.
    const int resourceItem = f.selectPlate(":/testplates/res_30mm.vcal");
    activate(combo, resourceItem);
    QVERIFY(f.idle());
    const QString copy = text(f.tool->teachCalibPlateDescriptionPath());
    const QString copyFolder = QFileInfo(copy).path();
    const QString files = data.path() + "/Corvane/VantixLumetTrove/CalibrationFiles";
    // The cases below change this parent folder and expect the copy's own folder directly inside
    // it.
    QCOMPARE(QFileInfo(copyFolder).path(), files);
    const int builtIn = combo->findText("400 mm");
    activate(combo, builtIn);
    QVERIFY(f.idle());
    QCOMPARE(text(f.tool->teachCalibPlateDescriptionPath()), QString("plate_400mm.vcal"));

    // Lies outside the data folder. One case links the copy's path to it, and writing through that
    // link would change its content.
    const QString victim = outside.filePath("victim.vcal");
    writeFile(victim, "precious");
    // The editor copies as a user without the privilege to write where the modes forbid it.
    const FileModesBind modes;
    // From the data folder down to the parent of the copy's folder.
    const QString chain[] = {data.path(), data.path() + "/Corvane", data.path() + "/Corvane/VantixLumetTrove", files};
    // Gives the folders back to their owner when the test ends, also after a failed check, so that
    // the temporary folders can be removed.
    AtExit restore{[&] {
        for (const QString& path : chain)
            ::chmod(QFile::encodeName(path).constData(), 0700);
    }};
    switch (condition)
    {
    case GroupWritableFolders: // as with a private group and umask 002
        for (const QString& path : chain)
            QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0775), 0);
        // The copy's own folder is opened to the group too; the test expects it back at 0700 after
        // the plate is chosen.
        QCOMPARE(::chmod(QFile::encodeName(copyFolder).constData(), 0770), 0);
        break;
    case FolderOthersMayWrite:
        QCOMPARE(::chmod(QFile::encodeName(files).constData(), 0777), 0);
        break;
    case ReadOnlyFolder:
    {
        // Without the copy's folder the editor has to make it again, inside a parent in which the
        // user may not create entries.
        QVERIFY(QDir(copyFolder).removeRecursively());
        QCOMPARE(::chmod(QFile::encodeName(files).constData(), 0500), 0);
        // Tries whether the mode really forbids writing here. If the probe file can be made, the
        // copy can be made too, so the row then expects success; refused is a local copy of the
        // fetched value and can be changed.
        QFile probe(files + "/probe");
        if (probe.open(QIODevice::WriteOnly))
        {
            probe.remove();
            refused = false;
        }
        break;
    }
    case LinkAtTheCopy:
        // A link now stands at the path the editor will write to, and it leads to the victim file.
        QVERIFY(QFile::remove(copy));
        QVERIFY(QFile::link(victim, copy));
        break;
    case LinkedFolder:
        // The real folder moves out of the data folder and a link takes its place, so a copy made
        // through the link would land in the outside folder.
        QVERIFY(QDir().rename(files, outside.filePath("elsewhere")));
        QVERIFY(QFile::link(outside.filePath("elsewhere"), files));
        break;
    case DirectoryInTheWay:
        // A folder now has the name of the copy. It holds a file, so that its removal would be
        // noticed at the end.
        QVERIFY(QFile::remove(copy));
        QVERIFY(QDir().mkdir(copy));
        writeFile(copy + "/kept", "kept");
        break;
    case FullDisk:
        // Without the old copy the editor has to write a new one, and that write meets the limit.
        QVERIFY(QFile::remove(copy));
        break;
    }
    const auto stateOutsideTheCopy = [&] {
        // The copy's folder is left out, as it may change there. In the linked case the same
        // folder is reached below the outside folder and is compared after all, so a write through
        // the link shows up.
        return treeState(data.path(), copyFolder).unite(treeState(outside.path()));
    };
    // Taken after the condition is set up, so that a difference at the end comes from the editor
    // alone.
    const QMap<QString, QString> before = stateOutsideTheCopy();

    f.dialogs.messageBoxes.clear();
    {
        // The limit holds for the whole process, so it covers just the choice of the plate. The
        // other conditions run with RLIM_INFINITY, which sets no bound.
        FileSizeLimit limit(condition == FullDisk ? 16 : RLIM_INFINITY);
        activate(combo, resourceItem);
    }
    QVERIFY(f.idle());
    if (refused)
    {
        QCOMPARE(f.dialogs.messageBoxes.size(), 1);
        const QtUtils::MessageBoxRequest& box = f.dialogs.messageBoxes[0];
        QCOMPARE(box.kind, QtUtils::MessageBoxKind::Warning);
        QCOMPARE(box.title, QString("Calibration Basic"));
        QCOMPARE(int(box.buttons), int(QMessageBox::Ok));
        // Turns the "*" of the data row into the copy's own folder, whose full path is known only
        // now.
        const QString named = folder == "*" ? copyFolder : data.path() + '/' + folder;
        // The message is rich text, so the path is expected in escaped form. The full stop after
        // it makes sure that this folder is named and not one below it.
        QVERIFY2(box.text.contains(QDir::toNativeSeparators(named).toHtmlEscaped() + '.'), qPrintable(box.text));
        QVERIFY2(box.text.endsWith(reason), qPrintable(box.text));
    }
    else
    {
        QCOMPARE(f.dialogs.messageBoxes.size(), 0);
    }
    // What the combo box shows is what the tool holds, and OK commits it.
    QCOMPARE(combo->currentIndex(), refused ? builtIn : resourceItem);
    // OK closes the dialog and commits, so the checks after it see the settings the tool really
    // keeps.
    f.w<QPushButton>("pushButtonOk")->click();
    QVERIFY(!f.dialog->isVisible());
    QCOMPARE(text(f.tool->teachCalibPlateDescriptionPath()), refused ? QString("plate_400mm.vcal") : copy);
    if (!refused)
    {
        // After success the copy has to be a regular file with the resource's content, in a folder
        // for this user alone, whatever stood there before.
        QCOMPARE(contentOf(copy), contentOf(":/testplates/res_30mm.vcal"));
        QVERIFY(!QFileInfo(copy).isSymLink());
        QCOMPARE(QFileInfo(copyFolder).ownerId(), uint(::geteuid()));
        QCOMPARE(modeOf(copyFolder), mode_t(0700));
    }
    if (condition == DirectoryInTheWay)
        QCOMPARE(contentOf(copy + "/kept"), QByteArray("kept"));
    // Whether the copy was made or refused, nothing around its folder may differ: no mode, no
    // link, no content and no extra file.
    QCOMPARE(stateOutsideTheCopy(), before);
}

void tst_CalibrationEditor::resourcePlateOutlivesTheEditor()
{
    // Declared outside the block, so the tool lives on when the first editor and its dialog are
    // destroyed.
    std::shared_ptr<Calibration> tool;
    QString copy;
    {
        CalibrationEditorFixture f;
        QVERIFY(f.show());
        QVERIFY(f.idle());
        // The camera image lets the training succeed once a plate is chosen, so that there is a
        // calibration to keep.
        f.grab(2, monoImage(320, 240));
        QVERIFY(f.idle());
        auto* combo = f.w<QComboBox>("comboBoxSelectPlate");
        QMetaObject::invokeMethod(f.editor.get(), "setSelectedCalibrationPlate",
                                  Q_ARG(QString, QString(":/testplates/res_30mm.vcal")));
        QCOMPARE(f.trainingsOf([&] { activate(combo, combo->currentIndex()); }), 1);
        QVERIFY(f.tool->isTeached());
        copy = text(f.tool->teachCalibPlateDescriptionPath());
        // OK commits plate and model. Leaving the block without it would not show what a finished
        // session leaves behind.
        f.w<QPushButton>("pushButtonOk")->click();
        QVERIFY(!f.dialog->isVisible());
        tool = f.tool;
    }
    // The editor and its dialog are gone; the file the tool names is still there.
    QFile copied(copy);
    QFile resource(":/testplates/res_30mm.vcal");
    QVERIFY(copied.open(QIODevice::ReadOnly) && resource.open(QIODevice::ReadOnly));
    QCOMPARE(copied.readAll(), resource.readAll());

    // The next opening trains again with it and keeps the calibration.
    CalibrationEditorFixture next(false);
    // The fixture's helpers go through its tool member, so it is replaced before the editor gets
    // the tool; otherwise next.control() would watch an unused one.
    next.tool = tool;
    next.editor->setObject(tool);
    const int handled = next.control().handledResultCount();
    QVERIFY(next.show());
    QVERIFY(next.idle());
    // Asks for more than before rather than a fixed number, as attaching the tool and showing the
    // dialog can each lead to a training.
    QVERIFY(next.control().handledResultCount() > handled);
    QCOMPARE(next.control().handledErrors().back(), 0);
    QVERIFY(tool->isTeached());
    QCOMPARE(text(tool->teachCalibPlateDescriptionPath()), copy);
    // The plate's document is found beside it.
    auto* print = next.w<QToolButton>("tbPrintPdf");
    QVERIFY(print->isEnabled());
    // The property holds the full path of the document, here in the folder of the copy.
    QCOMPARE(print->property("absolute_file_path").toString(), QFileInfo(copy).path() + "/res_30mm.pdf");
}

void tst_CalibrationEditor::markersOnAMachineImage()
{
    CalibrationEditorFixture f;
    QVERIFY(f.show());
    QVERIFY(f.idle());
    f.machineSwitch()->trigger();
    QVERIFY(f.idle());
    // The test takes the first marker found for P1 and the second for P2; the label and coordinate
    // checks below depend on that order.
    const QList<QObject*> markers = f.markers();
    QCOMPARE(markers.size(), 2);
    QObject* p1 = markers[0];
    QObject* p2 = markers[1];
    // The labels show numbers in the system's format, so the expected texts are made with the same
    // locale and hold where the decimal sign is a comma.
    const QLocale locale = QLocale::system();
    auto label = [&](const char* name) { return f.w<QLabel>(name)->text(); };

    // A new machine image: the markers at their defaults, the image and "use the codes" to the tool.
    f.tool->clearCallLog();
    const CalibrationImagePtr image = monoImage(1000, 800);
    QCOMPARE(f.trainingsOf([&] { f.grab(3, image); }), 1);
    // The defaults follow the image size: on 1000 x 800 the markers stand at 0.33 and 0.66 of the
    // width and at half the height.
    QCOMPARE(CalibrationEditorFixture::position(p1), QPointF(330, 400));
    QCOMPARE(CalibrationEditorFixture::position(p2), QPointF(660, 400));
    // The row is the marker's y and the column its x, so P1 shows row 400 and P2 column 660.
    QCOMPARE(label("labelP1_Row_Value"), locale.toString(400.0, 'f', 1));
    QCOMPARE(label("labelP2_Column_Value"), locale.toString(660.0, 'f', 1));
    QCOMPARE(f.setterCalls(), (QStringList{"setTeachInputImageCoordinatesMachine", "setTeachMachineImage"}));
    // With valid 0 the tool ignores positions and looks for the codes itself.
    QCOMPARE(f.tool->teachInputImageCoordinatesMachine().valid, 0);
    QCOMPARE(f.tool->teachMachineImage().get(), image.get());

    // A training with a plate and a camera image finds the codes: markers, result image and world values.
    f.preset([](Calibration& tool) {
        tool.setTeachCalibPlateDescriptionPath("plate_100mm.vcal");
        tool.setTeachCameraImage(monoImage(64, 48));
    });
    QCOMPARE(f.trainingsOf([&] { QMetaObject::invokeMethod(f.editor.get(), "doTrain"); }), 1);
    QCOMPARE(f.w<QStackedWidget>("stackedMachine1_2")->currentWidget()->objectName(), QString("pageMachineResult"));
    // Detected positions replace the defaults: 0.3 and 0.7 of the width instead of 0.33 and 0.66.
    QCOMPARE(CalibrationEditorFixture::position(p1), QPointF(300, 400));
    QCOMPARE(CalibrationEditorFixture::position(p2), QPointF(700, 400));
    QCOMPARE(p1->property("restrictionImageCoordinates").toRectF(), QRectF(0, 0, 1000, 800));
    // The detected 0.05 m are shown as 50 mm. Showing them must not switch off the automatic
    // choice, which is checked next.
    QCOMPARE(f.w<QDoubleSpinBox>("spinboxP2_X")->value(), 50.0);
    QVERIFY(f.w<QCheckBox>("cbWorldCoordsAuto")->isChecked());

    // Dragging P1 updates its labels only; releasing it sends both kinds of coordinates once.
    f.tool->clearCallLog();
    p1->setProperty("imageCoordinates", QPointF(123.4, 234.5));
    QCOMPARE(label("labelP1_Row_Value"), locale.toString(234.5, 'f', 1));
    QCOMPARE(label("labelP1_Column_Value"), locale.toString(123.4, 'f', 1));
    QCOMPARE(f.setterCalls(), QStringList());
    // The signal marks the end of the drag. Setting the position alone, as above, is a drag still
    // under way and sends nothing.
    QCOMPARE(f.trainingsOf([&] { QMetaObject::invokeMethod(p1, "stoppedDragging"); }), 1);
    QVERIFY(!f.w<QCheckBox>("cbWorldCoordsAuto")->isChecked());
    // A marker moved by hand ends the automatic mode, so the world values on display are now sent
    // as given ones, back in metres.
    QVERIFY((f.tool->teachInputWorldCoordinatesMachine() == InputWorldCoordinatesMachine{1, 0, 0, 0.05, 0}));
    // Positions go out as row before column: the point (123.4, 234.5) becomes 234.5, 123.4. P2
    // keeps its detected place, row 400 and column 700.
    QVERIFY((f.tool->teachInputImageCoordinatesMachine() == InputImageCoordinatesMachine{1, 234.5, 123.4, 400, 700}));

    // Markers stay on the result image: dragged or detected outside it, they are clamped.
    p2->setProperty("imageCoordinates", QPointF(5000, -20));
    // On the image of 1000 x 800, x 5000 is held at 1000 and y -20 at 0.
    QCOMPARE(CalibrationEditorFixture::position(p2), QPointF(1000, 0));
    auto small = result(0);
    small->setImageResultMachine(Vantix::DataProcessing::Core::Variant(monoImage(640, 480)));
    // Row 700 and column 900 lie outside the smaller image of 640 x 480, so P1 ends at (640, 480).
    // P2 at row 10 and column 20 fits and becomes the point (20, 10).
    small->setDetectedImageCoordsMachine({1, 700, 900, 10, 20});
    f.tool->setNextResult(small);
    QCOMPARE(f.trainingsOf([&] { QMetaObject::invokeMethod(f.editor.get(), "doTrain"); }), 1);
    QCOMPARE(p1->property("restrictionImageCoordinates").toRectF(), QRectF(0, 0, 640, 480));
    QCOMPARE(CalibrationEditorFixture::position(p1), QPointF(640, 480));
    QCOMPARE(CalibrationEditorFixture::position(p2), QPointF(20, 10));
}

void tst_CalibrationEditor::worldCoordinates()
{
    CalibrationEditorFixture f;
    QVERIFY(f.show());
    QVERIFY(f.idle());
    f.machineSwitch()->trigger();
    // The boxes accept input only with machine calibration on and the Aztec coordinates off, so
    // both are set before the values are tested.
    f.w<QCheckBox>("cbWorldCoordsAuto")->setChecked(false);
    QVERIFY(f.idle());
    auto* p1x = f.w<QDoubleSpinBox>("spinboxP1_X");
    auto* p2x = f.w<QDoubleSpinBox>("spinboxP2_X");
    auto* p2y = f.w<QDoubleSpinBox>("spinboxP2_Y");
    QVERIFY(p1x->isEnabled());
    QCOMPARE(p1x->buttonSymbols(), QAbstractSpinBox::NoButtons);
    QCOMPARE(p1x->toolTip(), f.w<QLabel>("labelP1")->toolTip());
    QCOMPARE(p1x->decimals(), 3);
    QVERIFY(p1x->minimum() <= -10000.0 && p1x->maximum() >= 10000.0); // machine positions of ten metres either way

    // Millimetres typed, metres sent, signed.
    p1x->setValue(-150);
    // setValue() does not emit editingFinished(), which a user causes by Enter or by leaving the
    // box, so the test emits it. -150 mm reach the tool as -0.15 m, with zeros from the other
    // three boxes.
    QCOMPARE(f.trainingsOf([&] { emit p1x->editingFinished(); }), 1);
    QVERIFY((f.tool->teachInputWorldCoordinatesMachine() == InputWorldCoordinatesMachine{1, -0.15, 0, 0, 0}));

    // A detected value too large for its box is shown clamped but never sent clamped.
    auto far = result(0);
    // 250 m are 250000 mm, more than the box can hold. P2's 0.1 m fits and shows as 100 mm.
    far->setDetectedWorldCoordsMachine({1, 250.0, 0.0, 0.1, 0.0});
    f.tool->setNextResult(far);
    QCOMPARE(f.trainingsOf([&] { QMetaObject::invokeMethod(f.editor.get(), "doTrain"); }), 1);
    QCOMPARE(p1x->value(), p1x->maximum());
    QCOMPARE(p2x->value(), 100.0);
    p2y->setValue(20);
    QCOMPARE(f.trainingsOf([&] { emit p2y->editingFinished(); }), 1);
    // Editing P2 sends all four values. P1's x still goes out as the detected 250.0 and not as the
    // box's maximum, while the typed 20 mm become 0.02.
    QVERIFY((f.tool->teachInputWorldCoordinatesMachine() == InputWorldCoordinatesMachine{1, 250.0, 0, 0.1, 0.02}));
    // Once the user changes it, the box's own value counts.
    p1x->setValue(12.5);
    emit p1x->editingFinished();
    QVERIFY(f.idle());
    // The detected 250 m no longer count: the typed 12.5 mm are sent as 0.0125 m.
    QCOMPARE(f.tool->teachInputWorldCoordinatesMachine().p1X, 0.0125);
}

void tst_CalibrationEditor::aztecCoordinatesAndAxes()
{
    CalibrationEditorFixture f;
    QVERIFY(f.show());
    QVERIFY(f.idle());
    auto* aztec = f.w<QCheckBox>("cbWorldCoordsAuto");
    auto* invert = f.w<QCheckBox>("cbInvertedAxes");
    auto* p1x = f.w<QDoubleSpinBox>("spinboxP1_X");
    QVERIFY(aztec->isChecked());

    // Machine calibration off: the boxes stay disabled whatever the Aztec choice.
    aztec->setChecked(false);
    QVERIFY(f.idle());
    // The boxes depend on two conditions, so switching Aztec off is not enough while machine
    // calibration is off. Once that is on, the choice made earlier takes effect.
    QVERIFY(!p1x->isEnabled());
    f.machineSwitch()->trigger();
    QVERIFY(f.idle());
    QVERIFY(p1x->isEnabled());

    // Gives the tool valid positions of both kinds, so that clearing them can be seen, and empties
    // the call log for the check of the setters.
    f.preset([](Calibration& tool) {
        tool.setTeachInputImageCoordinatesMachine({1, 1, 2, 3, 4});
        tool.setTeachInputWorldCoordinatesMachine({1, 1, 2, 3, 4});
    });
    QCOMPARE(f.trainingsOf([&] { aztec->setChecked(true); }), 1);
    QVERIFY(!p1x->isEnabled());
    QCOMPARE(f.setterCalls(),
             (QStringList{"setTeachInputImageCoordinatesMachine", "setTeachInputWorldCoordinatesMachine"}));
    // Turning Aztec on resets both structs to their defaults, so positions given by hand earlier
    // cannot enter the next training.
    QVERIFY(f.tool->teachInputImageCoordinatesMachine() == InputImageCoordinatesMachine());
    QVERIFY(f.tool->teachInputWorldCoordinatesMachine() == InputWorldCoordinatesMachine());

    QCOMPARE(f.trainingsOf([&] { invert->setChecked(true); }), 1);
    // The check box stands for one of two direction names, and clearing it sends "to_camera" and
    // not an empty text.
    QCOMPARE(text(f.tool->teachMachineCszDirection()), QString("from_camera"));
    QCOMPARE(f.trainingsOf([&] { invert->setChecked(false); }), 1);
    QCOMPARE(text(f.tool->teachMachineCszDirection()), QString("to_camera"));
}

void tst_CalibrationEditor::unreadableImageFile()
{
    QTemporaryDir dir;
    // The angle brackets would be taken for markup in the message box, so the name shows whether
    // the path is escaped.
    const QString broken = dir.filePath("broken <1>.png");
    writeFile(broken, "not an image");
    CalibrationEditorFixture f;
    QVERIFY(f.show());
    QVERIFY(f.idle());
    const CalibrationImagePtr before = monoImage(64, 48);
    // Gives the step a good image first, so that the test can tell an emptied input from one that
    // never held anything.
    f.grab(2, before);
    QVERIFY(f.idle());
    QCOMPARE(f.tool->teachCameraImage().get(), before.get());

    f.dialogs.answerFile(broken);
    f.selectImage(2)->trigger();
    QCOMPARE(f.dialogs.fileDialogs.size(), 1);
    QCOMPARE(f.dialogs.fileDialogs[0].filter, QString("Image Files (*.png *.jpg *.bmp)"));
    // The file is loaded in the background: the trigger returns while the load is still running,
    // with the editor disabled and a busy cursor set.
    QVERIFY(!f.editor->isEnabled());
    QVERIFY(QApplication::overrideCursor() != nullptr);
    // The failure is reported from the event loop later on, so the test has to wait for the
    // message box.
    QTRY_COMPARE(f.dialogs.messageBoxes.size(), 1);
    QVERIFY(f.idle());
    QCOMPARE(f.dialogs.messageBoxes[0].kind, QtUtils::MessageBoxKind::Warning);
    QCOMPARE(f.dialogs.messageBoxes[0].text,
             "Couldn't open image file: " + QDir::toNativeSeparators(broken).toHtmlEscaped());
    QVERIFY(f.editor->isEnabled());
    QVERIFY(QApplication::overrideCursor() == nullptr);
    // The camera input is emptied, and the tool gets the empty image.
    const CalibrationImagePtr after = f.tool->teachCameraImage();
    // Either form counts as empty: no image at all, or an image without content.
    QVERIFY(!after.isValid() || after->isEmpty(true));
    QCOMPARE(f.dialogs.messageBoxes.size(), 1);
}

void tst_CalibrationEditor::failedGrabClearsOnlyItsStep()
{
    CalibrationEditorFixture f;
    QVERIFY(f.show());
    QVERIFY(f.idle());
    const CalibrationImagePtr camera = monoImage(64, 48);
    f.grab(2, camera);
    // Switching machine calibration on comes before the grab on step 3, as that step's tool bar is
    // disabled until then and its action would do nothing.
    f.machineSwitch()->trigger();
    f.grab(3, monoImage(80, 60));
    QVERIFY(f.idle());
    QVERIFY(f.tool->teachMachineImage().isValid());

    // The tool has no input image: the machine input is emptied, the camera image stays.
    QCOMPARE(f.trainingsOf([&] { f.grab(3, CalibrationImagePtr()); }), 1);
    QVERIFY(!f.tool->teachMachineImage().isValid());
    // The same pointer as before shows that the camera image was neither cleared nor sent again as
    // a copy.
    QCOMPARE(f.tool->teachCameraImage().get(), camera.get());
    QCOMPARE(f.w<QStackedWidget>("stackedMachine1_2")->currentWidget()->objectName(), QString("pageMachine"));
}

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(tst_CalibrationEditor)
#include "tst_calibrationeditor.moc"
