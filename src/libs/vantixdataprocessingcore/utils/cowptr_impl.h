/*
 * Lets several COWPtr values share one heap object through a wrapper that counts them, and gives a
 * pointer its own deep copy when it is about to hand out mutable access. A COWPtr keeps the
 * wrapper, which decides lifetime, beside a typed address for direct access. Mutable access goes
 * through detach, which asks the wrapper to clone; the wrapper still knows the concrete class and
 * calls its cloner, which returns a new wrapper whose single count passes to the pointer. The
 * count is atomic but the fields of a COWPtr are plain, so one COWPtr must not be changed while
 * another thread uses it.
 */
#pragma once

// Copy-on-write pointer: one object shared by all copies, unshared before a write.

#include <vantixdataprocessingcore/threading.h>
#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <gcbase/exceptions.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <new>

namespace Vantix {
namespace DataProcessing {
namespace Utils {

// Source file and line that each exception raised here reports: the numbers hosts have always seen,
// not this file's lines.
namespace COWPtrImpl {
constexpr const char* File = "cowptr_impl";
constexpr unsigned LineWrapperNoObject = 51;
constexpr unsigned LineCloneFailed = 126;
constexpr unsigned LineConstructNoObject = 197;
constexpr unsigned LineDetachCloneFailed = 326;
constexpr unsigned LineDetachCastFailed = 337;
constexpr unsigned LineDetachGetFailed = 345;
constexpr unsigned LineConstAccessNull = 414;
constexpr unsigned LineAccessNull = 427;
constexpr unsigned LineResetNoObject = 451;
} // namespace COWPtrImpl

template <class I>
class COWPtr;
// Declared early because ObjectWrapper names it as a default template argument inside COWPtrBase;
// defined after that class because its operator returns a type nested there.
template <class I>
struct DefaultCloner;

class COWPtrBase
{
public:
    // Holds the shared object and its reference count.
    class IObjectWrapper
    {
    public:
        virtual ~IObjectWrapper() = default;
        virtual void incRefCount() = 0;
        // The call that takes the count from 1 to 0 destroys the wrapper and its object, so a
        // caller must not touch the wrapper afterwards unless it holds another count.
        virtual void decRefCount() = 0;
        virtual std::uint64_t getRefCount() const = 0;
        // A new wrapper (count 1) around a deep copy of the object.
        virtual IObjectWrapper* clone() const = 0;
        // The held object as the interface type of the pointer that made the wrapper.
        virtual void* get() const = 0;
        // The held object seen as `type` through the type registry; null when it does not convert.
        virtual void* cast(const TypeInfo& type) const = 0;
        virtual const void* getDeleter() const = 0;
        virtual const void* getCloner() const = 0;
    };

    template <class I, class T, class Deleter = std::default_delete<T>, class Cloner = DefaultCloner<I>>
    class ObjectWrapper;

    virtual TypeInfo getTypeInfo(bool mustExist) const = 0;
    virtual void* getRawPointer() = 0;
    virtual const void* getRawPointer() const = 0;
    virtual ~COWPtrBase() = default;
    // The result is borrowed: no count is taken, so a caller that keeps it must call incRefCount,
    // as DefaultCloner does.
    virtual IObjectWrapper* getObjectWrapper() const = 0;
    virtual bool isValid() const = 0;
    virtual std::uint64_t getRefCount() const = 0;
    virtual bool isUnique() const = 0;
    virtual void reset() = 0;
    virtual void detach() = 0;
    virtual explicit operator bool() const = 0;
};

// Deep copy of an object with a lock of its own, wrapped with a count of 1.
template <class I>
struct DefaultCloner
{
    template <class T>
    COWPtrBase::IObjectWrapper* operator()(const T& source) const;
};

template <class I, class T, class Deleter, class Cloner>
class COWPtrBase::ObjectWrapper final : public COWPtrBase::IObjectWrapper
{
public:
    // A throw from here never runs the destructor, so the object still belongs to the caller;
    // makeWrapper relies on this when it deletes the object itself.
    explicit ObjectWrapper(T* object)
        : m_refCount(1)
        , m_object(object)
    {
        if (!object)
            throw GenICam::InvalidArgumentException("No object passed.", COWPtrImpl::File,
                                                    COWPtrImpl::LineWrapperNoObject);
        void* raw = object->getRawPointer();
        const TypeInfo type = object->getTypeInfo(false);
        if (raw && type.isValid())
        {
            m_rawPointer = raw;
            m_typeInfo = type;
        }
    }

    ~ObjectWrapper() override { m_deleter(m_object); }

    void incRefCount() override
    {
        // A failed exchange reloads count and the loop tries again. A count of 0 is left alone, so
        // a wrapper already being destroyed is not revived.
        std::uint64_t count = m_refCount.load(std::memory_order_relaxed);
        while (count != 0 && !m_refCount.compare_exchange_weak(count, count + 1, std::memory_order_acq_rel))
        { }
    }

