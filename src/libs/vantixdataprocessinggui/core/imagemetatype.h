#pragma once

// The image pointer as a Qt meta type, for queued signals and QVariant.

#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/utils/cowptr_impl.h>

#include <QMetaType>

Q_DECLARE_METATYPE(Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>)

namespace Vantix {
namespace DataProcessingGui {
namespace Core {

// Registers the image pointer under the name
// "Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>"; returns its id.
inline int registerImageMetaType()
{
    static const int id = qRegisterMetaType<DataProcessing::Utils::COWPtr<DataProcessing::Core::IImage>>(
        "Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>");
    return id;
}

} // namespace Core
} // namespace DataProcessingGui
} // namespace Vantix
