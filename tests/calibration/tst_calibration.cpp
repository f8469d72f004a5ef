// The stand-in calibration tool: its training on a snapshot of the teach inputs, its results, the
// taught model, and the built-in plate files with their documents.

#include "calibrationimages.h"

#include <vantixlumettrove/calibration.h>
#include <vantixlumettrove/calibrationplate.h>

#include <vantixdataprocessingcore/utils/variant_impl.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <thread>

using namespace Plugin::VantixLumetTrove;
using ImagePtr = Calibration::ImagePtr;

// QTest columns and QFETCH carry these structs in a QVariant, which needs them declared as
// metatypes. The macro has to stand at global scope, before machineResult_data() uses the types.
Q_DECLARE_METATYPE(InputImageCoordinatesMachine)
Q_DECLARE_METATYPE(InputWorldCoordinatesMachine)

namespace {
// Runs the training of the tool's current inputs here, as a worker thread would.
std::shared_ptr<CalibrationTrainingResult> train(Calibration& tool)
{
    // trainData() takes the inputs as they are now, and the training function then works on that
    // object in the calling thread. The result is only returned, not passed to
    // handleTrainingResult(), so the tool's model is left alone.
    std::shared_ptr<TrainData> data = tool.trainData();
    auto result = std::dynamic_pointer_cast<CalibrationTrainingResult>(data->trainingFunction()(*data));
    // The cast gives null for another result type too. QVERIFY returns without a value and so
    // cannot be used in a function that returns one; qFatal ends the test program instead.
    if (!result)
        qFatal("the training gave no calibration result");
    return result;
}

QString plateDir()
{
    // The build has to define the macro as a string literal, as QStringLiteral takes nothing else.
    return QStringLiteral(VANTIX_TEST_PLATE_DIR);
}

// The bytes this process has read through read() and its kin so far (Linux's I/O accounting); -1
// where the system does not count them.
qint64 bytesReadByThisProcess()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    // A /proc file reports no size of its own, so it is read to its end. The key "rchar:" is six
    // characters long, hence mid(6): "rchar: 1234" gives 1234.
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}
} // namespace

// The slots share no members: each makes the tool or the files it needs, so they can run alone and
// in any order. QTest calls a slot once for each row of its _data() function.
class tst_Calibration : public QObject
{
    Q_OBJECT

private slots:
    void missingInputsFail_data();
    void missingInputsFail();
    void cameraResult();
    void machineResult_data();
    void machineResult();
    void trainingUsesTheSnapshot();
    void interruptedTrainingIsCancelled();
    void modelFollowsResultsAndRevert();
    void plateDescription_data();
    void plateDescription();
    void largePlateFileIsRefusedUnread();
    void builtInPlatesHaveValidDocuments();
};

// Each row spoils or leaves out one input and keeps the other usable, so the expected message can
// only come from that input.
void tst_Calibration::missingInputsFail_data()
{
    QTest::addColumn<QString>("plate");
    QTest::addColumn<bool>("image");
    QTest::addColumn<QString>("message");
    QTest::newRow("no plate") << "" << true << "No calibration plate selected.";
    QTest::newRow("unreadable plate path")
        << "/nonexistent/plate.vcal" << true << "The calibration plate file cannot be opened.";
    // The bare name in the next row, plate_100mm.vcal, gets past the plate check. This one carries
    // no size and ends like a file that cannot be opened.
    QTest::newRow("bare name without a size") << "plate.vcal" << true << "The calibration plate file cannot be opened.";
    QTest::newRow("no camera image") << "plate_100mm.vcal" << false << "No camera calibration image.";
}

void tst_Calibration::missingInputsFail()
{
    QFETCH(QString, plate);
    QFETCH(bool, image);
    QFETCH(QString, message);
    Calibration tool;
    tool.setTeachCalibPlateDescriptionPath(plate.toUtf8().constData());
    if (image)
        tool.setTeachCameraImage(monoImage(64, 48));
    // The failure comes back as a result with an error code and a text for the user; train() would
    // abort on a missing result.
    const auto result = train(tool);
    QCOMPARE(result->error(), int(BackgroundExecutorResult::FailedWithMessage));
    QCOMPARE(QString::fromUtf8(result->userMessage().c_str()), message);
}

