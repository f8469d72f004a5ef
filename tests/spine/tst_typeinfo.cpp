/*
 * Tests the runtime type registry: identifiers derived from C++ types, registration under a public
 * name, lookups, conversions and casts that start from an IObject pointer. initTestCase registers
 * a small family of classes, with Dog placing its IObject part behind another base so that a cast
 * with a wrong offset is caught. The remaining tests read that shared registry, which also holds
 * the library's own types. Qt runs the slots in the order of their declaration, and one test adds
 * a type that an earlier one expects to be absent.
 */
#include "logcapture.h"

#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/region.h>
#include <vantixdataprocessingcore/utils/cowptr_impl.h>
#include <vantixdataprocessingcore/utils/typeinfo_impl.h>
#include <vantixlumettrove/barcodebasic.h>
#include <vantixlumettrove/regionselection.h>

#include <gcbase/exceptions.h>

#include <QtTest>

#include <memory>
#include <string>

using namespace Vantix::DataProcessing;
using Utils::TypeInfo;

namespace TestTypes {

class Animal : public Utils::IObject
{
    VANTIX_OBJECT_PROTOCOL(Animal)
};

// IObject lies behind another base, so casts must add an offset.
struct Payload
{
    // The virtual destructor and the data member make Payload take up room of its own in a Dog,
    // ahead of Animal.
    virtual ~Payload() = default;
    double value = 1.0;
};

class Dog
    : public Payload
    , public Animal
{
    VANTIX_OBJECT_PROTOCOL(Dog)

public:
    // The counter is optional and not owned. When given, it must outlive the Dog, whose destructor
    // adds one to it.
    explicit Dog(int* destroyed = nullptr)
        : m_destroyed(destroyed)
    { }
    ~Dog() override
    {
        if (m_destroyed)
            ++*m_destroyed;
    }

private:
    int* m_destroyed;
};

// Shares only IObject with Dog, so casts between the two have to fail.
class Stone : public Utils::IObject
{
    VANTIX_OBJECT_PROTOCOL(Stone)
};

// Its base is never registered.
class Unregistered : public Utils::IObject
{
    VANTIX_OBJECT_PROTOCOL(Unregistered)
};
// Used to register a type whose named base has no entry yet.
class Orphan : public Unregistered
{
    VANTIX_OBJECT_PROTOCOL(Orphan)
};

} // namespace TestTypes

using namespace TestTypes;

class tst_TypeInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void identifier_data();
    void identifier();
    void identifierSizeChecks();
    void entryLookupIsCached();
    void objectProtocol();
    // Has to run before failedRegistrationIsLoggedAndLoadingGoesOn, which registers Unregistered;
    // that entry outlives its registrar and would make the checks here fail.
    void unregisteredType();
    void rawCast_data();
    void rawCast();
    void sharedCast();
    void failedRegistrationIsLoggedAndLoadingGoesOn();
    void typesByName_data();
    void typesByName();

private:
    std::unique_ptr<LogCapture> m_log;
};

// Held by pointer so that registration happens in initTestCase, in a chosen order, and not during
// static initialisation.
static std::unique_ptr<Utils::TypeRegistrar<Animal, Utils::IObject>> s_animal;
static std::unique_ptr<Utils::TypeRegistrar<Dog, Animal, Utils::IObject>> s_dog;
static std::unique_ptr<Utils::TypeRegistrar<Stone, Utils::IObject>> s_stone;

void tst_TypeInfo::initTestCase()
{
    // Animal goes first: registering Dog needs the entry of its base, and a missing base makes the
    // registration fail.
    s_animal.reset(new Utils::TypeRegistrar<Animal, Utils::IObject>("Test::Animal"));
    s_dog.reset(new Utils::TypeRegistrar<Dog, Animal, Utils::IObject>("Test::Dog"));
    s_stone.reset(new Utils::TypeRegistrar<Stone, Utils::IObject>("Test::Stone"));
}

