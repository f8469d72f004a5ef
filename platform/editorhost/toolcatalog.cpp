/*
 * Maps the registered type names of the plug-in's tools to code that creates them and gives them
 * sample inputs. catalogue() holds one Maker for each name, and the maker template fills it with
 * two functions that hide the concrete class behind IObject. A caller creates a tool by name and
 * later passes the same name back with it, because the name alone decides which class the object
 * is cast to. Inputs are set while the tool's own lock is held. A second table lists the names
 * that differ from their class and serves the search from class to name.
 */
#include "toolcatalog.h"

#include <vantixlumettrove/barcodebasic.h>
#include <vantixlumettrove/barcodepro.h>
#include <vantixlumettrove/calibration.h>
#include <vantixlumettrove/colorclassifier.h>
#include <vantixlumettrove/datamatrixcodebasic.h>
#include <vantixlumettrove/datamatrixcodepro.h>
#include <vantixlumettrove/featureextraction.h>
#include <vantixlumettrove/geometricpatternmatchingbasic.h>
#include <vantixlumettrove/geometricpatternmatchingpro.h>
#include <vantixlumettrove/metrology1d.h>
#include <vantixlumettrove/qrcodebasic.h>
#include <vantixlumettrove/qrcodepro.h>
#include <vantixlumettrove/regionmorphology.h>
#include <vantixlumettrove/regionselection.h>
#include <vantixlumettrove/templatematchingbasic.h>
#include <vantixlumettrove/thresholdabsolute.h>
#include <vantixlumettrove/thresholdauto.h>
#include <vantixlumettrove/thresholdrelative.h>

#include <QSettings>
#include <QString>
#include <QTranslator>

#include <cmath>
#include <functional>
#include <map>
#include <type_traits>
#include <utility>

