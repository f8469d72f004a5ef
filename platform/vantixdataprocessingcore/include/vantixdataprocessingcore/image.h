/*
 * Declares the image object of the processing core: an abstract interface for geometry, pixel
 * access, error state and locking, and a concrete class that holds these in its members. An image
 * is built either with pixels, taking a buffer provider, or from an error that says why there are
 * none. Buffer and lock are held through shared pointers.
 */
#pragma once

#include <vantixdataprocessingcore/bufferprovider.h>
#include <vantixdataprocessingcore/threading.h>
#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <vantixbase/pixeltype.h>

#include <gcbase/gcstring.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>

namespace Vantix {
namespace DataProcessing {
namespace Core {

struct DateTime
{
    std::chrono::system_clock::time_point time;
    static DateTime now();
};

// Why an image holds no pixels.
class InvalidValueError
{
public:
    // Leaves an empty message and the clock's epoch as time.
    InvalidValueError() = default;
    InvalidValueError(const GenICam::gcstring& message, const DateTime& time);
    // The reference points into this error object, so copy the text if it must outlast a
    // temporary, such as the value returned by getError().
    const GenICam::gcstring& getMessage() const { return m_message; }
    const DateTime& getTime() const { return m_time; }

private:
    GenICam::gcstring m_message;
    DateTime m_time;
};

// An image: pixel type, size, and a buffer whose every line is followed by paddingX bytes.
class IImage : public Utils::IObject
{
public:
    // No usable pixels: no buffer, a zero size, or (with errorIsEmpty) an error image.
    virtual bool isEmpty(bool errorIsEmpty = true) const = 0;
    // Tells an error image apart from one that is merely empty, which isEmpty() with its default
    // argument does not.
    virtual bool hasError() const = 0;
    virtual InvalidValueError getError() const = 0;
    virtual Vantix::EPixelType getPixelType() const = 0;
    virtual std::uint32_t getWidth() const = 0;
    virtual std::uint32_t getHeight() const = 0;
    virtual std::size_t getPaddingX() const = 0;
    // Bytes of one line, padding included.
    virtual std::size_t getStride() const = 0;
    virtual std::size_t getBufferSize() const = 0;
    virtual void* getBuffer() = 0;
    virtual const void* getConstBuffer() const = 0;
    // Fetches padding and buffer in one call, built on the virtual getters. The getBuffer()
    // override in Image hides this overload, so call it through an IImage reference or pointer;
    // the same goes for the const version.
    void* getBuffer(std::size_t& paddingX)
    {
        paddingX = getPaddingX();
        return getBuffer();
    }
    const void* getConstBuffer(std::size_t& paddingX) const
    {
        paddingX = getPaddingX();
        return getConstBuffer();
    }
    // Returning shared ownership lets a caller keep the mutex alive even if the image is destroyed
    // while it is locked.
    virtual std::shared_ptr<Threading::RecursiveMutex> getLock() const = 0;
};

class Image : public IImage
{
    VANTIX_OBJECT_PROTOCOL(Image)

public:
    Image(Vantix::EPixelType pixelType, std::uint32_t width, std::uint32_t height, std::size_t paddingX,
          const std::shared_ptr<IBufferProvider>& bufferProvider,
          const std::shared_ptr<Threading::RecursiveMutex>& lock);
    // Deep copy of the pixels, with a lock of its own.
    Image(const Image& other, const std::shared_ptr<Threading::RecursiveMutex>& lock);
    // An error image without pixels.
    Image(const InvalidValueError& error, const std::shared_ptr<Threading::RecursiveMutex>& lock);
    ~Image() override;

    // With plain copying deleted, a copy has to go through the constructor above that takes a lock
    // argument.
    Image(const Image&) = delete;
    Image& operator=(const Image&) = delete;

    bool isEmpty(bool errorIsEmpty = true) const override;
    bool hasError() const override;
    InvalidValueError getError() const override;
    Vantix::EPixelType getPixelType() const override;
    std::uint32_t getWidth() const override;
    std::uint32_t getHeight() const override;
    std::size_t getPaddingX() const override;
    std::size_t getStride() const override;
    std::size_t getBufferSize() const override;
    void* getBuffer() override;
    const void* getConstBuffer() const override;
    std::shared_ptr<Threading::RecursiveMutex> getLock() const override;

private:
    // The initial values describe an image without pixels: undefined type and zero size, which
    // isEmpty() is specified to report as empty.
    Vantix::EPixelType m_pixelType = Vantix::PixelType_Undefined;
    std::uint32_t m_width = 0;
    std::uint32_t m_height = 0;
    std::size_t m_paddingX = 0;
    std::size_t m_bufferSize = 0;
    // The deleter travels with the pointer, so memory from any kind of provider is released the
    // right way when the last owner lets go.
    std::shared_ptr<std::uint8_t> m_buffer;
    bool m_hasError = false;
    InvalidValueError m_error;
    std::shared_ptr<Threading::RecursiveMutex> m_lock;
};

} // namespace Core
} // namespace DataProcessing
} // namespace Vantix
