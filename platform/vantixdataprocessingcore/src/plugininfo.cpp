/*
 * Keeps the descriptive record of one plug-in module and hands out its fields through read-only
 * getters. The record is complete when it arrives in the constructor, and nothing here changes it
 * later. A module that cannot be used still gets its record: the reason is stored as text, and
 * hasError() is derived from that text.
 */
#include <vantixdataprocessingcore/plugininfo.h>

#include <utility>

namespace Vantix {
namespace DataProcessing {
namespace Core {

// Taken by value and then moved, so a caller that gives up its record avoids a second copy of the
// strings.
PluginInfo::PluginInfo(Record record)
    : m_record(std::move(record))
{ }

PluginInfo::~PluginInfo() = default;

GenICam::gcstring PluginInfo::getFilePath() const
{
    return m_record.filePath;
}
int PluginInfo::getPluginInterfaceVersion() const
{
    return m_record.pluginInterfaceVersion;
}
GenICam::gcstring PluginInfo::getPluginVersion() const
{
    return m_record.pluginVersion;
}
GenICam::gcstring PluginInfo::getVendor() const
{
    return m_record.vendor;
}
GenICam::gcstring PluginInfo::getCopyright() const
{
    return m_record.copyright;
}
GenICam::gcstring PluginInfo::getName() const
{
    return m_record.name;
}
GenICam::gcstring PluginInfo::getObjectVersion() const
{
    return m_record.objectVersion;
}
GenICam::gcstring PluginInfo::getMinRequiredSoftwareVersion() const
{
    return m_record.minRequiredSoftwareVersion;
}
GenICam::gcstring PluginInfo::getMinRequiredFileVersion() const
{
    return m_record.minRequiredFileVersion;
}
GenICam::gcstring PluginInfo::getTypeName() const
{
    return m_record.typeName;
}
GenICam::gcstring PluginInfo::getInterfaceTypeName() const
{
    return m_record.interfaceTypeName;
}
int PluginInfo::getInterfaceType() const
{
    return m_record.interfaceType;
}
GenICam::gcstring PluginInfo::getDisplayName() const
{
    return m_record.displayName;
}
GenICam::gcstring PluginInfo::getCategory() const
{
    return m_record.category;
}
GenICam::gcstring PluginInfo::getShortDescription() const
{
    return m_record.shortDescription;
}
GenICam::gcstring PluginInfo::getDetailedDescription() const
{
    return m_record.detailedDescription;
}
GenICam::gcstring_vector PluginInfo::getSupportedTypeNames() const
{
    return m_record.supportedTypeNames;
}
bool PluginInfo::hasDynamicInfo() const
{
    return m_record.hasDynamicInfo;
}
// There is no separate flag: whoever marks a module as unusable must store a non-empty message, or
// the module counts as usable.
bool PluginInfo::hasError() const
{
    return !m_record.errorMessage.empty();
}
GenICam::gcstring PluginInfo::getErrorMessage() const
{
    return m_record.errorMessage;
}

// The match is exact, so "Tool" gives PluginInterfaceType_Tool while "tool" gives
// PluginInterfaceType_Unknown. An unknown name is reported through the return value alone; nothing
// is thrown.
int PluginInfo::interfaceTypeFromName(const GenICam::gcstring& name)
{
    if (name == "Companion")
        return PluginInterfaceType_Companion;
    if (name == "Tool")
        return PluginInterfaceType_Tool;
    return PluginInterfaceType_Unknown;
}

} // namespace Core
} // namespace DataProcessing
} // namespace Vantix