namespace {

using Vantix::DataProcessing::Utils::IObject;

// The two operations on one tool class with its type erased, so that tools of unrelated classes
// fit into one map. setInputImage returns false for a class that takes no input image.
struct Maker
{
    std::function<std::shared_ptr<IObject>()> create;
    std::function<bool(const std::shared_ptr<IObject>&, const HostImage::ImagePtr&)> setInputImage;
};

// Tools that take an input image offer setInputImage(image).
template <class Tool, class = void>
struct TakesInputImage : std::false_type
{ };
// Chosen only when the call setInputImage(image) compiles for the tool; otherwise the substitution
// fails quietly and the general template above answers false.
template <class Tool>
struct TakesInputImage<
    Tool, std::void_t<decltype(std::declval<Tool&>().setInputImage(std::declval<const HostImage::ImagePtr&>()))>>
    : std::true_type
{ };

// The matching tools start with the input image as teach image and a teach region around the largest
// part of the sample image, so that their editors open on that image with the region marked.
template <class Tool>
void teachSampleRegion(Tool& tool, const HostImage::ImagePtr& image)
{
    // Decided at compile time, because the teach setters need to exist only in classes derived
    // from MatchingBase; for other tools this function does nothing. The caller already holds the
    // tool's lock.
    if constexpr (std::is_base_of<Plugin::VantixLumetTrove::MatchingBase, Tool>::value)
    {
        using namespace Vantix::DataProcessing;
        std::vector<Core::RegionEntry> runs;
        // One run per row, 141 in all, from column 80 to 220: a square centred on column 150, row
        // 140, the same centre as the classifier's disc below.
        for (int row = 70; row <= 210; ++row)
            runs.emplace_back(80, 220, row);
        auto* region = new Core::Region(std::make_shared<Threading::RecursiveMutex>());
        region->setEntries(runs);
        tool.setTeachImage(image);
        tool.setTeachRegion(Utils::COWPtr<Core::IRegion>(region));
    }
    else
    {
        (void)tool;
        (void)image;
    }
}

// Builds the Maker of a tool class from lambdas that capture nothing, so a Maker can be copied
// into the map and used at any time.
template <class Tool>
Maker maker()
{
    Maker m;
    m.create = [] { return std::static_pointer_cast<IObject>(std::make_shared<Tool>()); };
    m.setInputImage = [](const std::shared_ptr<IObject>& object, const HostImage::ImagePtr& image) {
        // The call must not even be compiled for a tool without setInputImage(), which an ordinary
        // if would not prevent.
        if constexpr (TakesInputImage<Tool>::value)
        {
            // The cast is unchecked: the object has to be one that create() of this same Maker
            // made.
            auto* tool = static_cast<Tool*>(object.get());
            auto lock = tool->getLock();
            // Held over the input image and the teach region together, so that no other holder of
            // the lock meets the tool with only one of them set.
            lock->lock();
            tool->setInputImage(image);
            teachSampleRegion(*tool, image);
            lock->unlock();
            return true;
        }
        else
        {
            (void)object;
            (void)image;
            return false;
        }
    };
    return m;
}

// A text of the plug-in's editors as they show it: from the catalogue of the language the editors
// read from the settings (organisation "Corvane", application "Global", key "Language"; English for
// none or an unknown one), which the loaded plug-in carries; the source text where it has none.
QString editorText(const char* context, const char* sourceText)
{
    // Reads the user scope at the time of the call. In a run with its own language RunSettings has
    // moved that scope to its folder, so the language of the run is found here.
    const QString language =
        QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Corvane"), QStringLiteral("Global"))
            .value(QStringLiteral("Language"))
            .toString();
    const QString catalogue = QStringLiteral(":/lumet_translations/vantixlumettrove_%1");
    QTranslator translator;
    // A setting of "de" asks for ":/lumet_translations/vantixlumettrove_de"; when that cannot be
    // loaded, the English catalogue is tried. The translator is used directly and not installed,
    // so the application's own translations stay as they are.
    if (language.isEmpty() || !translator.load(catalogue.arg(language)))
        translator.load(catalogue.arg(QStringLiteral("en")));
    const QString text = translator.translate(context, sourceText);
    // translate() gives an empty text when no catalogue was loaded or the entry is missing.
    return text.isEmpty() ? QString::fromUtf8(sourceText) : text;
}

// The colour classifier of the main job comes with its teach inputs: the input image, a disc marked on
// it (on the sample image: inside the large bright part) and the state that asks for teaching, worded
// as the editor of the run's language words it, since a tool keeps the message its editor last showed.
template <>
Maker maker<Plugin::VantixLumetTrove::ColorClassifier>()
{
    using Plugin::VantixLumetTrove::ColorClassifier;
    // This specialisation has to stand before catalogue(), whose use of maker<ColorClassifier>()
    // would otherwise instantiate the general template.
    Maker m;
    m.create = [] { return std::static_pointer_cast<IObject>(std::make_shared<ColorClassifier>()); };
    m.setInputImage = [](const std::shared_ptr<IObject>& object, const HostImage::ImagePtr& image) {
        auto* tool = static_cast<ColorClassifier*>(object.get());
        std::vector<Vantix::DataProcessing::Core::RegionEntry> runs;
        const int centreX = 150, centreY = 140, radius = 40;
        for (int dy = -radius; dy <= radius; ++dy)
        {
            // Half the width of the disc at this row, by Pythagoras: dy = 0 gives 40 and the run
            // 110 to 190, dy = 24 gives 32 and the run 118 to 182 on row 164, dy = 40 gives 0 and
            // the single column 150.
            const int half = int(std::lround(std::sqrt(double(radius * radius - dy * dy))));
            runs.emplace_back(centreX - half, centreX + half, centreY + dy);
        }
        auto* region = new Vantix::DataProcessing::Core::Region(
            std::make_shared<Vantix::DataProcessing::Threading::RecursiveMutex>());
        region->setEntries(runs);
        auto lock = tool->getLock();
        lock->lock();
        tool->setInputImage(image);
        // Taken after the input image is set and used as the base, so that fields not assigned
        // below keep the tool's pending values.
        Plugin::VantixLumetTrove::ColorClassifierSettings settings = tool->pendingSettings();
        settings.teachImage = image;
        settings.teachRegion = Plugin::VantixLumetTrove::TeachInputs::RegionPtr(region);
        settings.teachRuns.reset();
        const QString message =
            editorText("Plugin::VantixLumetTroveCompanion::ColorClassifierEditor",
                       "Changes have been made that require teaching. To teach the new model, click the <b>Teach</b> "
                       "button.");
        settings.teachState =
            ColorClassifier::TeachState(3, message.toUtf8().constData(), Plugin::VantixLumetTrove::Severity_Warning);
        tool->presetSettings(settings);
        lock->unlock();
        return true;
    };
    return m;
}

// The stand-in class of a registered tool type where the two names differ.
const std::map<std::string, std::string>& classNames()
{
    // Each entry must agree with the class that catalogue() builds for the same name. A tool whose
    // two names differ needs a line in both tables, or typeNameOfClass() will not find it.
    static const std::map<std::string, std::string> names = {
        {"Plugin::VantixLumetTrove::Barcode", "BarcodeBasic"},
        {"Plugin::VantixLumetTrove::DataMatrixCode", "DataMatrixCodeBasic"},
        {"Plugin::VantixLumetTrove::PatternMatchingBasic", "GeometricPatternMatchingBasic"},
        {"Plugin::VantixLumetTrove::PatternMatching", "GeometricPatternMatchingPro"},
        {"Plugin::VantixLumetTrove::QrCode", "QrCodeBasic"},
    };
    return names;
}

// Built on the first call and not changed afterwards; each call returns the same map, which is why
// iterators from separate calls can be compared.
const std::map<std::string, Maker>& catalogue()
{
    using namespace Plugin::VantixLumetTrove;
    static const std::map<std::string, Maker> tools = {
        {"Plugin::VantixLumetTrove::Barcode", maker<BarcodeBasic>()},
        {"Plugin::VantixLumetTrove::BarcodePro", maker<BarcodePro>()},
        {"Plugin::VantixLumetTrove::Calibration", maker<Calibration>()},
        {"Plugin::VantixLumetTrove::ColorClassifier", maker<ColorClassifier>()},
        {"Plugin::VantixLumetTrove::DataMatrixCode", maker<DataMatrixCodeBasic>()},
        {"Plugin::VantixLumetTrove::DataMatrixCodePro", maker<DataMatrixCodePro>()},
        {"Plugin::VantixLumetTrove::FeatureExtraction", maker<FeatureExtraction>()},
        {"Plugin::VantixLumetTrove::PatternMatchingBasic", maker<GeometricPatternMatchingBasic>()},
        {"Plugin::VantixLumetTrove::PatternMatching", maker<GeometricPatternMatchingPro>()},
        {"Plugin::VantixLumetTrove::Metrology1D", maker<Metrology1D>()},
        {"Plugin::VantixLumetTrove::QrCode", maker<QrCodeBasic>()},
        {"Plugin::VantixLumetTrove::QrCodePro", maker<QrCodePro>()},
        {"Plugin::VantixLumetTrove::RegionMorphology", maker<RegionMorphology>()},
        {"Plugin::VantixLumetTrove::RegionSelection", maker<RegionSelection>()},
        {"Plugin::VantixLumetTrove::TemplateMatchingBasic", maker<TemplateMatchingBasic>()},
        {"Plugin::VantixLumetTrove::ThresholdAbsolute", maker<ThresholdAbsolute>()},
        {"Plugin::VantixLumetTrove::ThresholdAuto", maker<ThresholdAuto>()},
        {"Plugin::VantixLumetTrove::ThresholdRelative", maker<ThresholdRelative>()},
    };
    return tools;
}

} // namespace

