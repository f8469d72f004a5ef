#pragma once

#include <gcbase/gcstring.h>

#include <memory>

namespace Vantix {
namespace DataProcessing {
namespace Core {

// Interface types of plug-in modules, from the record's "InterfaceType".
enum PluginInterfaceType : int
{
    PluginInterfaceType_Unknown = 0,
    PluginInterfaceType_Tool = 1, // "Tool"
    PluginInterfaceType_Companion = 2, // "Companion"
};

// One module record of a plug-in file's static description, with the file it came from.
class PluginInfo
{
public:
    struct Record
    {
        // The file and its description's header.
        GenICam::gcstring filePath;
        int pluginInterfaceVersion = 0;
        GenICam::gcstring pluginVersion;
        GenICam::gcstring vendor;
        GenICam::gcstring copyright;
        // The module.
        GenICam::gcstring name;
        GenICam::gcstring objectVersion;
        GenICam::gcstring minRequiredSoftwareVersion;
        GenICam::gcstring minRequiredFileVersion;
        GenICam::gcstring typeName;
        GenICam::gcstring interfaceTypeName;
        int interfaceType = PluginInterfaceType_Unknown;
        GenICam::gcstring displayName;
        GenICam::gcstring category;
        GenICam::gcstring shortDescription;
        GenICam::gcstring detailedDescription;
        GenICam::gcstring_vector supportedTypeNames;
        bool hasDynamicInfo = false;
        // Why the module cannot be used; empty for a usable module.
        GenICam::gcstring errorMessage;
    };

    explicit PluginInfo(Record record);
    PluginInfo(const PluginInfo&) = delete;
    PluginInfo& operator=(const PluginInfo&) = delete;
    virtual ~PluginInfo();

    GenICam::gcstring getFilePath() const;
    int getPluginInterfaceVersion() const;
    GenICam::gcstring getPluginVersion() const;
    GenICam::gcstring getVendor() const;
    GenICam::gcstring getCopyright() const;

    GenICam::gcstring getName() const;
    GenICam::gcstring getObjectVersion() const;
    GenICam::gcstring getMinRequiredSoftwareVersion() const;
    GenICam::gcstring getMinRequiredFileVersion() const;
    GenICam::gcstring getTypeName() const;
    GenICam::gcstring getInterfaceTypeName() const;
    int getInterfaceType() const;
    GenICam::gcstring getDisplayName() const;
    GenICam::gcstring getCategory() const;
    GenICam::gcstring getShortDescription() const;
    GenICam::gcstring getDetailedDescription() const;
    GenICam::gcstring_vector getSupportedTypeNames() const;
    bool hasDynamicInfo() const;

    bool hasError() const;
    GenICam::gcstring getErrorMessage() const;

    // Interface type of a record's "InterfaceType" text.
    static int interfaceTypeFromName(const GenICam::gcstring& name);

protected:
    const Record& record() const { return m_record; }

private:
    Record m_record;
};

} // namespace Core
} // namespace DataProcessing
} // namespace Vantix