void tst_Calibration::cameraResult()
{
    Calibration tool;
    const ImagePtr image = monoImage(640, 480);
    tool.setTeachCalibPlateDescriptionPath((plateDir() + "/plate_100mm.vcal").toUtf8().constData());
    tool.setTeachCameraImage(image);
    const auto result = train(tool);
    QCOMPARE(result->error(), 0);
    const auto& text = result->getTextResultCamera();
    QCOMPARE(text.state, 1);
    // The three lists are the columns of one table, so they must be equally long for each
    // criterion to have its value and quality.
    QCOMPARE(text.criteria.size(), text.values.size());
    QCOMPARE(text.criteria.size(), text.quality.size());
    QCOMPARE(QString(text.values[0].c_str()), QString("100 mm"));
    QCOMPARE(QString(text.values[2].c_str()), QString("0.2083 mm")); // 100 mm over 480 px
    // Comparing the pointers shows that the result carries the input image itself and not a copy
    // with the same pixels.
    QCOMPARE(result->getImageResultPlane().convertTo<ImagePtr>(true).get(), image.get());
    // Machine calibration off: a notice, no machine image, nothing detected.
    QCOMPARE(result->getTextResultMachine().state, 2);
    QVERIFY(!result->getImageResultMachine().isValid());
    QCOMPARE(result->getDetectedImageCoordsMachine().valid, 0);
}

void tst_Calibration::machineResult_data()
{
    QTest::addColumn<InputImageCoordinatesMachine>("imageIn");
    QTest::addColumn<InputWorldCoordinatesMachine>("worldIn");
    QTest::addColumn<InputImageCoordinatesMachine>("imageOut");
    QTest::addColumn<InputWorldCoordinatesMachine>("worldOut");
    // Left at its defaults, the struct gives no positions, and the training has to supply them.
    const InputImageCoordinatesMachine none;
    // The image struct holds the valid flag, then row and column of P1, then of P2. On the machine
    // image of 1000 x 800 the row is 400, half the height, and the columns are 300 and 700, at 0.3
    // and 0.7 of the width. World values are metres, x before y, so P2 lies 50 mm from P1.
    QTest::newRow("found at fixed fractions, world defaulted")
        << none << InputWorldCoordinatesMachine() << InputImageCoordinatesMachine{1, 400, 300, 400, 700}
        << InputWorldCoordinatesMachine{1, 0, 0, 0.05, 0};
    QTest::newRow("given positions echoed")
        << InputImageCoordinatesMachine{1, 10, 20, 30, 40} << InputWorldCoordinatesMachine{1, -1.5, 2, 0.25, -3}
        << InputImageCoordinatesMachine{1, 10, 20, 30, 40} << InputWorldCoordinatesMachine{1, -1.5, 2, 0.25, -3};
}

void tst_Calibration::machineResult()
{
    QFETCH(InputImageCoordinatesMachine, imageIn);
    QFETCH(InputWorldCoordinatesMachine, worldIn);
    QFETCH(InputImageCoordinatesMachine, imageOut);
    QFETCH(InputWorldCoordinatesMachine, worldOut);
    Calibration tool;
    tool.setTeachCalibPlateDescriptionPath("plate_30mm.vcal"); // a built-in plate by its name
    // The camera image has another size than the machine image, so positions taken from the wrong
    // one would show: 100 x 100 would give columns 30 and 70 instead of 300 and 700.
    tool.setTeachCameraImage(monoImage(100, 100));
    tool.setApplyMachineCalib(true);
    tool.setTeachMachineImage(monoImage(1000, 800));
    tool.setTeachInputImageCoordinatesMachine(imageIn);
    tool.setTeachInputWorldCoordinatesMachine(worldIn);
    const auto result = train(tool);
    QCOMPARE(result->error(), 0);
    QCOMPARE(result->getTextResultMachine().state, 1);
    QVERIFY(result->getImageResultMachine().isValid());
    QVERIFY(result->getDetectedImageCoordsMachine() == imageOut);
    QVERIFY(result->getDetectedWorldCoordsMachine() == worldOut);
}

void tst_Calibration::trainingUsesTheSnapshot()
{
    Calibration tool;
    tool.setTeachCalibPlateDescriptionPath("plate_100mm.vcal");
    tool.setTeachCameraImage(monoImage(64, 48));
    std::shared_ptr<TrainData> data = tool.trainData();
    // The tool's inputs are emptied between snapshot and training. A training that read the tool
    // itself would now fail with "No calibration plate selected."
    tool.setTeachCalibPlateDescriptionPath("");
    tool.setTeachCameraImage(ImagePtr());
    QCOMPARE(data->trainingFunction()(*data)->error(), 0);
    // One trainData() call followed by one run counts as one training; the editor tests build
    // their training counts on this figure.
    QCOMPARE(tool.trainingControl().trainDataCount(), 1);
}

