#pragma once

#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/utils/cowptr_impl.h>
#include <vantixdataprocessinggui/core/imagemetatype.h>

// The data-processing image that travels with the shown QImage.
using VantixImagePtr = Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>;
