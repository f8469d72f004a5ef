#pragma once

#include <gcbase/gcstring.h>

#include <memory>
#include <vector>

namespace Vantix {
namespace DataProcessing {
namespace Utils {

class IObject;

// Converts a pointer to a registered class into a pointer to one of its ancestor parts.
using CastFunction = void* (*)(void*);
// Creates an object of a registered type; every registration of this system passes null.
using ObjectFactory = IObject* (*)();

// Type data of one registered type: its name and its ancestors with their casts.
class ITypeInfoData
{
public:
    virtual ~ITypeInfoData();
    virtual const GenICam::gcstring& getName() const = 0;
    virtual void addBase(bool direct, const ITypeInfoData* base, CastFunction cast) = 0;
};

// Value handle of a registered type; owns nothing.
class TypeInfo
{
public:
    // Registry entry of one class identifier.
    class IRegisteredType
    {
    public:
        virtual ITypeInfoData* getTypeInfoData() const = 0;
        virtual void install(ITypeInfoData* data) = 0;

    protected:
        ~IRegisteredType() = default;
    };

    // The process-wide registry of class identifiers.
    class ITypeRegistration
    {
    public:
        // The entry of a class identifier, made on first request.
        virtual IRegisteredType* lookup(const GenICam::gcstring& identifier) = 0;

    protected:
        ~ITypeRegistration() = default;
    };

    TypeInfo();
    explicit TypeInfo(const ITypeInfoData* data);
    TypeInfo(const TypeInfo& other);
    TypeInfo& operator=(const TypeInfo& other);
    ~TypeInfo();

    bool isValid() const;
    GenICam::gcstring getName() const;
    // The type is `other` or has it as a registered ancestor.
    bool canConvert(const TypeInfo& other) const;
    const ITypeInfoData* getData() const { return m_data; }

    bool operator==(const TypeInfo& other) const;
    bool operator!=(const TypeInfo& other) const { return !(*this == other); }
    bool operator<(const TypeInfo& other) const;

    static TypeInfo getByName(const GenICam::gcstring& name, bool mustExist);
    static ITypeRegistration* getTypeRegistration();
    static ITypeInfoData* createTypeInfoData(const GenICam::gcstring& name, ObjectFactory factory);
    static void destroyTypeInfoData(ITypeInfoData* data);

    // Defined in <vantixdataprocessingcore/utils/typeinfo_impl.h>.
    template <class T>
    static void getTypeIdentifier(char* buffer, int* size);
    template <class T>
    static IRegisteredType* getRegisteredType();

private:
    const ITypeInfoData* m_data;
};

// `p`, of type `from`, seen as its `to` part through the registered casts; null for a null `p`,
// an invalid type, or a `to` that is neither `from` nor one of its ancestors.
void* type_cast(void* p, const TypeInfo& from, const TypeInfo& to);

} // namespace Utils
} // namespace DataProcessing
} // namespace Vantix
