// The tool types, registered (bases first) when the library is loaded.

#include <vantixlumettrove/barcodebase.h>
#include <vantixlumettrove/barcodebasic.h>
#include <vantixlumettrove/barcodepro.h>
#include <vantixlumettrove/calibration.h>
#include <vantixlumettrove/colorclassifier.h>
#include <vantixlumettrove/datacodebase.h>
#include <vantixlumettrove/datamatrixcodebasic.h>
#include <vantixlumettrove/datamatrixcodepro.h>
#include <vantixlumettrove/featureextraction.h>
#include <vantixlumettrove/geometricpatternmatchingbasic.h>
#include <vantixlumettrove/geometricpatternmatchingpro.h>
#include <vantixlumettrove/matchingbase.h>
#include <vantixlumettrove/metrology1d.h>
#include <vantixlumettrove/qrcodebasic.h>
#include <vantixlumettrove/qrcodepro.h>
#include <vantixlumettrove/regionmorphology.h>
#include <vantixlumettrove/regionselection.h>
#include <vantixlumettrove/templatematchingbasic.h>
#include <vantixlumettrove/thresholdabsolute.h>
#include <vantixlumettrove/thresholdauto.h>
#include <vantixlumettrove/thresholdrelative.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

namespace {

using namespace Plugin::VantixLumetTrove;
namespace Utils = Vantix::DataProcessing::Utils;
using Utils::TypeRegistrar;

// The constructors of these constants do the registering, and nothing here uses the objects
// afterwards. Objects in one source file are initialised from top to bottom, so a base's registrar
// must stand above those that list it. The first template argument is the type itself, the others
// are its bases, and the string is the name it is registered under.
const TypeRegistrar<ColorClassifier, Utils::IObject>
    registerColorClassifier("Plugin::VantixLumetTrove::ColorClassifier");
const TypeRegistrar<FeatureExtraction, Utils::IObject>
    registerFeatureExtraction("Plugin::VantixLumetTrove::FeatureExtraction");
const TypeRegistrar<RegionSelection, Utils::IObject>
    registerRegionSelection("Plugin::VantixLumetTrove::RegionSelection");
const TypeRegistrar<RegionMorphology, Utils::IObject>
    registerRegionMorphology("Plugin::VantixLumetTrove::RegionMorphology");
// Like the three tools above, it lists IObject as its sole base, so its place in the order is
// free.
const TypeRegistrar<Calibration, Utils::IObject> registerCalibration("Plugin::VantixLumetTrove::Calibration");
// Must stay above the two barcode readers, which both list BarcodeBase.
const TypeRegistrar<BarcodeBase, Utils::IObject> registerBarcodeBase("Plugin::VantixLumetTrove::BarcodeBase");
// Registered as "Barcode", without the Basic of the class name; code that looks it up by name has
// to use the registered string.
const TypeRegistrar<BarcodeBasic, BarcodeBase, Utils::IObject>
    registerBarcodeBasic("Plugin::VantixLumetTrove::Barcode");
const TypeRegistrar<BarcodePro, BarcodeBase, Utils::IObject> registerBarcodePro("Plugin::VantixLumetTrove::BarcodePro");
// Base of four readers, two for Data Matrix and two for QR codes, so it comes before all of them.
const TypeRegistrar<DataCodeBase, Utils::IObject> registerDataCodeBase("Plugin::VantixLumetTrove::DataCodeBase");
// The basic variant again drops its suffix in the registered name, while the Pro variant keeps it;
// the QR pair follows the same pattern.
const TypeRegistrar<DataMatrixCodeBasic, DataCodeBase, Utils::IObject>
    registerDataMatrixCodeBasic("Plugin::VantixLumetTrove::DataMatrixCode");
const TypeRegistrar<DataMatrixCodePro, DataCodeBase, Utils::IObject>
    registerDataMatrixCodePro("Plugin::VantixLumetTrove::DataMatrixCodePro");
const TypeRegistrar<QrCodeBasic, DataCodeBase, Utils::IObject> registerQrCodeBasic("Plugin::VantixLumetTrove::QrCode");
const TypeRegistrar<QrCodePro, DataCodeBase, Utils::IObject> registerQrCodePro("Plugin::VantixLumetTrove::QrCodePro");
// Has to precede the three matching tools below.
const TypeRegistrar<MatchingBase, Utils::IObject> registerMatchingBase("Plugin::VantixLumetTrove::MatchingBase");
// Here the pattern turns round: the basic class keeps its suffix as "PatternMatchingBasic", and
// the Pro class is the one registered without a suffix, as "PatternMatching". Swapping the two
// strings would still compile but exchange the tools.
const TypeRegistrar<GeometricPatternMatchingBasic, MatchingBase, Utils::IObject>
    registerGeometricPatternMatchingBasic("Plugin::VantixLumetTrove::PatternMatchingBasic");
const TypeRegistrar<GeometricPatternMatchingPro, MatchingBase, Utils::IObject>
    registerGeometricPatternMatchingPro("Plugin::VantixLumetTrove::PatternMatching");
const TypeRegistrar<TemplateMatchingBasic, MatchingBase, Utils::IObject>
    registerTemplateMatchingBasic("Plugin::VantixLumetTrove::TemplateMatchingBasic");
const TypeRegistrar<Metrology1D, Utils::IObject> registerMetrology1D("Plugin::VantixLumetTrove::Metrology1D");
// The three threshold tools list no common base besides IObject, so none of them depends on
// another being registered first.
const TypeRegistrar<ThresholdAbsolute, Utils::IObject>
    registerThresholdAbsolute("Plugin::VantixLumetTrove::ThresholdAbsolute");
const TypeRegistrar<ThresholdAuto, Utils::IObject> registerThresholdAuto("Plugin::VantixLumetTrove::ThresholdAuto");
const TypeRegistrar<ThresholdRelative, Utils::IObject>
    registerThresholdRelative("Plugin::VantixLumetTrove::ThresholdRelative");

} // namespace
