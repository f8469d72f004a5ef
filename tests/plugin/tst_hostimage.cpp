/*
 * Saves small pictures in several pixel formats to a temporary folder and checks what
 * HostImage::read makes of them. Each data row gives a format, a suffix and a width; the test
 * decodes the saved file a second time with QImageReader and compares type, size, padding and
 * pixels. The expectation comes from the decoded file, not from the format saved, so losses in
 * conversion or encoding do not matter. A damaged file must give a null image and an error text.
 */
#include "hostimage.h"

#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

class tst_HostImage : public QObject
{
    Q_OBJECT

private slots:
    void readsAsGreyRgbOrRgba_data();
    void readsAsGreyRgbOrRgba();
    void unreadableFileIsAnError();
};

void tst_HostImage::readsAsGreyRgbOrRgba_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("width");

    // Odd widths, so that decoded lines carry padding that the read image must not.
    QTest::newRow("grey png") << int(QImage::Format_Grayscale8) << "png" << 37;
#if QT_VERSION >= QT_VERSION_CHECK(5, 13, 0)
    QTest::newRow("grey 16-bit png") << int(QImage::Format_Grayscale16) << "png" << 37;
#endif
    QTest::newRow("rgb png") << int(QImage::Format_RGB32) << "png" << 37;
    // Four RGB pixels take 12 bytes, a multiple of four, so this decoded line has no padding; 37
    // pixels take 111 bytes in a line of 112.
    QTest::newRow("rgb png, width 4") << int(QImage::Format_RGB32) << "png" << 4;
    QTest::newRow("argb png") << int(QImage::Format_ARGB32) << "png" << 33;
    QTest::newRow("rgb bmp") << int(QImage::Format_RGB888) << "bmp" << 35;
    QTest::newRow("palette png") << int(QImage::Format_Indexed8) << "png" << 37;
    QTest::newRow("one-bit png") << int(QImage::Format_Mono) << "png" << 37;
}

void tst_HostImage::readsAsGreyRgbOrRgba()
{
    QFETCH(int, format);
    QFETCH(QString, suffix);
    QFETCH(int, width);

    QImage source(width, 23, QImage::Format_ARGB32);
    // Alpha runs from 128 to at most 164, so no pixel is opaque. Blue may pass 255 and wraps: (36
    // + 22) * 5 = 290 is stored as 34.
    for (int y = 0; y < source.height(); ++y)
        for (int x = 0; x < width; ++x)
            source.setPixel(x, y, qRgba(x * 7, y * 11, (x + y) * 5, 128 + x));
    bool greySource = format == QImage::Format_Grayscale8 || format == QImage::Format_Mono;
#if QT_VERSION >= QT_VERSION_CHECK(5, 13, 0)
    greySource = greySource || format == QImage::Format_Grayscale16;
#endif
    if (greySource)
        source = source.convertToFormat(QImage::Format_Grayscale8);
    source = source.convertToFormat(QImage::Format(format));
    QTemporaryDir dir;
    const QString path = dir.filePath("image." + suffix);
    QVERIFY(source.save(path));

    // What the file gives, converted as a whole.
    const QImage decoded = QImageReader(path).read();
    // Grey wins only without alpha; a grey picture with an alpha channel is expected as RGBA.
    const bool grey = decoded.isGrayscale() && !decoded.hasAlphaChannel();
    const bool alpha = !grey && decoded.hasAlphaChannel();
    const QImage expected = decoded.convertToFormat(grey ? QImage::Format_Grayscale8
                                                         : (alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888));

    QString error;
    const HostImage::ImagePtr image = HostImage::read(path, &error);
    QVERIFY2(image, qPrintable(error));
    QCOMPARE(int(image->getPixelType()),
             int(grey ? Vantix::PixelType_Mono8 : (alpha ? Vantix::PixelType_RGBa8 : Vantix::PixelType_RGB8)));
    QCOMPARE(int(image->getWidth()), width);
    QCOMPARE(int(image->getHeight()), 23);
    QCOMPARE(image->getPaddingX(), std::size_t(0));
    const std::size_t lineBytes = std::size_t(width) * (grey ? 1 : (alpha ? 4 : 3));
    const auto* pixels = static_cast<const uchar*>(image->getConstBuffer());
    // Each side steps by its own line length, and only the pixel bytes are compared, as QImage
    // aligns its lines to four bytes.
    for (int y = 0; y < 23; ++y)
        QVERIFY2(std::memcmp(pixels + y * image->getStride(), expected.constScanLine(y), lineBytes) == 0,
                 qPrintable(QString("line %1").arg(y)));
}

void tst_HostImage::unreadableFileIsAnError()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("broken.png");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The start matches a PNG signature but the rest does not, so decoding has to fail.
    file.write("\x89PNG not really");
    file.close();
    QString error;
    QVERIFY(!HostImage::read(path, &error));
    QVERIFY(!error.isEmpty());
}

QTEST_MAIN(tst_HostImage)
#include "tst_hostimage.moc"
