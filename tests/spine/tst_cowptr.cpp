/*
 * Exercises the copy-on-write pointer COWPtr with images and regions. Copies of a pointer share
 * one wrapper and its reference count; non-const access through a shared pointer clones the object
 * first, while const access and get() leave the sharing alone. The tests follow this through
 * counts, object addresses and buffer contents, then cover empty pointers, assignment, deletion
 * and the type registry. A region that counts its destructions shows when objects are really
 * deleted.
 */
#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/region.h>
#include <vantixdataprocessingcore/utils/cowptr_impl.h>

#include <gcbase/exceptions.h>

#include <QtTest>

#include <cstring>

using namespace Vantix::DataProcessing;
using ImagePtr = Utils::COWPtr<Core::IImage>;
using RegionPtr = Utils::COWPtr<Core::IRegion>;

namespace {

// Counts its destructions, to check that the last release deletes exactly once.
class CountedRegion : public Core::Region
{
public:
    // The counter belongs to the test and must outlive each region that points to it, clones
    // included.
    CountedRegion(int* destroyed)
        : Core::Region(std::make_shared<Threading::RecursiveMutex>())
        , m_destroyed(destroyed)
    { }
    // A clone receives its own lock but keeps the original's counter, so the deletion of either
    // one is added to the same total.
    CountedRegion(const CountedRegion& other, const std::shared_ptr<Threading::RecursiveMutex>& lock)
        : Core::Region(other, lock)
        , m_destroyed(other.m_destroyed)
    { }
    ~CountedRegion() override { ++*m_destroyed; }

private:
    int* m_destroyed;
};

// Returns a raw pointer that the caller must hand to an ImagePtr. Filling the buffer with one
// value lets a test tell whose bytes it is reading.
Core::Image* newImage(std::uint8_t fill)
{
    auto* image = new Core::Image(Vantix::PixelType_Mono8, 5, 3, 1, Core::HeapBufferProvider::create(),
                                  std::make_shared<Threading::RecursiveMutex>());
    std::memset(image->getBuffer(), fill, image->getBufferSize());
    return image;
}

// Turns a thrown GenICam exception into its text. If nothing is thrown the result is empty, so a
// missing exception fails the comparison with the expected message. Other exception types pass
// through.
template <class F>
QString messageOf(F&& f)
{
    try
    {
        f();
    }
    catch (const GenICam::GenericException& e)
    {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

} // namespace

class tst_COWPtr : public QObject
{
    Q_OBJECT

private slots:
    void sharesAndCounts();
    void detachUnsharesBeforeWrite();
    void detachOfUniqueOrEmptyChangesNothing();
    void readingNeverCopies();
    void nullObjects();
    void assignment();
    void lastReleaseDeletesOnce();
    void registeredPointerType();
};

void tst_COWPtr::sharesAndCounts()
{
    ImagePtr a(newImage(7));
    QCOMPARE(a.getRefCount(), 1u);
    QVERIFY(a.isUnique());
    QVERIFY(a.isValid());
    QVERIFY(bool(a));
    ImagePtr b(a);
    QCOMPARE(a.getRefCount(), 2u);
    QCOMPARE(b.getRefCount(), 2u);
    QVERIFY(!a.isUnique());
    QCOMPARE(a.get(), b.get());
}

void tst_COWPtr::detachUnsharesBeforeWrite()
{
    ImagePtr a(newImage(7));
    ImagePtr b(a);
    // get() does not unshare, so this address stays valid as the reference for what a must still
    // hold after the write through b.
    const Core::IImage* before = a.get();

    // A write through the non-const access unshares.
    static_cast<std::uint8_t*>(b->getBuffer())[0] = 42;
    QVERIFY(b.get() != before);
    QCOMPARE(a.get(), before);
    QCOMPARE(a.getRefCount(), 1u);
    QCOMPARE(b.getRefCount(), 1u);
    // constGet() reads without triggering another copy; the 7 shows that the write to b did not
    // reach the object a holds.
    QCOMPARE(static_cast<const std::uint8_t*>(a.constGet()->getConstBuffer())[0], std::uint8_t(7));
    QCOMPARE(static_cast<const std::uint8_t*>(b.constGet()->getConstBuffer())[0], std::uint8_t(42));
    // Equal contents otherwise, and a lock of its own.
    QCOMPARE(b.constGet()->getBufferSize(), a.constGet()->getBufferSize());
    QCOMPARE(b.constGet()->getPaddingX(), std::size_t(1));
    QVERIFY(b.constGet()->getLock() != a.constGet()->getLock());
}

void tst_COWPtr::detachOfUniqueOrEmptyChangesNothing()
{
    // A sole owner has nothing to unshare, so detach() must keep the same object instead of
    // cloning it.
    ImagePtr a(newImage(1));
    const Core::IImage* before = a.get();
    a.detach();
    QCOMPARE(a.get(), before);
    QCOMPARE(a.getRefCount(), 1u);

    ImagePtr empty;
    empty.detach();
    QVERIFY(!empty.isValid());
    QCOMPARE(empty.getRefCount(), 0u);
    QVERIFY(!empty.isUnique());
    empty.reset();
    QVERIFY(!empty.getObjectWrapper());
}

void tst_COWPtr::readingNeverCopies()
{
    ImagePtr a(newImage(3));
    // The const matters: it selects the read access of -> and *. Through a non-const b, the first
    // access would clone the image and drop a's count to 1.
    const ImagePtr b(a);
    QCOMPARE(b->getWidth(), 5u);
    QCOMPARE((*b).getHeight(), 3u);
    QCOMPARE(b.get(), a.get());
    QCOMPARE(a.getRefCount(), 2u);
}

void tst_COWPtr::nullObjects()
{
    ImagePtr empty;
    const ImagePtr constEmpty;
    // Const and non-const access to an empty pointer must both throw instead of dereferencing
    // null.
    QCOMPARE(messageOf([&] { constEmpty->getWidth(); }), QString("Cannot access nullptr object."));
    QCOMPARE(messageOf([&] { empty->getBuffer(); }), QString("Cannot access nullptr object."));
    QCOMPARE(messageOf([] { ImagePtr p(static_cast<Core::Image*>(nullptr)); }), QString("No object passed."));

    ImagePtr a(newImage(9));
    const Core::IImage* before = a.get();
    // The refused reset must leave the pointer as it was, still holding its earlier object.
    QCOMPARE(messageOf([&] { a.reset(static_cast<Core::Image*>(nullptr)); }), QString("No object passed."));
    QCOMPARE(a.get(), before);
    a.reset(newImage(2));
    QVERIFY(a.get() != nullptr);
    QCOMPARE(a.getRefCount(), 1u);
}

void tst_COWPtr::assignment()
{
    ImagePtr a(newImage(1));
    ImagePtr b(a);
    // Between pointers that share a wrapper: nothing changes.
    a = b;
    QCOMPARE(a.getRefCount(), 2u);
    // Moving between pointers that already share a wrapper changes nothing either: the count stays
    // 2 and the source stays valid, unlike the move from d below.
    b = std::move(a);
    QCOMPARE(b.getRefCount(), 2u);
    QVERIFY(a.isValid());
    // Self-assignment is safe.
    ImagePtr& self = a;
    a = self;
    QCOMPARE(a.getRefCount(), 2u);

    ImagePtr c(newImage(2));
    a = c; // raises c's count, drops one of the old
    QCOMPARE(c.getRefCount(), 2u);
    QCOMPARE(b.getRefCount(), 1u);

    // After a = c, b is the last owner of the first image, so the move below also releases that
    // image.
    ImagePtr d(newImage(3));
    const Core::IImage* taken = d.get();
    b = std::move(d); // takes d's wrapper, d becomes empty, count unchanged
    QCOMPARE(b.get(), taken);
    QCOMPARE(b.getRefCount(), 1u);
    QVERIFY(!d.isValid());
    QCOMPARE(d.getRefCount(), 0u);
}

void tst_COWPtr::lastReleaseDeletesOnce()
{
    // Declared outside the block so that it still exists when the pointers go out of scope and the
    // destructor writes to it.
    int destroyed = 0;
    {
        RegionPtr a(new CountedRegion(&destroyed));
        RegionPtr b(a);
        RegionPtr c;
        c = b;
        a.reset();
        b.reset();
        // c still holds the region after a and b let go, so nothing may be deleted before the
        // block ends.
        QCOMPARE(destroyed, 0);
    }
    QCOMPARE(destroyed, 1);

    destroyed = 0;
    {
        RegionPtr a(new CountedRegion(&destroyed));
        RegionPtr b(a);
        b->setEntries({Core::RegionEntry(0, 3, 1)}); // the clone is a CountedRegion too
        QCOMPARE(a.constGet()->getEntries().size(), std::size_t(0));
        QCOMPARE(b.constGet()->getEntries().size(), std::size_t(1));
    }
    // The write through b made a clone, so two regions existed and each was deleted once.
    QCOMPARE(destroyed, 2);
}

void tst_COWPtr::registeredPointerType()
{
    ImagePtr a(newImage(1));
    // The type reported here is that of the pointer itself, not of the image it holds, and the raw
    // pointer is accordingly the address of a.
    QCOMPARE(a.getTypeInfo(true).getName(),
             GenICam::gcstring("Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>"));
    QCOMPARE(a.getRawPointer(), static_cast<void*>(&a));
    // The wrapper casts its object through the registry.
    QCOMPARE(a.getObjectWrapper()->cast(Utils::typeOf<Core::IImage>()),
             static_cast<void*>(const_cast<Core::IImage*>(a.get())));
    // Asking for a type the object does not have gives null instead of a wrongly typed pointer.
    QVERIFY(!a.getObjectWrapper()->cast(Utils::typeOf<Core::IRegion>()));
}

// No application object is created, as these tests use neither widgets nor an event loop.
QTEST_APPLESS_MAIN(tst_COWPtr)
#include "tst_cowptr.moc"
