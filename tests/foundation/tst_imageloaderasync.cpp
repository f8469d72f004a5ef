#include <imageloaderasync.h>

#include <vantixlumettroveeditor_base/backgroundexecutor.h>

#include <QFile>
#include <QImage>
#include <QThread>
#include <QtTest>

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
    QImage colour(7, 3, QImage::Format_RGB32);
    colour.fill(QColor(10, 200, 30));
    QVERIFY(colour.save(m_dir.filePath("colour.png")));
    QImage grey(5, 4, QImage::Format_Grayscale8);
    grey.fill(77);
    QVERIFY(grey.save(m_dir.filePath(QString::fromUtf8("grau-ä-画像.png"))));
    QFile broken(m_dir.filePath("broken.png"));
    QVERIFY(broken.open(QIODevice::WriteOnly));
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

ImagePtr tst_ImageLoaderAsync::load(const QString& path, Qt::HANDLE* deliveredOn)
{
    auto* loader = new ImageLoaderAsync;
    QList<ImagePtr> images;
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
    return images.size() == 1 && guard.isNull() ? images.first() : ImagePtr();
}

void tst_ImageLoaderAsync::readsAGoodFile_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<uint>("pixelType");
    QTest::addColumn<QSize>("size");
    QTest::newRow("colour") << "colour.png" << uint(Vantix::PixelType_RGB8) << QSize(7, 3);
    QTest::newRow("non-ASCII name") << QString::fromUtf8("grau-ä-画像.png") << uint(Vantix::PixelType_Mono8) << QSize(5, 4);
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
    QImage large(3000, 2000, QImage::Format_RGB32);
    for (int y = 0; y < large.height(); ++y)
        for (int x = 0; x < large.width(); x += 7)
            large.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
    const QString path = m_dir.filePath("large.png");
    QVERIFY(large.save(path));
    auto* loader = new ImageLoaderAsync;
    int delivered = 0;
    connect(loader, &ImageLoaderAsync::handleResults, this, [&](ImagePtr) { ++delivered; });
    emit loader->operate(path);
    delete loader; // waits for the read; its result is not delivered
    QTest::qWait(50);
    QCOMPARE(delivered, 0);
}

QTEST_MAIN(tst_ImageLoaderAsync)
#include "tst_imageloaderasync.moc"
