#pragma once

// The plug-in's entry points, bound by name by the core plug-in loader.

namespace Vantix {
namespace DataProcessing {
namespace Utils {
class IObject;
} // namespace Utils
} // namespace DataProcessing
} // namespace Vantix

#define VANTIX_PLUGIN_EXPORT __attribute__((visibility("default")))

#define VANTIX_DECLARE_EDITOR_MODULE(Module) \
    VANTIX_PLUGIN_EXPORT Vantix::DataProcessing::Utils::IObject* create_##Module(); \
    VANTIX_PLUGIN_EXPORT void destroy_##Module(Vantix::DataProcessing::Utils::IObject* object);

extern "C" {

// Plug-in interface version: 2.
VANTIX_PLUGIN_EXPORT int get_InterfaceVersion();
// A copy of the static description on the C heap; give it back through destroy_Info.
VANTIX_PLUGIN_EXPORT char* create_StaticInfo();
// No dynamic description: null.
VANTIX_PLUGIN_EXPORT char* create_DynamicInfo();
// Frees *pBuffer and sets it to null; pBuffer must not be null.
VANTIX_PLUGIN_EXPORT void destroy_Info(char** pBuffer);

VANTIX_DECLARE_EDITOR_MODULE(ColorClassifierBasicEditor)
VANTIX_DECLARE_EDITOR_MODULE(RegionFeatureExtractionEditor)
VANTIX_DECLARE_EDITOR_MODULE(RegionSelectionEditor)
VANTIX_DECLARE_EDITOR_MODULE(RegionMorphologyEditor)
VANTIX_DECLARE_EDITOR_MODULE(CalibrationBasicEditor)
VANTIX_DECLARE_EDITOR_MODULE(BarcodeReaderBasicEditor)
VANTIX_DECLARE_EDITOR_MODULE(BarcodeReaderProEditor)
VANTIX_DECLARE_EDITOR_MODULE(DataMatrixCodeReaderBasicEditor)
VANTIX_DECLARE_EDITOR_MODULE(DataMatrixCodeReaderProEditor)
VANTIX_DECLARE_EDITOR_MODULE(QRCodeReaderBasicEditor)
VANTIX_DECLARE_EDITOR_MODULE(QRCodeReaderProEditor)
VANTIX_DECLARE_EDITOR_MODULE(GeometricPatternMatchingBasicEditor)
VANTIX_DECLARE_EDITOR_MODULE(GeometricPatternMatchingProEditor)
VANTIX_DECLARE_EDITOR_MODULE(TemplateMatchingBasicEditor)
VANTIX_DECLARE_EDITOR_MODULE(MeasurementsBasicEditor)
VANTIX_DECLARE_EDITOR_MODULE(AbsoluteThresholdingBasicEditor)
VANTIX_DECLARE_EDITOR_MODULE(AutoThresholdingBasicEditor)
VANTIX_DECLARE_EDITOR_MODULE(RelativeThresholdingBasicEditor)

} // extern "C"
