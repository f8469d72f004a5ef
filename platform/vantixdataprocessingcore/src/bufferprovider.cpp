/*
 * Hands out heap byte buffers as shared pointers that free themselves.
 */
#include <vantixdataprocessingcore/bufferprovider.h>

namespace Vantix {
namespace DataProcessing {
namespace Core {

IBufferProvider::~IBufferProvider() = default;

std::shared_ptr<IBufferProvider> HeapBufferProvider::create()
{
    return std::make_shared<HeapBufferProvider>();
}

std::shared_ptr<std::uint8_t> HeapBufferProvider::allocate(std::size_t size)
{
    // Size 0 still allocates one byte; the array deleter is needed because the memory comes from
    // new[].
    return std::shared_ptr<std::uint8_t>(new std::uint8_t[size ? size : 1], std::default_delete<std::uint8_t[]>());
}

} // namespace Core
} // namespace DataProcessing
} // namespace Vantix