// Asks twice: with a null buffer the call only reports the size needed, with a buffer of that size
// it writes the text. The size includes the terminating zero, which the last resize cuts off. For
// TestTypes::Dog the size is 15 and the returned string has 14 characters.
template <class T>
static std::string identifierOf()
{
    int size = 0;
    TypeInfo::getTypeIdentifier<T>(nullptr, &size);
    std::string buffer(static_cast<std::size_t>(size), '\0');
    TypeInfo::getTypeIdentifier<T>(&buffer[0], &size);
    buffer.resize(static_cast<std::size_t>(size) - 1);
    return buffer;
}

void tst_TypeInfo::identifier_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<QString>("expected");
    // Takes plain strings so that the table holds text only, and the test body need not know the
    // C++ type.
    auto row = [](const char* name, const std::string& actual, const char* expected) {
        QTest::newRow(name) << QString::fromStdString(actual) << QString::fromLatin1(expected);
    };
    row("plain class", identifierOf<Dog>(), "TestTypes::Dog");
    row("core image", identifierOf<Core::IImage>(), "Vantix::DataProcessing::Core::IImage");
    // The template argument is written with its full namespace too, without blanks or a class
    // keyword, so that the text is the same wherever it is produced.
    row("image pointer", identifierOf<Utils::COWPtr<Core::IImage>>(),
        "Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>");
    row("tool", identifierOf<Plugin::VantixLumetTrove::RegionSelection>(), "Plugin::VantixLumetTrove::RegionSelection");
}

void tst_TypeInfo::identifier()
{
    QFETCH(QString, actual);
    QFETCH(QString, expected);
    QCOMPARE(actual, expected);
}

void tst_TypeInfo::identifierSizeChecks()
{
    // 14 characters plus the terminating zero give 15.
    const int expectedSize = int(std::strlen("TestTypes::Dog")) + 1;

    int size = 0;
    TypeInfo::getTypeIdentifier<Dog>(nullptr, &size);
    QCOMPARE(size, expectedSize);

    // One short: refused, nothing written.
    std::string buffer(64, 'x');
    // 14 would hold the characters but not the terminating zero.
    size = expectedSize - 1;
    try
    {
        TypeInfo::getTypeIdentifier<Dog>(&buffer[0], &size);
        QFAIL("no exception");
    }
    catch (const GenICam::InvalidArgumentException& e)
    {
        QCOMPARE(QString(e.what()), QString("Size is too small."));
        QCOMPARE(QString(e.getSourceFileName()), QString("typeinfo_impl"));
        QCOMPARE(e.getSourceLine(), 942u);
    }
    QCOMPARE(buffer, std::string(64, 'x'));

    // Larger: accepted, size reset to length plus one.
    size = 64;
    TypeInfo::getTypeIdentifier<Dog>(&buffer[0], &size);
    // The size is both input and output: 64 goes in as the capacity, 15 comes back as the length
    // used.
    QCOMPARE(size, expectedSize);
    // Goes through c_str because the buffer is still 64 long, and behind the terminating zero it
    // is not part of the identifier.
    QCOMPARE(QString(buffer.c_str()), QString("TestTypes::Dog"));

    // Null size: refused, with or without a buffer.
    for (char* b : {static_cast<char*>(nullptr), &buffer[0]})
    {
        try
        {
            TypeInfo::getTypeIdentifier<Dog>(b, nullptr);
            QFAIL("no exception");
        }
        catch (const GenICam::InvalidArgumentException& e)
        {
            QCOMPARE(QString(e.what()), QString("Passed size is null."));
            QCOMPARE(e.getSourceLine(), 915u);
        }
    }
}

void tst_TypeInfo::entryLookupIsCached()
{
    // Entries are found by the C++ identifier, TestTypes::Dog, and not by the registered name,
    // Test::Dog. Repeated lookups must give the same pointer, so entries can be compared by
    // address.
    TypeInfo::IRegisteredType* entry = TypeInfo::getRegisteredType<Dog>();
    QVERIFY(entry);
    QCOMPARE(TypeInfo::getRegisteredType<Dog>(), entry);
    // The registry hands out the same entry for the same identifier.
    QCOMPARE(TypeInfo::getTypeRegistration()->lookup("TestTypes::Dog"), entry);
    QVERIFY(TypeInfo::getRegisteredType<Stone>() != entry);
}

