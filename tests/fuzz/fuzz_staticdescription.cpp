// The plug-in loader's reading of static descriptions, on any text: it gives module records or
// names what is wrong, and the usable records, written out as a description again, read back as
// the same records.

#include "fuzzinput.h"

#include "staticdescription.h"

#include <vantixdataprocessingcore/helper.h>

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <string>
#include <vector>

using Vantix::DataProcessing::Core::PluginInfo;
using Vantix::DataProcessing::Core::StaticDescriptionError;
using Vantix::DataProcessing::Core::parseStaticDescription;

namespace {

// The length is passed along, so a NUL inside the value does not cut it short.
QString text(const GenICam::gcstring& value)
{
    return QString::fromUtf8(value.c_str(), int(value.size()));
}

// Builds one JSON object: the plug-in's own fields at the top and one entry per record under
// Modules. Written for the second parse, so a key left out here would come back changed and fail
// sameRecord.
std::string describe(const std::vector<PluginInfo::Record>& records)
{
    QJsonObject header;
    QJsonArray modules;
    for (const PluginInfo::Record& r : records)
    {
        // These three keys belong to the whole description, so each record overwrites them and the
        // last one wins. The round trip therefore needs all records of one description to agree on
        // them.
        header[QStringLiteral("Version")] = text(r.pluginVersion);
        header[QStringLiteral("Vendor")] = text(r.vendor);
        header[QStringLiteral("Copyright")] = text(r.copyright);
        QJsonArray supported;
        for (const GenICam::gcstring& type : r.supportedTypeNames)
            supported.append(text(type));
        modules.append(QJsonObject{
            {QStringLiteral("Name"), text(r.name)},
            {QStringLiteral("ObjectVersion"), text(r.objectVersion)},
            {QStringLiteral("MinRequiredSoftwareVersion"), text(r.minRequiredSoftwareVersion)},
            {QStringLiteral("MinRequiredFileVersion"), text(r.minRequiredFileVersion)},
            {QStringLiteral("TypeName"), text(r.typeName)},
            {QStringLiteral("InterfaceType"), text(r.interfaceTypeName)},
            {QStringLiteral("DisplayName"), text(r.displayName)},
            {QStringLiteral("Category"), text(r.category)},
            {QStringLiteral("ShortDescription"), text(r.shortDescription)},
            {QStringLiteral("DetailedDescription"), text(r.detailedDescription)},
            {QStringLiteral("SupportedTypes"), supported},
            {QStringLiteral("HasDynamicInfo"), r.hasDynamicInfo ? QStringLiteral("True") : QStringLiteral("False")}});
    }
    header[QStringLiteral("Modules")] = modules;
    return QJsonDocument(header).toJson().toStdString();
}

// Compares field by field, so a field added to Record is checked only once it is listed here.
// Since errorMessage is compared too, a usable record that comes back with an error counts as
// different.
bool sameRecord(const PluginInfo::Record& a, const PluginInfo::Record& b)
{
    return a.filePath == b.filePath && a.pluginInterfaceVersion == b.pluginInterfaceVersion
        && a.pluginVersion == b.pluginVersion && a.vendor == b.vendor && a.copyright == b.copyright && a.name == b.name
        && a.objectVersion == b.objectVersion && a.minRequiredSoftwareVersion == b.minRequiredSoftwareVersion
        && a.minRequiredFileVersion == b.minRequiredFileVersion && a.typeName == b.typeName
        && a.interfaceTypeName == b.interfaceTypeName && a.interfaceType == b.interfaceType
        && a.displayName == b.displayName && a.category == b.category && a.shortDescription == b.shortDescription
        && a.detailedDescription == b.detailedDescription && a.supportedTypeNames == b.supportedTypeNames
        && a.hasDynamicInfo == b.hasDynamicInfo && a.errorMessage == b.errorMessage;
}

} // namespace

// StaticDescriptionError from the first parse is the one exception taken as a proper answer; any
// other leaves this function and ends the run.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string description(reinterpret_cast<const char*>(data), size);
    std::vector<PluginInfo::Record> records;
    try
    {
        records = parseStaticDescription("/plugins/libFuzzEditor.so", description);
    }
    catch (const StaticDescriptionError& error)
    {
        // A refusal has to say something: an empty message fails.
        FUZZ_EXPECT(error.what()[0] != '\0');
        return 0;
    }

    std::vector<PluginInfo::Record> usable;
    for (const PluginInfo::Record& record : records)
    {
        FUZZ_EXPECT(record.filePath == "/plugins/libFuzzEditor.so");
        // A record may carry its own error while its neighbours are usable; such records are left
        // out of the round trip.
        if (!record.errorMessage.empty())
            continue;
        FUZZ_EXPECT(Vantix::DataProcessing::Helper::isValidGCIdentifier(record.name));
        FUZZ_EXPECT(record.interfaceType == PluginInfo::interfaceTypeFromName(record.interfaceTypeName));
        usable.push_back(record);
    }
    if (usable.empty())
        return 0;
    // Outside the try block, since a description written from usable records must not be refused.
    // The path has to match the first call's because sameRecord compares filePath.
    const std::vector<PluginInfo::Record> again = parseStaticDescription("/plugins/libFuzzEditor.so", describe(usable));
    // Checked before the loop, which indexes both lists by position; the order of the modules must
    // survive as well.
    FUZZ_EXPECT(again.size() == usable.size());
    for (std::size_t i = 0; i < usable.size(); ++i)
        FUZZ_EXPECT(sameRecord(again[i], usable[i]));
    return 0;
}