    void decRefCount() override
    {
        std::uint64_t count = m_refCount.load(std::memory_order_relaxed);
        while (count != 0 && !m_refCount.compare_exchange_weak(count, count - 1, std::memory_order_acq_rel))
        { }
        // After a successful exchange count still holds the value before the decrement. With two
        // owners, one call sees 2 and leaves, the other sees 1 and deletes, so exactly one of them
        // destroys the wrapper.
        if (count == 1)
            delete this;
    }

    // Acquire pairs with the release half of the decrement: an owner that reads 1 also sees what
    // the former owners wrote before letting go.
    std::uint64_t getRefCount() const override { return m_refCount.load(std::memory_order_acquire); }
    IObjectWrapper* clone() const override { return m_cloner(*m_object); }
    void* get() const override { return static_cast<void*>(static_cast<I*>(m_object)); }

    void* cast(const TypeInfo& type) const override
    {
        if (!m_object)
            return type_cast(nullptr, TypeInfo(), type);
        // Address and type are asked of the same object because registry casts start from the
        // class that the type names.
        return type_cast(m_object->getRawPointer(), m_object->getTypeInfo(false), type);
    }

    // Points to a member, so it is valid only while the wrapper lives.
    const void* getDeleter() const override { return &m_deleter; }
    const void* getCloner() const override { return &m_cloner; }

private:
    std::atomic<std::uint64_t> m_refCount;
    T* m_object;
    void* m_rawPointer = nullptr;
    TypeInfo m_typeInfo;
    Deleter m_deleter;
    Cloner m_cloner;
};

template <class I>
class COWPtr final : public COWPtrBase
{
public:
    using element_type = I;

    COWPtr() = default;

    // Takes sole ownership of a new concrete object; a failure deletes it.
    template <class T>
    explicit COWPtr(T* object)
    {
        if (!object)
            throw GenICam::InvalidArgumentException("No object passed.", COWPtrImpl::File,
                                                    COWPtrImpl::LineConstructNoObject);
        m_wrapper = makeWrapper(object);
        m_object = object;
    }

    // Copies no object, only raises the count. The cast flag travels along because it describes
    // how the copied address was obtained.
    COWPtr(const COWPtr& other)
        : m_wrapper(other.m_wrapper)
        , m_object(other.m_object)
        , m_needsCast(other.m_needsCast)
    {
        if (m_wrapper)
            m_wrapper->incRefCount();
    }

    COWPtr(COWPtr&& other) noexcept
        : m_wrapper(other.m_wrapper)
        , m_object(other.m_object)
        , m_needsCast(other.m_needsCast)
    {
        // The count moves over unchanged; clearing the source keeps its destructor from dropping
        // it a second time.
        other.m_wrapper = nullptr;
        other.m_object = nullptr;
        other.m_needsCast = false;
    }

    ~COWPtr() override
    {
        if (m_wrapper)
            m_wrapper->decRefCount();
    }

    // Adopts one count of `wrapper` that the caller has already taken; `object` points into it.
    static COWPtr adopt(IObjectWrapper* wrapper, I* object, bool needsCast)
    {
        // Starts empty and takes no count of its own; an extra incRefCount here would keep the
        // object alive forever.
        COWPtr result;
        result.m_wrapper = wrapper;
        result.m_object = object;
        result.m_needsCast = needsCast;
        return result;
    }

    COWPtr& operator=(const COWPtr& other)
    {
        if (m_wrapper == other.m_wrapper)
            return *this;
        // Take the new reference before dropping the old one.
        IObjectWrapper* old = m_wrapper;
        if (other.m_wrapper)
            other.m_wrapper->incRefCount();
        m_wrapper = other.m_wrapper;
        m_object = other.m_object;
        m_needsCast = other.m_needsCast;
        if (old)
            old->decRefCount();
        return *this;
    }

    COWPtr& operator=(COWPtr&& other) noexcept
    {
        // Covers self-move as well. When two pointers share the wrapper, the source keeps its
        // count and gives it up in its own destructor.
        if (m_wrapper == other.m_wrapper)
            return *this;
        IObjectWrapper* old = m_wrapper;
        m_wrapper = other.m_wrapper;
        m_object = other.m_object;
        m_needsCast = other.m_needsCast;
        other.m_wrapper = nullptr;
        other.m_object = nullptr;
        other.m_needsCast = false;
        // Dropped last, since this may run the old object's destructor; by then both pointers
        // already hold their final state.
        if (old)
            old->decRefCount();
        return *this;
    }

    // Describes the pointer itself, COWPtr<I>, not the object it holds; getRawPointer matches by
    // returning the pointer's own address.
    TypeInfo getTypeInfo(bool mustExist) const override { return objectTypeInfo<COWPtr<I>>(mustExist); }
    void* getRawPointer() override { return static_cast<void*>(this); }
    const void* getRawPointer() const override { return static_cast<const void*>(this); }

    IObjectWrapper* getObjectWrapper() const override { return m_wrapper; }
    bool isValid() const override { return m_object != nullptr; }
    std::uint64_t getRefCount() const override { return m_wrapper ? m_wrapper->getRefCount() : 0; }
    // False for an empty pointer, whose count reads as 0.
    bool isUnique() const override { return m_wrapper && m_wrapper->getRefCount() == 1; }
    explicit operator bool() const override { return isValid(); }