// The closed gate holds the training in a worker thread until it is interrupted, so the outcome
// does not depend on how fast the training runs.
void tst_Calibration::interruptedTrainingIsCancelled()
{
    Calibration tool;
    tool.setTeachCalibPlateDescriptionPath("plate_100mm.vcal");
    tool.setTeachCameraImage(monoImage(64, 48));
    tool.trainingControl().setGated(true);
    std::shared_ptr<TrainData> data = tool.trainData();
    std::shared_ptr<BackgroundExecutorResult> result;
    Interruptor interruptor;
    std::atomic<bool> announced{false};
    std::thread worker([&] {
        // The interruptor belongs to the thread that asks for it, so the worker has to fetch it.
        // It is stored before the atomic flag is set, which makes it visible to the main thread
        // once that thread sees the flag.
        interruptor = Interruptor::fromCurrentThread();
        announced = true;
        result = data->trainingFunction()(*data);
    });
    QTRY_VERIFY(announced.load());
    // Waits until the training stands at the gate, so that the interrupt meets a running training
    // and not one about to start.
    QVERIFY(tool.trainingControl().waitForWaiting(1, std::chrono::seconds(5)));
    interruptor.interrupt();
    // The result is a plain shared pointer written by the worker; it may be read only after the
    // join.
    worker.join();
    QCOMPARE(result->error(), int(BackgroundExecutorResult::Cancelled));
}

void tst_Calibration::modelFollowsResultsAndRevert()
{
    Calibration tool;
    QVERIFY(!tool.isTeached());
    tool.handleTrainingResult(std::make_shared<BackgroundExecutorResult>(0)); // another type: ignored
    QVERIFY(!tool.isTeached());
    tool.handleTrainingResult(std::make_shared<CalibrationTrainingResult>(0));
    QVERIFY(tool.isTeached());
    tool.handleTrainingResult(std::make_shared<CalibrationTrainingResult>(BackgroundExecutorResult::Cancelled));
    QVERIFY(tool.isTeached()); // a cancelled training keeps the model
    // Commits the taught model, which gives the revert further down something to come back to
    // after the failed training has removed the current one.
    tool.apply();
    tool.handleTrainingResult(
        std::make_shared<CalibrationTrainingResult>(BackgroundExecutorResult::FailedWithMessage, "x"));
    QVERIFY(!tool.isTeached());
    tool.revertTransientSetting(); // the committed model comes back
    QVERIFY(tool.isTeached());
    // All four calls are counted, also the one whose result type was ignored.
    QCOMPARE(tool.trainingControl().handledResultCount(), 4);
}

// Rows with valid false expect size 0, the value a fresh CalibrationPlate must still show after a
// refused read.
void tst_Calibration::plateDescription_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<double>("size");
    QTest::newRow("valid") << QByteArray(
        "# c\nformat=vcal 1\nname=P\nsize_mm=50\nrows=5\ncolumns=5\ndot_distance_mm=8\n")
                           << true << 50.0;
    QTest::newRow("spaces and CRLF") << QByteArray(
        " format = vcal 1\r\nsize_mm= 50 \r\nrows=5\r\ncolumns=5\r\ndot_distance_mm=8\r\n")
                                     << true << 50.0;
    QTest::newRow("other format") << QByteArray("format=vcal 2\nsize_mm=50\nrows=5\ncolumns=5\ndot_distance_mm=8\n")
                                  << false << 0.0;
    // The last character of "5O" is the letter O, so a parser that stops at the first bad
    // character would accept it as 5.
    QTest::newRow("size not a number") << QByteArray(
        "format=vcal 1\nsize_mm=5O\nrows=5\ncolumns=5\ndot_distance_mm=8\n")
                                       << false << 0.0;
    QTest::newRow("line without =") << QByteArray("format=vcal 1\nsize_mm 50\n") << false << 0.0;
    QTest::newRow("empty") << QByteArray() << false << 0.0;
    // The explicit length keeps the leading zero byte; without it the array would end there and
    // repeat the empty row.
    QTest::newRow("binary") << QByteArray("\x00\xff\x01=\x02", 5) << false << 0.0;

    // A valid text of which the rows below change one thing each. They work on a copy, as
    // replace() changes the array it is called on.
    const QByteArray plate("format=vcal 1\nsize_mm=30\nrows=7\ncolumns=7\ndot_distance_mm=3.75\n");
    QTest::newRow("fractional lengths") << QByteArray(plate).replace("30", "30.5") << true << 30.5;
    QTest::newRow("byte-order mark") << "\xEF\xBB\xBF" + plate << true << 30.0;
    QTest::newRow("rows not whole") << QByteArray(plate).replace("rows=7", "rows=2.9") << false << 0.0;
    QTest::newRow("columns signed") << QByteArray(plate).replace("columns=7", "columns=+7") << false << 0.0;
    QTest::newRow("rows beyond any plate") << QByteArray(plate).replace("rows=7", "rows=999999") << false << 0.0;
    // 0x1e and 3e1 are both 30 in another notation, a size that is accepted as "30". These two
    // rows are therefore refused for the notation, not for the value.
    QTest::newRow("size in hexadecimal") << QByteArray(plate).replace("size_mm=30", "size_mm=0x1e") << false << 0.0;
    QTest::newRow("size with an exponent") << QByteArray(plate).replace("size_mm=30", "size_mm=3e1") << false << 0.0;
    QTest::newRow("size beyond any plate") << QByteArray(plate).replace("size_mm=30", "size_mm=100000") << false << 0.0;
    // A comment fills the file up to the largest size read, and one byte beyond.
    const QByteArray full = plate + '#' + QByteArray(64 * 1024 - plate.size() - 2, 'x') + '\n';
    // The text is exactly 65536 bytes: the plate, '#', the fillers (65536 less the plate's size
    // less 2) and a line break. The next row adds just one more line break, which means nothing as
    // text, so only the size can refuse it.
    QTest::newRow("as large as allowed") << full << true << 30.0;
    QTest::newRow("one byte too large") << full + '\n' << false << 0.0;
}

