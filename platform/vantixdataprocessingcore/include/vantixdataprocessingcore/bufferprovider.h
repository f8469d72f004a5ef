#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

namespace Vantix {
namespace DataProcessing {
namespace Core {

// Source of pixel buffers.
class IBufferProvider
{
public:
    virtual ~IBufferProvider();
    // A buffer of `size` bytes; its contents are undefined.
    virtual std::shared_ptr<std::uint8_t> allocate(std::size_t size) = 0;
};

class HeapBufferProvider : public IBufferProvider
{
public:
    static std::shared_ptr<IBufferProvider> create();
    std::shared_ptr<std::uint8_t> allocate(std::size_t size) override;
};

} // namespace Core
} // namespace DataProcessing
} // namespace Vantix