void tst_TypeInfo::objectProtocol()
{
    Dog dog;
    Utils::IObject* asObject = &dog;
    QCOMPARE(dog.getTypeInfo(true).getName(), GenICam::gcstring("Test::Dog"));
    QCOMPARE(asObject->getTypeInfo(true), dog.getTypeInfo(true));
    // The call is virtual, so it reaches Dog's version and yields the start of the whole object
    // even through the base pointer.
    QCOMPARE(asObject->getRawPointer(), static_cast<void*>(&dog));
    QVERIFY(static_cast<void*>(asObject) != static_cast<void*>(&dog)); // the offset is real
    // Conversion goes up the chain of registered bases, here to Animal and on to IObject, but not
    // sideways to Stone.
    QVERIFY(dog.getTypeInfo(false).canConvert(TypeInfo::getByName("Test::Animal", true)));
    QVERIFY(dog.getTypeInfo(false).canConvert(TypeInfo::getByName("Vantix::DataProcessing::Utils::IObject", true)));
    QVERIFY(!dog.getTypeInfo(false).canConvert(TypeInfo::getByName("Test::Stone", true)));
}

void tst_TypeInfo::unregisteredType()
{
    Unregistered object;
    // With false, a missing registration is reported by an invalid TypeInfo; with true, the same
    // request throws.
    QVERIFY(!object.getTypeInfo(false).isValid());
    try
    {
        object.getTypeInfo(true);
        QFAIL("no exception");
    }
    catch (const GenICam::RuntimeException& e)
    {
        QCOMPARE(QString(e.what()), QString("The requested type is not registered."));
        QCOMPARE(e.getSourceLine(), 729u);
    }
    // The object really is an Unregistered, but the cast relies on the registry and not on C++
    // RTTI, so without an entry it yields null.
    QVERIFY(!Utils::type_cast<Unregistered>(static_cast<Utils::IObject*>(&object)));
}

void tst_TypeInfo::rawCast_data()
{
    QTest::addColumn<int>("source"); // 0 null, 1 dog, 2 stone
    QTest::addColumn<bool>("toAnimal");
    QTest::addColumn<bool>("toDog");
    QTest::addColumn<bool>("toStone");
    QTest::newRow("null") << 0 << false << false << false;
    QTest::newRow("dog") << 1 << true << true << false;
    QTest::newRow("unrelated") << 2 << false << false << true;
}

void tst_TypeInfo::rawCast()
{
    QFETCH(int, source);
    QFETCH(bool, toAnimal);
    QFETCH(bool, toDog);
    QFETCH(bool, toStone);
    Dog dog;
    Stone stone;
    // The explicit cast gives the branches a common type; converting &dog to IObject also applies
    // the offset that type_cast has to undo.
    Utils::IObject* object = source == 0 ? nullptr : source == 1 ? static_cast<Utils::IObject*>(&dog) : &stone;

    Animal* animal = Utils::type_cast<Animal>(object);
    Dog* asDog = Utils::type_cast<Dog>(object);
    QCOMPARE(animal != nullptr, toAnimal);
    QCOMPARE(asDog != nullptr, toDog);
    QCOMPARE(Utils::type_cast<Stone>(object) != nullptr, toStone);
    // Addresses are compared only for the dog. A non-null result alone would not reveal a pointer
    // that is off by the size of Payload.
    if (toDog)
    {
        QCOMPARE(asDog, &dog);
        QCOMPARE(animal, static_cast<Animal*>(&dog));
    }
}

