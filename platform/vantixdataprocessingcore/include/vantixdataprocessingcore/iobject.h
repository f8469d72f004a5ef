#pragma once

#include <vantixdataprocessingcore/typeinfo.h>

namespace Vantix {
namespace DataProcessing {
namespace Utils {

// The object protocol every registered class answers.
class IObject
{
public:
    virtual TypeInfo getTypeInfo(bool mustExist) const = 0;
    virtual void* getRawPointer() = 0;
    virtual const void* getRawPointer() const = 0;
    virtual ~IObject();
};

template <class T>
using SharedPtr = std::shared_ptr<T>;

} // namespace Utils
} // namespace DataProcessing
} // namespace Vantix
