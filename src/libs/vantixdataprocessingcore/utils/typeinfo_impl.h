#pragma once

// Class identifiers, registry lookups, the object protocol, registered-type casts and
// load-time registration of classes with their chain of bases.

#include <vantixdataprocessingcore/iobject.h>
#include <vantixdataprocessingcore/logging.h>
#include <vantixdataprocessingcore/typeinfo.h>

#include <gcbase/exceptions.h>
#include <gcbase/gcstring.h>

#include <cstring>
#include <exception>
#include <memory>
#include <vector>

namespace Vantix {
namespace DataProcessing {
namespace Utils {

// Source file and line that each exception raised here reports: the numbers hosts have always seen,
// not this file's lines.
namespace TypeInfoImpl {
constexpr const char* File = "typeinfo_impl";
constexpr unsigned LinePassedSizeNull = 915;
constexpr unsigned LineSizeTooSmall = 942;
constexpr unsigned LineGetTypeInfoNoEntry = 716;
constexpr unsigned LineGetTypeInfoNotRegistered = 729;
constexpr unsigned LineAddBaseNoData = 375;
constexpr unsigned LineAddBaseNoEntry = 387;
constexpr unsigned LineAddBaseNotRegistered = 393;
constexpr unsigned LineRegisterNoEntry = 591;
constexpr unsigned LineRegisterNoData = 600;
} // namespace TypeInfoImpl

namespace Detail {

// The class name inside the compiler's text "... [with T = <name>]": the text after "T = "
// up to the bracket that closes the clause.
inline void typeNameFromPrettyFunction(const char* pretty, const char** begin, std::size_t* length)
{
    static const char marker[] = "T = ";
    const char* start = std::strstr(pretty, marker);
    if (!start)
    {
        *begin = pretty;
        *length = std::strlen(pretty);
        return;
    }
    start += sizeof(marker) - 1;
    // The clause ends at the first ']' or ';' that is not nested in brackets of the name.
    int depth = 0;
    const char* end = start;
    for (; *end; ++end)
    {
        const char c = *end;
        if (c == '<' || c == '(' || c == '[')
            ++depth;
        else if (c == '>' || c == ')')
            --depth;
        else if (c == ']')
        {
            if (depth == 0)
                break;
            --depth;
        }
        else if (c == ';' && depth == 0)
            break;
    }
    *begin = start;
    *length = static_cast<std::size_t>(end - start);
}

} // namespace Detail

template <class T>
void TypeInfo::getTypeIdentifier(char* buffer, int* size)
{
    if (!size)
        throw GenICam::InvalidArgumentException("Passed size is null.", TypeInfoImpl::File,
                                                TypeInfoImpl::LinePassedSizeNull);
    const char* name = nullptr;
    std::size_t length = 0;
    Detail::typeNameFromPrettyFunction(__PRETTY_FUNCTION__, &name, &length);
    const int needed = static_cast<int>(length) + 1;
    if (buffer)
    {
        if (*size < needed)
            throw GenICam::InvalidArgumentException("Size is too small.", TypeInfoImpl::File,
                                                    TypeInfoImpl::LineSizeTooSmall);
        std::memcpy(buffer, name, length);
        buffer[length] = '\0';
    }
    *size = needed;
}

template <class T>
TypeInfo::IRegisteredType* TypeInfo::getRegisteredType()
{
    // Filled once under the guard of the function static; a throw leaves it empty for the next call.
    static IRegisteredType* const pRegisteredType = [] {
        ITypeRegistration* registration = TypeInfo::getTypeRegistration();
        int size = 0;
        getTypeIdentifier<T>(nullptr, &size);
        std::unique_ptr<char[]> buffer(new char[static_cast<std::size_t>(size)]);
        getTypeIdentifier<T>(buffer.get(), &size);
        const GenICam::gcstring identifier(buffer.get());
        buffer.reset();
        return registration ? registration->lookup(identifier) : nullptr;
    }();
    return pRegisteredType;
}

// The object protocol's `getTypeInfo` for class T.
template <class T>
TypeInfo objectTypeInfo(bool mustExist)
{
    TypeInfo::IRegisteredType* entry = TypeInfo::getRegisteredType<T>();
    if (!entry)
    {
        if (mustExist)
            throw GenICam::RuntimeException("Could not get registered type.", TypeInfoImpl::File,
                                            TypeInfoImpl::LineGetTypeInfoNoEntry);
        return TypeInfo();
    }
    ITypeInfoData* data = entry->getTypeInfoData();
    if (!data)
    {
        if (mustExist)
            throw GenICam::RuntimeException("The requested type is not registered.", TypeInfoImpl::File,
                                            TypeInfoImpl::LineGetTypeInfoNotRegistered);
        return TypeInfo();
    }
    return TypeInfo(data);
}

// The type of class T without an object: invalid when T has no entry or no installed data.
template <class T>
TypeInfo typeOf()
{
    return objectTypeInfo<T>(false);
}

// Raw cast: null when the object is null or its registered type does not convert to T.
template <class T>
T* type_cast(IObject* object)
{
    const TypeInfo to = typeOf<T>();
    TypeInfo from;
    void* raw = nullptr;
    if (object)
    {
        from = object->getTypeInfo(false);
        raw = object->getRawPointer();
    }
    return static_cast<T*>(type_cast(raw, from, to));
}

template <class T>
const T* type_cast(const IObject* object)
{
    return type_cast<T>(const_cast<IObject*>(object));
}

// Shared cast: shares ownership with the source; empty when the raw cast gives null.
template <class T>
std::shared_ptr<T> type_cast(const std::shared_ptr<IObject>& object)
{
    if (!object)
        return std::shared_ptr<T>();
    T* p = type_cast<T>(object.get());
    if (!p)
        return std::shared_ptr<T>();
    return std::shared_ptr<T>(object, p);
}

inline int typeInfoLogCategory()
{
    static const int id = getCatId("vantix.dataprocessing.utils.TypeInfo");
    return id;
}

namespace Detail {

template <class T, class B>
void* castToBase(void* p)
{
    return p ? static_cast<void*>(static_cast<B*>(static_cast<T*>(p))) : nullptr;
}

template <class T>
void addBaseType(ITypeInfoData*, int)
{ }

// One base edge from T to B, then the rest of the chain; every cast starts from T.
template <class T, class B, class... Rest>
void addBaseType(ITypeInfoData* data, int depth)
{
    if (!data)
        throw GenICam::InvalidArgumentException("No type info data passed.", TypeInfoImpl::File,
                                                TypeInfoImpl::LineAddBaseNoData);
    TypeInfo::IRegisteredType* baseEntry = TypeInfo::getRegisteredType<B>();
    if (!baseEntry)
        throw GenICam::RuntimeException("Could not get registered type.", TypeInfoImpl::File,
                                        TypeInfoImpl::LineAddBaseNoEntry);
    ITypeInfoData* baseData = baseEntry->getTypeInfoData();
    if (!baseData)
        throw GenICam::RuntimeException("Base type is not registered.", TypeInfoImpl::File,
                                        TypeInfoImpl::LineAddBaseNotRegistered);
    data->addBase(depth == 0, baseData, &castToBase<T, B>);
    addBaseType<T, Rest...>(data, depth + 1);
}

} // namespace Detail

// Registers T under `name` with its chain of bases (nearest first); throws on failure.
template <class T, class... Chain>
void registerType(const GenICam::gcstring& name)
{
    TypeInfo::IRegisteredType* entry = TypeInfo::getRegisteredType<T>();
    if (!entry)
        throw GenICam::RuntimeException("Could not get registered type.", TypeInfoImpl::File,
                                        TypeInfoImpl::LineRegisterNoEntry);
    ITypeInfoData* data = nullptr;
    try
    {
        data = TypeInfo::createTypeInfoData(name, nullptr);
        if (!data)
            throw GenICam::RuntimeException("Could not create type info data.", TypeInfoImpl::File,
                                            TypeInfoImpl::LineRegisterNoData);
        Detail::addBaseType<T, Chain...>(data, 0);
        entry->install(data);
    }
    catch (...)
    {
        TypeInfo::destroyTypeInfoData(data);
        throw;
    }
}

// One static object per registered type; its constructor registers the type and logs every
// failure instead of throwing, so that loading the library goes on.
template <class T, class... Chain>
class TypeRegistrar
{
public:
    explicit TypeRegistrar(const GenICam::gcstring& name) noexcept
    {
        try
        {
            registerType<T, Chain...>(name);
        }
        catch (const GenICam::GenericException& e)
        {
            logFailure(e.what());
        }
        catch (const std::exception& e)
        {
            logFailure(e.what());
        }
        catch (...)
        {
            try
            {
                createLogEntry(Severity_Exception, typeInfoLogCategory(),
                               "TypeInfo %p: Unknown exception caught while registering a type.",
                               static_cast<const void*>(this));
            }
            catch (...)
            { }
        }
    }

private:
    void logFailure(const char* message) const noexcept
    {
        try
        {
            createLogEntry(Severity_Exception, typeInfoLogCategory(),
                           "TypeInfo %p: Exception caught while registering a type. Message: %s",
                           static_cast<const void*>(this), message);
        }
        catch (...)
        { }
    }
};

} // namespace Utils
} // namespace DataProcessing
} // namespace Vantix

// The object protocol of a registered class: its own registered type and the address of the
// complete object, whichever base it is called through.
#define VANTIX_OBJECT_PROTOCOL(Class) \
public: \
    ::Vantix::DataProcessing::Utils::TypeInfo getTypeInfo(bool mustExist) const override \
    { \
        return ::Vantix::DataProcessing::Utils::objectTypeInfo<Class>(mustExist); \
    } \
    void* getRawPointer() override \
    { \
        return static_cast<void*>(this); \
    } \
    const void* getRawPointer() const override \
    { \
        return static_cast<const void*>(this); \
    } \
\
private:
