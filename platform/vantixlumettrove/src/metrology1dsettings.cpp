/*
 * Builds the default measuring rectangle and keeps the teach image as a copy. Setter and getter
 * both go through copyImage, which allocates a new Image, so both need a buffer provider.
 */
#include <vantixlumettrove/metrology1dsettings.h>

#include <gcbase/exceptions.h>

#include <vantixdataprocessingcore/threading.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace Plugin {
namespace VantixLumetTrove {

namespace {
using Vantix::DataProcessing::Core::IImage;
using Vantix::DataProcessing::Core::Image;

Metrology1DSettings::ImagePtr copyImage(const Metrology1DSettings::ImagePtr& image,
                                        const Metrology1DSettings::BufferProviderPtr& bufferProvider)
{
    // Checked before the image, so a null provider throws even when there is nothing to copy.
    if (!bufferProvider)
        throw GenICam::InvalidArgumentException("No buffer provider passed.", "metrology1dsettings", __LINE__);
    const IImage* source = image.get();
    // A null or empty source gives a null pointer, so passing one to setTeachImage clears the
    // stored image.
    if (!source || source->isEmpty(true))
        return Metrology1DSettings::ImagePtr();
    auto* copy = new Image(source->getPixelType(), source->getWidth(), source->getHeight(), source->getPaddingX(),
                           bufferProvider, std::make_shared<Vantix::DataProcessing::Threading::RecursiveMutex>());
    Metrology1DSettings::ImagePtr result(copy);
    // The smaller size bounds the copy, so memcpy neither reads past the source nor writes past
    // the copy: with 1000 and 1024 bytes, 1000 are copied.
    const std::size_t size = std::min(copy->getBufferSize(), source->getBufferSize());
    std::memcpy(copy->getBuffer(), source->getConstBuffer(), size);
    return result;
}
} // namespace

Metrology1DSettings::Metrology1DSettings()
    : m_rect2(sm_defaultRowCenter, sm_defaultColumnCenter, sm_defaultAngleDeg, sm_defaultFullLength1,
              sm_defaultFullLength2)
{ }

Metrology1DSettings::ImagePtr Metrology1DSettings::teachImage(const BufferProviderPtr& bufferProvider) const
{
    return copyImage(m_teachImage, bufferProvider);
}

void Metrology1DSettings::setTeachImage(const ImagePtr& image, const BufferProviderPtr& bufferProvider)
{
    m_teachImage = copyImage(image, bufferProvider);
}

} // namespace VantixLumetTrove
} // namespace Plugin