void tst_TypeInfo::sharedCast()
{
    // An empty shared pointer casts to an empty one and does not throw.
    QVERIFY(!Utils::type_cast<Dog>(std::shared_ptr<Utils::IObject>()));

    int destroyed = 0;
    std::shared_ptr<Utils::IObject> source = std::make_shared<Dog>(&destroyed);
    QVERIFY(!Utils::type_cast<Stone>(source));
    // A failed cast must not keep a share in the object.
    QCOMPARE(source.use_count(), 1L);

    std::shared_ptr<Animal> animal = Utils::type_cast<Animal>(source);
    QVERIFY(animal);
    // The result shares ownership with the source and does not start a second count, which would
    // destroy the Dog twice.
    QCOMPARE(source.use_count(), 2L);
    source.reset();
    QCOMPARE(destroyed, 0); // the cast keeps the object alive
    QCOMPARE(animal->getTypeInfo(true).getName(), GenICam::gcstring("Test::Dog"));
    animal.reset();
    // Released through an Animal pointer, yet Dog's destructor ran, and ran once.
    QCOMPARE(destroyed, 1);
}

void tst_TypeInfo::failedRegistrationIsLoggedAndLoadingGoesOn()
{
    LogCapture log;
    {
        // The base Unregistered has no entry at this point, so this registration fails. The
        // constructor logs that and does not throw, since registrars are also used as static
        // objects, where an exception would end the program before main.
        Utils::TypeRegistrar<Orphan, Unregistered, Utils::IObject> failing("Test::Orphan");
        Utils::TypeRegistrar<Unregistered, Utils::IObject> next("Test::Unregistered");
    }
    QCOMPARE(log.count("Base type is not registered.", 4), 1);
    QCOMPARE(log.count("TypeInfo 0x", 4), 1);
    QCOMPARE(log.records().front().category, std::string("vantix.dataprocessing.utils.TypeInfo"));
    Orphan orphan;
    // The failed type must be absent both by its C++ type and by its name, with no half-made entry
    // left.
    QVERIFY(!orphan.getTypeInfo(false).isValid());
    QVERIFY(!TypeInfo::getByName("Test::Orphan", false).isValid());
    // The next registration ran.
    QVERIFY(TypeInfo::getByName("Test::Unregistered", false).isValid());
}

void tst_TypeInfo::typesByName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("ancestor");
    QTest::newRow("image") << "Vantix::DataProcessing::Core::Image"
                           << "Vantix::DataProcessing::Core::IImage";
    QTest::newRow("region") << "Vantix::DataProcessing::Core::Region"
                            << "Vantix::DataProcessing::Core::IRegion";
    // An empty ancestor means that only the lookup by name is checked.
    QTest::newRow("image pointer") << "Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>"
                                   << "";
    QTest::newRow("barcode") << "Plugin::VantixLumetTrove::Barcode"
                             << "Plugin::VantixLumetTrove::BarcodeBase";
    QTest::newRow("qr code") << "Plugin::VantixLumetTrove::QrCodePro"
                             << "Plugin::VantixLumetTrove::DataCodeBase";
    QTest::newRow("matching") << "Plugin::VantixLumetTrove::PatternMatchingBasic"
                              << "Plugin::VantixLumetTrove::MatchingBase";
    QTest::newRow("editor base") << "Vantix::DataProcessingGui::Core::EditorWidgetBase"
                                 << "Vantix::DataProcessing::Utils::IObject";
}

void tst_TypeInfo::typesByName()
{
    QFETCH(QString, name);
    QFETCH(QString, ancestor);
    const TypeInfo type = TypeInfo::getByName(name.toStdString(), true);
    QVERIFY(type.isValid());
    QCOMPARE(QString(type.getName().c_str()), name);
    if (!ancestor.isEmpty())
    {
        const TypeInfo base = TypeInfo::getByName(ancestor.toStdString(), true);
        QVERIFY(type.canConvert(base));
        // Conversion works from derived to base only; the reverse would let any base pass for the
        // derived type.
        QVERIFY(!base.canConvert(type));
        // Either order will do, but two different types must not compare as equivalent, or one
        // would displace the other in an ordered container.
        QVERIFY(type < base || base < type);
    }
    QVERIFY(!TypeInfo::getByName("No::Such::Type", false).isValid());
    QVERIFY_EXCEPTION_THROWN(TypeInfo::getByName("No::Such::Type", true), GenICam::RuntimeException);
}

QTEST_APPLESS_MAIN(tst_TypeInfo)
#include "tst_typeinfo.moc"
