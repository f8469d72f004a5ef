/*
 * Checks how a Variant hands out a stored copy-on-write pointer: by sharing it when the type fits,
 * and by an invalid pointer or an exception when it does not. The failure rows ask an empty
 * variant and one holding a region for an image. The sharing test follows the reference counts
 * through a conversion and a write.
 */
#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/region.h>
#include <vantixdataprocessingcore/utils/variant_impl.h>

#include <gcbase/exceptions.h>

#include <QtTest>

using namespace Vantix::DataProcessing;
using ImagePtr = Utils::COWPtr<Core::IImage>;
using RegionPtr = Utils::COWPtr<Core::IRegion>;

class tst_Variant : public QObject
{
    Q_OBJECT

private slots:
    void failures_data();
    void failures();
    void sharesTheStoredImage();
};

void tst_Variant::failures_data()
{
    QTest::addColumn<int>("content"); // 0 nothing, 1 region
    QTest::addColumn<QString>("message");
    QTest::addColumn<unsigned>("line");
    QTest::newRow("no value") << 0 << "Variant is not valid." << 180u;
    QTest::newRow("other type") << 1 << "Could not cast variant data to requested type." << 189u;
}

void tst_Variant::failures()
{
    QFETCH(int, content);
    QFETCH(QString, message);
    QFETCH(unsigned, line);
    Core::Variant variant;
    if (content == 1)
        variant = Core::Variant(RegionPtr(new Core::Region(std::make_shared<Threading::RecursiveMutex>())));

    // With false, both kinds of failure give an invalid pointer; with true, the same request
    // throws and the message tells them apart.
    QVERIFY(!variant.convertTo<ImagePtr>(false).isValid());
    try
    {
        variant.convertTo<ImagePtr>(true);
        QFAIL("no exception");
    }
    catch (const GenICam::RuntimeException& e)
    {
        QCOMPARE(QString(e.what()), message);
        QCOMPARE(QString(e.getSourceFileName()), QString("variant_impl"));
        QCOMPARE(e.getSourceLine(), line);
    }
}

void tst_Variant::sharesTheStoredImage()
{
    ImagePtr stored(new Core::Image(Vantix::PixelType_Mono8, 4, 2, 0, Core::HeapBufferProvider::create(),
                                    std::make_shared<Threading::RecursiveMutex>()));
    static_cast<std::uint8_t*>(stored->getBuffer())[0] = 5;
    Core::Variant variant(stored);
    // Leaves the variant as the only owner, so the counts below start at 1.
    stored.reset();
    const Utils::COWPtrBase* inside = variant.getCOWPtr();
    QCOMPARE(inside->getRefCount(), 1u);

    ImagePtr image = variant.convertTo<ImagePtr>(true);
    QCOMPARE(image.getRefCount(), 2u);
    QCOMPARE(inside->getRefCount(), 2u);

    // A write detaches through a cast of the clone; the variant's image stays as it was.
    static_cast<std::uint8_t*>(image->getBuffer())[0] = 99;
    // The write made image clone its data, so the shared count of 2 became two separate counts of
    // 1.
    QCOMPARE(image.getRefCount(), 1u);
    QCOMPARE(inside->getRefCount(), 1u);
    // Being const, this pointer reads without cloning; constGet does the same for image, which is
    // not const.
    const ImagePtr again = variant.convertTo<ImagePtr>(true);
    QCOMPARE(static_cast<const std::uint8_t*>(again->getConstBuffer())[0], std::uint8_t(5));
    QCOMPARE(static_cast<const std::uint8_t*>(image.constGet()->getConstBuffer())[0], std::uint8_t(99));
}

QTEST_APPLESS_MAIN(tst_Variant)
#include "tst_variant.moc"
