// Load-time registration of the plug-in's 21 editor types, bases first.

#include "barcodeeditorbasic.h"
#include "barcodeeditorpro.h"
#include "calibrationeditor/calibrationeditor.h"
#include "colorclassifiereditor.h"
#include "datacodeeditorbasic.h"
#include "datacodeeditorpro.h"
#include "datamatrixcodeeditorbasic.h"
#include "datamatrixcodeeditorpro.h"
#include "featureextractioneditor.h"
#include "geometricpatternmatchingeditorbasic.h"
#include "geometricpatternmatchingeditorpro.h"
#include "matchingeditor_base/matchingeditorbase.h"
#include "metrology1deditor.h"
#include "qrcodeeditorbasic.h"
#include "qrcodeeditorpro.h"
#include "regionmorphologyeditor.h"
#include "regionselectioneditor.h"
#include "templatematchingeditorbasic.h"
#include "thresholdabsoluteeditor.h"
#include "thresholdautoeditor.h"
#include "thresholdrelativeeditor.h"

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace Plugin {
namespace VantixLumetTroveCompanion {

namespace {

using Vantix::DataProcessing::Utils::IObject;
using Vantix::DataProcessing::Utils::TypeRegistrar;
using Vantix::DataProcessingGui::Core::EditorWidgetBase;

// The arguments run from the type itself up to the root interface. This form is for editors
// registered directly below EditorWidgetBase.
template <class T>
using EditorRegistrar = TypeRegistrar<T, EditorWidgetBase, IObject>;
// Names one registered base between the editor and EditorWidgetBase. The registrar of that base
// must stand further up, because objects in one source file are constructed in the order of their
// definitions.
template <class T, class Base>
using DerivedEditorRegistrar = TypeRegistrar<T, Base, EditorWidgetBase, IObject>;

// Relies on the joining of adjacent string literals, so the argument must be a literal:
// "QrCodeEditor" gives "Plugin::VantixLumetTroveCompanion::QrCodeEditor".
#define VANTIX_EDITOR_TYPE_NAME(name) GenICam::gcstring("Plugin::VantixLumetTroveCompanion::" name)

// Constructed in this order during the plug-in's static initialisation; each logs its own failure.
const EditorRegistrar<BarcodeEditorBasic> registerBarcodeEditor(VANTIX_EDITOR_TYPE_NAME("BarcodeEditor"));
// The string is independent of the C++ class name: the basic barcode editor above is registered
// without its suffix, this one with it. Renaming a class must not silently change its string,
// since a lookup by name depends on it.
const EditorRegistrar<BarcodeEditorPro> registerBarcodeEditorPro(VANTIX_EDITOR_TYPE_NAME("BarcodeEditorPro"));
const EditorRegistrar<CalibrationEditor> registerCalibrationEditor(VANTIX_EDITOR_TYPE_NAME("CalibrationEditor"));
const EditorRegistrar<ColorClassifierEditor>
    registerColorClassifierEditor(VANTIX_EDITOR_TYPE_NAME("ColorClassifierEditor"));
const EditorRegistrar<DataCodeEditorBasic> registerDataCodeEditorBasic(VANTIX_EDITOR_TYPE_NAME("DataCodeEditorBasic"));
// The chain leaves out the DataCodeEditorCommon template that lies between this class and
// EditorWidgetBase. The constructor is protected, so the entry serves as a base for the Data
// Matrix and QR editors below.
const EditorRegistrar<DataCodeEditorPro> registerDataCodeEditorPro(VANTIX_EDITOR_TYPE_NAME("DataCodeEditorPro"));
// For the data-code editors the name without suffix means the basic variant.
const DerivedEditorRegistrar<DataMatrixCodeEditorBasic, DataCodeEditorBasic>
    registerDataMatrixCodeEditor(VANTIX_EDITOR_TYPE_NAME("DataMatrixCodeEditor"));
const DerivedEditorRegistrar<DataMatrixCodeEditorPro, DataCodeEditorPro>
    registerDataMatrixCodeEditorPro(VANTIX_EDITOR_TYPE_NAME("DataMatrixCodeEditorPro"));
const DerivedEditorRegistrar<QrCodeEditorBasic, DataCodeEditorBasic>
    registerQrCodeEditor(VANTIX_EDITOR_TYPE_NAME("QrCodeEditor"));
const DerivedEditorRegistrar<QrCodeEditorPro, DataCodeEditorPro>
    registerQrCodeEditorPro(VANTIX_EDITOR_TYPE_NAME("QrCodeEditorPro"));
const EditorRegistrar<FeatureExtractionEditor>
    registerFeatureExtractionEditor(VANTIX_EDITOR_TYPE_NAME("FeatureExtractionEditor"));
// Has to precede the two pattern matching editors and the template matching editor, which name it
// as their base.
const EditorRegistrar<MatchingEditorBase> registerMatchingEditorBase(VANTIX_EDITOR_TYPE_NAME("MatchingEditorBase"));
const DerivedEditorRegistrar<GeometricPatternMatchingEditorBasic, MatchingEditorBase>
    registerPatternMatchingEditorBasic(VANTIX_EDITOR_TYPE_NAME("PatternMatchingEditorBasic"));
// Here the name without suffix means the pro variant, the reverse of the barcode and data-code
// editors; the basic one carries its suffix.
const DerivedEditorRegistrar<GeometricPatternMatchingEditorPro, MatchingEditorBase>
    registerPatternMatchingEditor(VANTIX_EDITOR_TYPE_NAME("PatternMatchingEditor"));
// From here down the registered names equal the class names.
const EditorRegistrar<Metrology1DEditor> registerMetrology1DEditor(VANTIX_EDITOR_TYPE_NAME("Metrology1DEditor"));
const EditorRegistrar<RegionMorphologyEditor>
    registerRegionMorphologyEditor(VANTIX_EDITOR_TYPE_NAME("RegionMorphologyEditor"));
const EditorRegistrar<RegionSelectionEditor>
    registerRegionSelectionEditor(VANTIX_EDITOR_TYPE_NAME("RegionSelectionEditor"));
const DerivedEditorRegistrar<TemplateMatchingEditorBasic, MatchingEditorBase>
    registerTemplateMatchingEditorBasic(VANTIX_EDITOR_TYPE_NAME("TemplateMatchingEditorBasic"));
const EditorRegistrar<ThresholdAbsoluteEditor>
    registerThresholdAbsoluteEditor(VANTIX_EDITOR_TYPE_NAME("ThresholdAbsoluteEditor"));
const EditorRegistrar<ThresholdAutoEditor> registerThresholdAutoEditor(VANTIX_EDITOR_TYPE_NAME("ThresholdAutoEditor"));
// Static objects are destroyed in reverse order, so derived editors' registrars go before those of
// their bases.
const EditorRegistrar<ThresholdRelativeEditor>
    registerThresholdRelativeEditor(VANTIX_EDITOR_TYPE_NAME("ThresholdRelativeEditor"));

#undef VANTIX_EDITOR_TYPE_NAME

} // namespace

} // namespace VantixLumetTroveCompanion
} // namespace Plugin
