/*
 * Drives an asynchronous image loader through its signals: emitting operate with a path must bring
 * one handleResults with an image, even when the file can't be read. initTestCase first writes the
 * sample files into a temporary folder that the later cases share. The cases for good and
 * unreadable files go through load(), which runs the event loop until the result is in and the
 * loader is gone. The deletion case handles its loader directly and holds the read at a gate, so
 * that the destructor meets a read in progress.
 */
#include <vantixlumettroveeditor_base/imageloaderasync.h>

#include <vantixlumettroveeditor_base/backgroundexecutor.h>

#include <vantixlumettrove/imageprocessing.h>

#include <QFile>
#include <QImage>
#include <QThread>
#include <QtTest>

#include <chrono>
#include <thread>

#include "testtemporarydir.h"

using Plugin::VantixLumetTroveCompanion::ImageLoaderAsync;
using ImagePtr = Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>;

class tst_ImageLoaderAsync : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void metaTypesAreRegisteredAtLoad_data();
    void metaTypesAreRegisteredAtLoad();
    void readsAGoodFile_data();
    void readsAGoodFile();
    void unreadableFilesGiveTheErrorImage_data();
    void unreadableFilesGiveTheErrorImage();
    void deletedDuringTheRead();

private:
    ImagePtr load(const QString& path, Qt::HANDLE* deliveredOn = nullptr);
    TestTemporaryDir m_dir;
};

void tst_ImageLoaderAsync::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // Width and height differ in both sample images, so swapped dimensions would fail the size
    // check in readsAGoodFile.
    QImage colour(7, 3, QImage::Format_RGB32);
    colour.fill(QColor(10, 200, 30));
    QVERIFY(colour.save(m_dir.filePath("colour.png")));
    QImage grey(5, 4, QImage::Format_Grayscale8);
    grey.fill(77);
    QVERIFY(grey.save(m_dir.filePath(QString::fromUtf8("grau-ä-画像.png"))));
    QFile broken(m_dir.filePath("broken.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    // The eight signature bytes of a PNG file, then plain text: the start looks right, but there
    // is no image to decode.
    broken.write("\x89PNG\r\n\x1a\nnot really");
}

void tst_ImageLoaderAsync::metaTypesAreRegisteredAtLoad_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("image") << QByteArray("Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>");
    QTest::newRow("interruptor") << QByteArray("Plugin::VantixLumetTrove::Interruptor");
    QTest::newRow("result") << QByteArray("Vantix::DataProcessing::Utils::SharedPtr<BackgroundExecutorResult>");
}

void tst_ImageLoaderAsync::metaTypesAreRegisteredAtLoad()
{
    // Before any loader or executor exists: the plug-in's own load-time registration.
    QFETCH(QByteArray, name);
    QVERIFY(QMetaType::type(name.constData()) != QMetaType::UnknownType);
}

// Gives a null pointer when a wait of 5 seconds runs out or more than one result arrives, so
// callers check the pointer first.
ImagePtr tst_ImageLoaderAsync::load(const QString& path, Qt::HANDLE* deliveredOn)
{
    auto* loader = new ImageLoaderAsync;
    QList<ImagePtr> images;
    // With this as the context object, a result emitted on another thread is queued to the test's
    // thread.
    connect(loader, &ImageLoaderAsync::handleResults, this, [&](ImagePtr image) {
        images << image;
        if (deliveredOn)
            *deliveredOn = QThread::currentThreadId();
    });
    QPointer<ImageLoaderAsync> guard = loader;
    connect(loader, &ImageLoaderAsync::handleResults, loader, &QObject::deleteLater);
    emit loader->operate(path);
    if (!QTest::qWaitFor([&]() { return !images.isEmpty(); }, 5000))
        return ImagePtr();
    if (!QTest::qWaitFor([&]() { return guard.isNull(); }, 5000))
        return ImagePtr();
    // Counted again after the loader is gone, so that a second result delivered in the meantime
    // also fails.
    return images.size() == 1 && guard.isNull() ? images.first() : ImagePtr();
}

void tst_ImageLoaderAsync::readsAGoodFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<uint>("pixelType");
    QTest::addColumn<QSize>("size");
    QTest::newRow("colour") << "colour.png" << uint(Vantix::PixelType_RGB8) << QSize(7, 3);
    QTest::newRow("non-ASCII name") << QString::fromUtf8("grau-ä-画像.png") << uint(Vantix::PixelType_Mono8)
                                    << QSize(5, 4);
}

void tst_ImageLoaderAsync::readsAGoodFile()
{
    QFETCH(QString, file);
    QFETCH(uint, pixelType);
    QFETCH(QSize, size);
    Qt::HANDLE thread = nullptr;
    const ImagePtr image = load(m_dir.filePath(file), &thread);
    QVERIFY(image);
    QCOMPARE(thread, QThread::currentThreadId());
    QVERIFY(!image->isEmpty(true));
    QCOMPARE(uint(image->getPixelType()), pixelType);
    QCOMPARE(QSize(int(image->getWidth()), int(image->getHeight())), size);
    const auto* pixels = static_cast<const std::uint8_t*>(image.get()->getConstBuffer());
    // The images have one colour throughout, so the first pixel is enough. Its three channels
    // differ: in reversed order they would read 30, 200, 10 and fail.
    if (pixelType == Vantix::PixelType_RGB8)
        QCOMPARE(QList<int>({pixels[0], pixels[1], pixels[2]}), QList<int>({10, 200, 30}));
    else
        QCOMPARE(int(pixels[0]), 77);
}

void tst_ImageLoaderAsync::unreadableFilesGiveTheErrorImage_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("missing") << "does-not-exist.png";
    QTest::newRow("broken content") << "broken.png";
    QTest::newRow("a folder") << ".";
}

void tst_ImageLoaderAsync::unreadableFilesGiveTheErrorImage()
{
    QFETCH(QString, file);
    const ImagePtr image = load(m_dir.filePath(file));
    QVERIFY(image);
    QVERIFY(image->isEmpty(true));
    QVERIFY(image->hasError());
    QCOMPARE(QString(image->getError().getMessage().c_str()), QString("invalid file"));
}

void tst_ImageLoaderAsync::deletedDuringTheRead()
{
    using ReadGate = Plugin::VantixLumetTrove::ImageProcessing::ReadGate;
    ReadGate::hold();
    // The counter may already include earlier reads, so only its growth counts: from 2 here it
    // must reach 3 by the end of the delete.
    const int finished = ReadGate::finishedCount();
    auto* loader = new ImageLoaderAsync;
    int delivered = 0;
    connect(loader, &ImageLoaderAsync::handleResults, this, [&](ImagePtr) { ++delivered; });
    emit loader->operate(m_dir.filePath("colour.png"));
    // Without this wait the loader could be deleted before its read has begun.
    QTRY_COMPARE(ReadGate::waitingCount(), 1);

    // The read is let go only while the loader is being deleted, which waits for it.
    std::thread releaser([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ReadGate::release();
    });
    delete loader;
    // Taken before the join: a destructor that didn't wait would get here with the gate still held
    // and the count unchanged.
    const int finishedAtDelete = ReadGate::finishedCount();
    releaser.join();
    QCOMPARE(finishedAtDelete, finished + 1);
    // A result already queued for this object would be delivered here and counted.
    QCoreApplication::processEvents();
    QCOMPARE(delivered, 0);
}

QTEST_MAIN(tst_ImageLoaderAsync)
#include "tst_imageloaderasync.moc"
