/*
 * Implements an image as pixel format, size, padding and one shared byte buffer, or as an error
 * value without a buffer. The size in bytes is computed once at construction and then decides
 * whether a buffer is requested. The accessors do not take the lock; callers who need it get it
 * through getLock.
 */
#include <vantixdataprocessingcore/image.h>

#include <gcbase/exceptions.h>

#include <cstring>

namespace Vantix {
namespace DataProcessing {
namespace Core {

DateTime DateTime::now()
{
    return DateTime{std::chrono::system_clock::now()};
}

InvalidValueError::InvalidValueError(const GenICam::gcstring& message, const DateTime& time)
    : m_message(message)
    , m_time(time)
{ }

Image::Image(Vantix::EPixelType pixelType, std::uint32_t width, std::uint32_t height, std::size_t paddingX,
             const std::shared_ptr<IBufferProvider>& bufferProvider,
             const std::shared_ptr<Threading::RecursiveMutex>& lock)
    : m_pixelType(pixelType)
    , m_width(width)
    , m_height(height)
    , m_paddingX(paddingX)
    , m_bufferSize(Vantix::ComputeBufferSize(pixelType, width, height, paddingX))
    , m_lock(lock)
{
    // The provider is required even when the computed size is 0 and nothing would be allocated.
    if (!bufferProvider)
        throw GenICam::InvalidArgumentException("No buffer provider passed.", "image", __LINE__);
    // With size 0 the buffer pointer stays null, which isEmpty reports as empty.
    if (m_bufferSize > 0)
    {
        m_buffer = bufferProvider->allocate(m_bufferSize);
        if (!m_buffer)
            throw GenICam::BadAllocException("Could not allocate the image buffer.", "image", __LINE__);
    }
}

// The pixels are copied, not shared, and the new buffer comes from the heap whichever provider
// made the source's. An error state is copied along, while the lock is the caller's choice.
Image::Image(const Image& other, const std::shared_ptr<Threading::RecursiveMutex>& lock)
    : m_pixelType(other.m_pixelType)
    , m_width(other.m_width)
    , m_height(other.m_height)
    , m_paddingX(other.m_paddingX)
    , m_bufferSize(other.m_bufferSize)
    , m_hasError(other.m_hasError)
    , m_error(other.m_error)
    , m_lock(lock)
{
    if (other.m_buffer && m_bufferSize > 0)
    {
        m_buffer = HeapBufferProvider().allocate(m_bufferSize);
        std::memcpy(m_buffer.get(), other.m_buffer.get(), m_bufferSize);
    }
}

Image::Image(const InvalidValueError& error, const std::shared_ptr<Threading::RecursiveMutex>& lock)
    : m_hasError(true)
    , m_error(error)
    , m_lock(lock)
{ }

Image::~Image() = default;

bool Image::isEmpty(bool errorIsEmpty) const
{
    if (m_hasError && errorIsEmpty)
        return true;
    // Width and height are tested as well as the buffer, because the buffer size also depends on
    // the padding.
    return !m_buffer || m_width == 0 || m_height == 0;
}

bool Image::hasError() const
{
    return m_hasError;
}
InvalidValueError Image::getError() const
{
    return m_error;
}
Vantix::EPixelType Image::getPixelType() const
{
    return m_pixelType;
}
std::uint32_t Image::getWidth() const
{
    return m_width;
}
std::uint32_t Image::getHeight() const
{
    return m_height;
}
std::size_t Image::getPaddingX() const
{
    return m_paddingX;
}
std::size_t Image::getStride() const
{
    return Vantix::ComputeStride(m_width, m_pixelType, m_paddingX);
}
std::size_t Image::getBufferSize() const
{
    return m_bufferSize;
}
void* Image::getBuffer()
{
    return m_buffer.get();
}
const void* Image::getConstBuffer() const
{
    return m_buffer.get();
}
std::shared_ptr<Threading::RecursiveMutex> Image::getLock() const
{
    return m_lock;
}

} // namespace Core
} // namespace DataProcessing
} // namespace Vantix
