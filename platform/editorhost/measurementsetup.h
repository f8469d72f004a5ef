#pragma once

#include "hostimage.h"

#include <vantixdataprocessingcore/iobject.h>

#include <memory>

// What a host run leaves in a measurement tool that was given an input image: that image in gray as
// the teach image and the measuring rectangle across the strongest edge on the image's middle column
// or row, so that the editor opens on a measured preview.
namespace MeasurementSetup {
// False when the tool is no measurement tool or the image cannot be turned gray.
bool teachOnInputImage(const std::shared_ptr<Vantix::DataProcessing::Utils::IObject>& tool,
                       const HostImage::ImagePtr& image);
} // namespace MeasurementSetup
