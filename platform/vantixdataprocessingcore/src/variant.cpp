/*
 * Implements a value holder whose copying and destruction are left entirely to its m_value member.
 */
#include <vantixdataprocessingcore/variant.h>

namespace Vantix {
namespace DataProcessing {
namespace Core {

Variant::Variant() = default;
Variant::Variant(const Variant& other) = default;
Variant& Variant::operator=(const Variant& other) = default;
Variant::~Variant() = default;

bool Variant::isValid() const
{
    // An empty variant has a null m_value, so the test must come before the call.
    return m_value && m_value->isValid();
}
const Utils::COWPtrBase* Variant::getCOWPtr() const
{
    return m_value.get();
}

} // namespace Core
} // namespace DataProcessing
} // namespace Vantix
