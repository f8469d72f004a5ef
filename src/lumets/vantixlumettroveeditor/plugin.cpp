// Entry points of the editor plug-in.

#include "plugin.h"

#include "vantixlumettroveeditor_info.h"

#include "barcodeeditorbasic.h"
#include "barcodeeditorpro.h"
#include "calibrationeditor/calibrationeditor.h"
#include "colorclassifiereditor.h"
#include "datamatrixcodeeditorbasic.h"
#include "datamatrixcodeeditorpro.h"
#include "featureextractioneditor.h"
#include "geometricpatternmatchingeditorbasic.h"
#include "geometricpatternmatchingeditorpro.h"
#include "metrology1deditor.h"
#include "qrcodeeditorbasic.h"
#include "qrcodeeditorpro.h"
#include "regionmorphologyeditor.h"
#include "regionselectioneditor.h"
#include "templatematchingeditorbasic.h"
#include "thresholdabsoluteeditor.h"
#include "thresholdautoeditor.h"
#include "thresholdrelativeeditor.h"

#include <vantixdataprocessingcore/logging.h>
#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <cassert>
#include <cstdlib>
#include <cstring>

using Vantix::DataProcessing::Utils::IObject;

namespace {

// What a destroy function is handed is deleted only when it is an editor of that function's module;
// another module's editor or a foreign object is left alone and logged.
template <class Editor>
void destroyEditorOfModule(IObject* object, const char* module)
{
    if (!object)
        return;
    Editor* editor = Vantix::DataProcessing::Utils::type_cast<Editor>(object);
    if (!editor)
    {
        static const int category = Vantix::DataProcessing::Utils::getCatId("vantix.dataprocessing.lumet.Plugin");
        Vantix::DataProcessing::Utils::createLogEntry(
            3, category, "destroy_%s %p: The object is not an editor of this module; it is not deleted.", module,
            static_cast<void*>(object));
        return;
    }
    delete editor;
}

} // namespace

// The editor is built without parent and without object; `new` frees the memory again when the
// constructor throws. The destroy function casts back through the type registry, so that only an
// editor of its own module is deleted.
#define VANTIX_DEFINE_EDITOR_MODULE(Module, Class) \
    IObject* create_##Module() \
    { \
        return static_cast<IObject*>(new Plugin::VantixLumetTroveCompanion::Class()); \
    } \
    void destroy_##Module(IObject* object) \
    { \
        destroyEditorOfModule<Plugin::VantixLumetTroveCompanion::Class>(object, #Module); \
    }

extern "C" {

int get_InterfaceVersion()
{
    return 2;
}

char* create_StaticInfo()
{
    const std::size_t size = std::strlen(Plugin::VantixLumetTroveCompanion::staticInfoText) + 1;
    char* buffer = static_cast<char*>(std::malloc(size));
    if (buffer)
        std::memcpy(buffer, Plugin::VantixLumetTroveCompanion::staticInfoText, size);
    return buffer;
}

char* create_DynamicInfo()
{
    return nullptr;
}

void destroy_Info(char** pBuffer)
{
    assert(pBuffer);
    if (!pBuffer)
        return;
    std::free(*pBuffer);
    *pBuffer = nullptr;
}

VANTIX_DEFINE_EDITOR_MODULE(ColorClassifierBasicEditor, ColorClassifierEditor)
VANTIX_DEFINE_EDITOR_MODULE(RegionFeatureExtractionEditor, FeatureExtractionEditor)
VANTIX_DEFINE_EDITOR_MODULE(RegionSelectionEditor, RegionSelectionEditor)
VANTIX_DEFINE_EDITOR_MODULE(RegionMorphologyEditor, RegionMorphologyEditor)
VANTIX_DEFINE_EDITOR_MODULE(CalibrationBasicEditor, CalibrationEditor)
VANTIX_DEFINE_EDITOR_MODULE(BarcodeReaderBasicEditor, BarcodeEditorBasic)
VANTIX_DEFINE_EDITOR_MODULE(BarcodeReaderProEditor, BarcodeEditorPro)
VANTIX_DEFINE_EDITOR_MODULE(DataMatrixCodeReaderBasicEditor, DataMatrixCodeEditorBasic)
VANTIX_DEFINE_EDITOR_MODULE(DataMatrixCodeReaderProEditor, DataMatrixCodeEditorPro)
VANTIX_DEFINE_EDITOR_MODULE(QRCodeReaderBasicEditor, QrCodeEditorBasic)
VANTIX_DEFINE_EDITOR_MODULE(QRCodeReaderProEditor, QrCodeEditorPro)
VANTIX_DEFINE_EDITOR_MODULE(GeometricPatternMatchingBasicEditor, GeometricPatternMatchingEditorBasic)
VANTIX_DEFINE_EDITOR_MODULE(GeometricPatternMatchingProEditor, GeometricPatternMatchingEditorPro)
VANTIX_DEFINE_EDITOR_MODULE(TemplateMatchingBasicEditor, TemplateMatchingEditorBasic)
VANTIX_DEFINE_EDITOR_MODULE(MeasurementsBasicEditor, Metrology1DEditor)
VANTIX_DEFINE_EDITOR_MODULE(AbsoluteThresholdingBasicEditor, ThresholdAbsoluteEditor)
VANTIX_DEFINE_EDITOR_MODULE(AutoThresholdingBasicEditor, ThresholdAutoEditor)
VANTIX_DEFINE_EDITOR_MODULE(RelativeThresholdingBasicEditor, ThresholdRelativeEditor)

} // extern "C"
