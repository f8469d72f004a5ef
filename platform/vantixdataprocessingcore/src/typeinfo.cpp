/*
 * Keeps a process-wide registry of runtime type data and uses it to convert object pointers
 * between registered types. Type data is created under a name, given its bases with addBase(), and
 * then installed in the entry that lookup() returns for a class identifier. The base list has no
 * lock, so it should be complete before installation makes it visible to other threads. TypeInfo
 * is a light handle on that data, and type_cast() works on two such handles.
 */
#include <vantixdataprocessingcore/iobject.h>
#include <vantixdataprocessingcore/typeinfo.h>

#include <gcbase/exceptions.h>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace Vantix {
namespace DataProcessing {
namespace Utils {

namespace {

constexpr const char* File = "typeinfo";

struct BaseEdge
{
    bool direct;
    const ITypeInfoData* base;
    CastFunction cast;
};

class TypeInfoData final : public ITypeInfoData
{
public:
    explicit TypeInfoData(const GenICam::gcstring& name)
        : m_name(name)
    { }
    const GenICam::gcstring& getName() const override { return m_name; }
    void addBase(bool direct, const ITypeInfoData* base, CastFunction cast) override
    {
        if (!base || !cast)
            throw GenICam::InvalidArgumentException("Invalid base type passed.", File, __LINE__);
        m_bases.push_back({direct, base, cast});
    }
    // Only this type's own list is searched, not the bases of its bases. If C derives from B and B
    // from A, converting C to A needs an edge to A in C's list. The `direct` flag plays no part in
    // the search.
    const BaseEdge* findBase(const ITypeInfoData* base) const
    {
        for (const BaseEdge& edge : m_bases)
            if (edge.base == base)
                return &edge;
        return nullptr;
    }

private:
    GenICam::gcstring m_name;
    std::vector<BaseEdge> m_bases;
};

class Registry;

class RegisteredType final : public TypeInfo::IRegisteredType
{
public:
    explicit RegisteredType(Registry* registry)
        : m_registry(registry)
    { }
    ITypeInfoData* getTypeInfoData() const override;
    void install(ITypeInfoData* data) override;

    Registry* m_registry;
    std::atomic<ITypeInfoData*> m_data{nullptr};
};

// The process-wide registry: class identifiers to entries, registered names to type data.
class Registry final : public TypeInfo::ITypeRegistration
{
public:
    TypeInfo::IRegisteredType* lookup(const GenICam::gcstring& identifier) override
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        std::unique_ptr<RegisteredType>& entry = m_entries[identifier];
        // The first lookup creates an empty entry, and later ones return the same pointer. Entries
        // are held by unique_ptr and not erased, so the address stays valid.
        if (!entry)
            entry.reset(new RegisteredType(this));
        return entry.get();
    }

    void install(RegisteredType* entry, ITypeInfoData* data)
    {
        if (!data)
            throw GenICam::InvalidArgumentException("No type info data passed.", File, __LINE__);
        std::lock_guard<std::mutex> guard(m_mutex);
        // Both checks come before any change, so a refused installation leaves the registry as it
        // was, and `data` is not freed. Names must be unique across identifiers as well.
        if (entry->m_data)
            throw GenICam::RuntimeException("The type is already registered.", File, __LINE__);
        const GenICam::gcstring& name = data->getName();
        if (m_byName.count(name))
            throw GenICam::RuntimeException("A type of that name is already registered.", File, __LINE__);
        m_byName[name] = data;
        // Pairs with the acquire load in getTypeInfoData(), which takes no mutex: a thread that
        // sees the pointer also sees the data written before it.
        entry->m_data.store(data, std::memory_order_release);
    }