std::shared_ptr<IObject> ToolCatalog::createTool(const std::string& typeName)
{
    // An unknown name gives a null pointer; otherwise each call makes a new tool.
    const auto found = catalogue().find(typeName);
    return found == catalogue().end() ? nullptr : found->second.create();
}

bool ToolCatalog::setInputImage(const std::string& typeName, const std::shared_ptr<IObject>& tool,
                                const HostImage::ImagePtr& image)
{
    const auto found = catalogue().find(typeName);
    // The order matters: the entry may be used only once it is known to exist. The result is false
    // for an unknown name, a null tool or a tool class that takes no input image.
    return found != catalogue().end() && tool && found->second.setInputImage(tool, image);
}

bool ToolCatalog::setTaughtInputs(const std::string& typeName, const std::shared_ptr<IObject>& tool,
                                  const HostImage::ImagePtr& image)
{
    // The name check also stands in for a type check, since the cast below makes none.
    if (typeName != "Plugin::VantixLumetTrove::Calibration" || !tool)
        return false;
    // A built-in plate and the image as the camera calibration image.
    auto* calibration = static_cast<Plugin::VantixLumetTrove::Calibration*>(tool.get());
    auto lock = calibration->getLock();
    lock->lock();
    calibration->setTeachCalibPlateDescriptionPath("plate_100mm.vcal");
    calibration->setTeachCameraImage(image);
    // Comes after both inputs, and under the same lock, so that it works on the plate and the
    // image together.
    calibration->apply();
    lock->unlock();
    return true;
}

std::string ToolCatalog::typeNameOfClass(const std::string& className)
{
    const std::string prefix = "Plugin::VantixLumetTrove::";
    // The class name may come with or without the namespace:
    // "Plugin::VantixLumetTrove::QrCodeBasic" and "QrCodeBasic" both lead to
    // "Plugin::VantixLumetTrove::QrCode".
    const std::string bare =
        className.compare(0, prefix.size(), prefix) == 0 ? className.substr(prefix.size()) : className;
    for (const auto& entry : classNames())
    {
        if (entry.second == bare)
            return entry.first;
    }
    // Empty also for a known class whose two names agree, such as QrCodePro, since only differing
    // names are listed; an empty result therefore does not mean that the tool is missing.
    return std::string();
}

std::vector<std::string> ToolCatalog::typeNames()
{
    // The names come out sorted, as the map keeps its keys: "Barcode" before "BarcodePro".
    std::vector<std::string> names;
    for (const auto& entry : catalogue())
        names.push_back(entry.first);
    return names;
}
