#pragma once

#include <vantixdataprocessingcore/utils/cowptr_impl.h>

#include <memory>

namespace Vantix {
namespace DataProcessing {
namespace Core {

// A value of the data-processing graph; here it carries a copy-on-write pointer or nothing.
class Variant
{
public:
    Variant();
    template <class I>
    explicit Variant(const Utils::COWPtr<I>& value)
        : m_value(std::make_shared<Utils::COWPtr<I>>(value))
    { }
    Variant(const Variant& other);
    Variant& operator=(const Variant& other);
    ~Variant();

    bool isValid() const;
    // The stored pointer; the variant keeps its own reference.
    const Utils::COWPtrBase* getCOWPtr() const;

    // Defined in <vantixdataprocessingcore/utils/variant_impl.h>.
    template <class T>
    T convertTo(bool throwOnFailure) const;

private:
    std::shared_ptr<const Utils::COWPtrBase> m_value;
};

} // namespace Core
} // namespace DataProcessing
} // namespace Vantix