void tst_Calibration::plateDescription()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QFETCH(double, size);
    QTemporaryDir dir;
    QFile file(dir.filePath("p.vcal"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
    // Closing flushes the text to disk; until then read() could find the file empty or cut short.
    file.close();
    CalibrationPlate plate;
    GenICam::gcstring reason;
    QCOMPARE(CalibrationPlate::read(file.fileName().toUtf8().constData(), plate, reason), valid);
    QCOMPARE(plate.sizeMm, size);
    // The reason is empty exactly when the plate is valid, so a refusal has a text to show.
    QCOMPARE(reason.empty(), valid);
}

void tst_Calibration::largePlateFileIsRefusedUnread()
{
    // 400 MB without a line break, sparse on disk: refused by its size, not read.
    QTemporaryDir dir;
    QFile file(dir.filePath("huge.vcal"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Extending by resize() writes no data, so the large file costs next to no disk space or time.
    QVERIFY(file.resize(400LL * 1024 * 1024));
    file.close();
    // The count is taken once the file is made, so the difference further down covers little more
    // than the read() under test.
    const qint64 readBefore = bytesReadByThisProcess();
    if (readBefore < 0)
        QSKIP("this system does not count the bytes a process reads");
    CalibrationPlate plate;
    GenICam::gcstring reason;
    QVERIFY(!CalibrationPlate::read(file.fileName().toUtf8().constData(), plate, reason));
    QCOMPARE(QString(reason.c_str()), QString("The calibration plate file is too large."));
    // What was read is /proc's own few lines, not the 64 KiB a bounded read of the file would take.
    QVERIFY2(bytesReadByThisProcess() - readBefore < 4096,
             qPrintable(QString::number(bytesReadByThisProcess() - readBefore)));
}

void tst_Calibration::builtInPlatesHaveValidDocuments()
{
    const QStringList plates = QDir(plateDir()).entryList({"*.vcal"}, QDir::Files);
    // Without a lower bound an empty or missing folder would pass, as the loop would never run.
    QVERIFY(plates.size() >= 3);
    for (const QString& name : plates)
    {
        CalibrationPlate plate;
        GenICam::gcstring reason;
        QVERIFY2(CalibrationPlate::read((plateDir() + '/' + name).toUtf8().constData(), plate, reason),
                 qPrintable(name));

        // The document beside it: a PDF whose cross-reference table is where its trailer says.
        QFile pdf(plateDir() + '/' + QFileInfo(name).completeBaseName() + ".pdf");
        QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(pdf.fileName()));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF-1."));
        QVERIFY(bytes.trimmed().endsWith("%%EOF"));
        // The last startxref is the one that counts, as an updated PDF may hold earlier ones.
        const int at = bytes.lastIndexOf("startxref\n");
        QVERIFY(at > 0);
        // "startxref\n" is ten characters, so the text from at + 10 begins with the offset's
        // digits. If they are no number, toInt() gives 0, where the file has "%PDF" and not
        // "xref", and the comparison fails.
        const int offset = bytes.mid(at + 10).split('\n').value(0).toInt();
        QCOMPARE(bytes.mid(offset, 4), QByteArray("xref"));
    }
}

// No widget is used here, so a QCoreApplication is enough and the test runs without a display.
QTEST_GUILESS_MAIN(tst_Calibration)
#include "tst_calibration.moc"