    void reset() override
    {
        if (m_wrapper)
        {
            m_wrapper->decRefCount();
            m_wrapper = nullptr;
            m_needsCast = false;
        }
        m_object = nullptr;
    }

    // Drops the old object and owns `object` alone; on failure the pointer is unchanged.
    template <class T>
    void reset(T* object)
    {
        if (!object)
            throw GenICam::InvalidArgumentException("No object passed.", COWPtrImpl::File,
                                                    COWPtrImpl::LineResetNoObject);
        // Made before the old count is dropped, so a throw leaves the current object in place; the
        // new object is then already deleted.
        IObjectWrapper* wrapper = makeWrapper(object);
        if (m_wrapper)
            m_wrapper->decRefCount();
        m_needsCast = false;
        m_wrapper = wrapper;
        m_object = object;
    }

    // Makes the object this pointer's own before a write.
    void detach() override
    {
        // An empty pointer or a sole owner has nothing to unshare. With a count of 2, the clone
        // starts at 1 and the original falls to 1, held by the other pointer.
        if (!m_wrapper || m_wrapper->getRefCount() <= 1)
            return;
        IObjectWrapper* clone = m_wrapper->clone();
        if (!clone)
            throw GenICam::RuntimeException("Could not clone object.", COWPtrImpl::File,
                                            COWPtrImpl::LineDetachCloneFailed);
        I* object = nullptr;
        if (m_needsCast)
        {
            object = static_cast<I*>(clone->cast(typeOf<I>()));
            if (!object)
            {
                // The clone has a count of 1 and no other owner, so this deletes it; m_wrapper has
                // not been touched yet.
                clone->decRefCount();
                throw GenICam::RuntimeException("Cannot cast pointer of cloned object to COW pointer.",
                                                COWPtrImpl::File, COWPtrImpl::LineDetachCastFailed);
            }
        }
        else
        {
            object = static_cast<I*>(clone->get());
            if (!object)
            {
                clone->decRefCount();
                throw GenICam::RuntimeException("Could not get pointer of cloned object.", COWPtrImpl::File,
                                                COWPtrImpl::LineDetachGetFailed);
            }
        }
        // The shared object is released only once the clone and its address are known to be good.
        m_wrapper->decRefCount();
        m_needsCast = false;
        m_wrapper = clone;
        m_object = object;
    }

    // Reading never copies.
    const I* operator->() const { return &constAccess(); }
    const I& operator*() const { return constAccess(); }
    // Writing unshares first.
    I* operator->() { return &access(); }
    // The overload follows the constness of the pointer, not the use: reading through a non-const
    // COWPtr also unshares. Use constGet or a const reference to read without a copy.
    I& operator*() { return access(); }

    // Null when empty, where the operators throw. A later detach of a shared object moves this
    // pointer to the copy, while an address fetched earlier still refers to the original.
    const I* get() const { return m_object; }
    const I* constGet() const { return m_object; }

private:
    template <class T>
    static IObjectWrapper* makeWrapper(T* object)
    {
        try
        {
            return new COWPtrBase::ObjectWrapper<I, T>(object);
        }
        catch (...)
        {
            // Reached when allocating the wrapper or constructing it fails; no wrapper owns the
            // object then, so it is deleted once.
            delete object;
            throw;
        }
    }

    const I& constAccess() const
    {
        if (!m_object)
            throw GenICam::RuntimeException("Cannot access nullptr object.", COWPtrImpl::File,
                                            COWPtrImpl::LineConstAccessNull);
        return *m_object;
    }

    I& access()
    {
        // Must precede reading m_object, which detach may replace.
        detach();
        if (!m_object)
            throw GenICam::RuntimeException("Cannot access nullptr object.", COWPtrImpl::File,
                                            COWPtrImpl::LineAccessNull);
        return *m_object;
    }

    // Owns one count of the wrapper, or is null when there is no shared object.
    IObjectWrapper* m_wrapper = nullptr;
    // Cached address inside the wrapper's object, so that access needs no virtual call; it does
    // not own anything.
    I* m_object = nullptr;
    bool m_needsCast = false;
};

template <class I>
template <class T>
COWPtrBase::IObjectWrapper* DefaultCloner<I>::operator()(const T& source) const
{
    auto lock = std::make_shared<Threading::RecursiveMutex>();
    // T needs a constructor taking the source and a mutex. The concrete T is built here, so
    // nothing is sliced off although callers see only I. The count goes from 1 to 2 below and back
    // to 1 when this temporary ends.
    COWPtr<I> copy(new T(source, lock));
    lock.reset();
    if (!copy.isValid())
        throw GenICam::BadAllocException("Could not clone object.", COWPtrImpl::File, COWPtrImpl::LineCloneFailed);
    COWPtrBase::IObjectWrapper* wrapper = copy.getObjectWrapper();
    wrapper->incRefCount(); // the caller's count; the temporary drops its own
    return wrapper;
}

} // namespace Utils
} // namespace DataProcessing
} // namespace Vantix
