#pragma once

// The image pointer as a Qt meta type, for queued signals. Registered by name as
// "Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>".

#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/utils/cowptr_impl.h>

#include <QMetaType>

Q_DECLARE_METATYPE(Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>)
