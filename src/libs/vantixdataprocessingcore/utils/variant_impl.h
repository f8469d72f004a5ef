#pragma once

// Reading a copy-on-write pointer out of a Variant.

#include <vantixdataprocessingcore/utils/cowptr_impl.h>
#include <vantixdataprocessingcore/variant.h>

#include <gcbase/exceptions.h>

#include <type_traits>

namespace Vantix {
namespace DataProcessing {
namespace Utils {

// Source file and line that each exception raised here reports: the numbers hosts have always seen,
// not this file's lines.
namespace VariantImpl {
constexpr const char* File = "variant_impl";
constexpr unsigned LineNotValid = 180;
constexpr unsigned LineCastFailed = 189;
} // namespace VariantImpl

namespace Detail {
template <class T>
struct COWPtrTraits : std::false_type
{ };
template <class I>
struct COWPtrTraits<COWPtr<I>> : std::true_type
{
    using Interface = I;
};
} // namespace Detail

} // namespace Utils

namespace Core {

// A pointer that shares the object stored in the variant; empty (or a throw when asked) when the
// variant holds nothing or an object that does not convert to the pointer's interface.
template <class T>
T Variant::convertTo(bool throwOnFailure) const
{
    static_assert(Utils::Detail::COWPtrTraits<T>::value, "Variant::convertTo reads copy-on-write pointers");
    using I = typename Utils::Detail::COWPtrTraits<T>::Interface;

    T result;
    if (!isValid())
    {
        if (throwOnFailure)
            throw GenICam::RuntimeException("Variant is not valid.", Utils::VariantImpl::File,
                                            Utils::VariantImpl::LineNotValid);
        return result;
    }
    const Utils::COWPtrBase* stored = getCOWPtr();
    Utils::COWPtrBase::IObjectWrapper* wrapper = stored ? stored->getObjectWrapper() : nullptr;
    if (wrapper)
    {
        I* p = static_cast<I*>(wrapper->cast(Utils::typeOf<I>()));
        if (p)
        {
            wrapper->incRefCount();
            result = T::adopt(wrapper, p, true);
        }
    }
    if (!result.isValid() && throwOnFailure)
        throw GenICam::RuntimeException("Could not cast variant data to requested type.", Utils::VariantImpl::File,
                                        Utils::VariantImpl::LineCastFailed);
    return result;
}

} // namespace Core
} // namespace DataProcessing
} // namespace Vantix