    const ITypeInfoData* byName(const GenICam::gcstring& name)
    {
        std::lock_guard<std::mutex> guard(m_mutex);
        auto it = m_byName.find(name);
        return it == m_byName.end() ? nullptr : it->second;
    }

private:
    std::mutex m_mutex;
    std::map<GenICam::gcstring, std::unique_ptr<RegisteredType>> m_entries;
    std::map<GenICam::gcstring, const ITypeInfoData*> m_byName;
};

ITypeInfoData* RegisteredType::getTypeInfoData() const
{
    return m_data.load(std::memory_order_acquire);
}
void RegisteredType::install(ITypeInfoData* data)
{
    m_registry->install(this, data);
}

Registry& registry()
{
    // Never destroyed: plug-ins keep casting through it until the process ends.
    static Registry* instance = new Registry;
    return *instance;
}

const TypeInfoData* asData(const ITypeInfoData* data)
{
    // An unchecked downcast, valid because createTypeInfoData() makes TypeInfoData objects.
    // Another implementation of the interface must not be installed.
    return static_cast<const TypeInfoData*>(data);
}

} // namespace

ITypeInfoData::~ITypeInfoData() = default;
IObject::~IObject() = default;

TypeInfo::TypeInfo()
    : m_data(nullptr)
{ }
TypeInfo::TypeInfo(const ITypeInfoData* data)
    : m_data(data)
{ }
TypeInfo::TypeInfo(const TypeInfo& other) = default;
TypeInfo& TypeInfo::operator=(const TypeInfo& other) = default;
TypeInfo::~TypeInfo() = default;

bool TypeInfo::isValid() const
{
    return m_data != nullptr;
}

GenICam::gcstring TypeInfo::getName() const
{
    return m_data ? m_data->getName() : GenICam::gcstring();
}

// Works one way, from a type to itself or a listed base. Two invalid handles compare equal but
// cannot be converted.
bool TypeInfo::canConvert(const TypeInfo& other) const
{
    if (!m_data || !other.m_data)
        return false;
    return m_data == other.m_data || asData(m_data)->findBase(other.m_data) != nullptr;
}

bool TypeInfo::operator==(const TypeInfo& other) const
{
    return m_data == other.m_data;
}

bool TypeInfo::operator<(const TypeInfo& other) const
{
    // Invalid handles sort before valid ones, and two of them are equivalent, which keeps the
    // ordering strict for use in sorted containers.
    if (!m_data || !other.m_data)
        return m_data == nullptr && other.m_data != nullptr;
    return m_data->getName() < other.m_data->getName();
}

TypeInfo TypeInfo::getByName(const GenICam::gcstring& name, bool mustExist)
{
    const ITypeInfoData* data = registry().byName(name);
    if (!data && mustExist)
        throw GenICam::RuntimeException(("Type \"" + name.toStdString() + "\" is not registered.").c_str(), File,
                                        __LINE__);
    return TypeInfo(data);
}

TypeInfo::ITypeRegistration* TypeInfo::getTypeRegistration()
{
    return &registry();
}

ITypeInfoData* TypeInfo::createTypeInfoData(const GenICam::gcstring& name, ObjectFactory)
{
    // An empty name yields null rather than an exception; the factory argument is ignored.
    if (name.empty())
        return nullptr;
    return new TypeInfoData(name);
}

// Meant for data that was not installed: the registry keeps raw pointers and offers no removal, so
// deleting installed data would leave them dangling.
void TypeInfo::destroyTypeInfoData(ITypeInfoData* data)
{
    delete data;
}

void* type_cast(void* p, const TypeInfo& from, const TypeInfo& to)
{
    if (!p || !from.isValid() || !to.isValid())
        return nullptr;
    if (from == to)
        return p;
    // The edge's cast function does the conversion because a base subobject can lie at a different
    // address than the whole object. Without an edge the result is null, so callers must check it.
    const BaseEdge* edge = asData(from.getData())->findBase(to.getData());
    return edge ? edge->cast(p) : nullptr;
}

} // namespace Utils
} // namespace DataProcessing
} // namespace Vantix
