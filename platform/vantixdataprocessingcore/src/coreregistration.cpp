// The core's own types, registered when the library is loaded.

#include <vantixdataprocessingcore/image.h>
#include <vantixdataprocessingcore/region.h>
#include <vantixdataprocessingcore/utils/cowptr_impl.h>
#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace {

using namespace Vantix::DataProcessing;
using Utils::TypeRegistrar;

// Objects in one source file are constructed in the order written, so IObject comes before the
// types that name it as an ancestor.
const TypeRegistrar<Utils::IObject> registerIObject("Vantix::DataProcessing::Utils::IObject");
const TypeRegistrar<Core::IImage, Utils::IObject> registerIImage("Vantix::DataProcessing::Core::IImage");
const TypeRegistrar<Core::IRegion, Utils::IObject> registerIRegion("Vantix::DataProcessing::Core::IRegion");
// The ancestor list is flat: Image names IImage and also IObject, which it reaches through IImage.
const TypeRegistrar<Core::Image, Core::IImage, Utils::IObject> registerImage("Vantix::DataProcessing::Core::Image");
const TypeRegistrar<Core::Region, Core::IRegion, Utils::IObject> registerRegion("Vantix::DataProcessing::Core::Region");
// The pointer types name no ancestors, although the interfaces they point to do.
const TypeRegistrar<Utils::COWPtr<Core::IImage>>
    registerImagePtr("Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IImage>");
const TypeRegistrar<Utils::COWPtr<Core::IRegion>>
    registerRegionPtr("Vantix::DataProcessing::Utils::COWPtr<Vantix::DataProcessing::Core::IRegion>");

} // namespace
