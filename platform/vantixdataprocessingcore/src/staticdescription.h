#pragma once

#include <vantixdataprocessingcore/plugininfo.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace Vantix {
namespace DataProcessing {
namespace Core {

// A text that is no static description at all; what() is the reason, worded to follow "its ".
class StaticDescriptionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The module records of a plug-in file's static description (JSON), in array order, before their
// create and destroy functions are looked up. A record that cannot be used has its errorMessage
// set. Throws StaticDescriptionError when the text does not parse or lacks the header.
std::vector<PluginInfo::Record> parseStaticDescription(const std::string& filePath, const std::string& text);

} // namespace Core
} // namespace DataProcessing
} // namespace Vantix
