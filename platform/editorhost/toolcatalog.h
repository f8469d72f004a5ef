#pragma once

#include "hostimage.h"

#include <vantixdataprocessingcore/iobject.h>

#include <memory>
#include <string>
#include <vector>

// Makes a stand-in tool for a public tool type name such as "Plugin::VantixLumetTrove::RegionSelection".
class ToolCatalog
{
public:
    // A new tool of that type; null for a name the catalogue does not know.
    static std::shared_ptr<Vantix::DataProcessing::Utils::IObject> createTool(const std::string& typeName);
    static std::vector<std::string> typeNames();
    // The registered type name of a stand-in tool class whose name differs from it ("BarcodeBasic" or
    // "Plugin::VantixLumetTrove::BarcodeBasic" give "Plugin::VantixLumetTrove::Barcode"); empty otherwise.
    static std::string typeNameOfClass(const std::string& className);
    // Hands the tool made for `typeName` its input image; false when that tool takes none.
    static bool setInputImage(const std::string& typeName,
                              const std::shared_ptr<Vantix::DataProcessing::Utils::IObject>& tool,
                              const HostImage::ImagePtr& image);
    // Gives the tool made for `typeName` teach inputs taken from `image`, committed, as if it had been
    // set up before; false when that tool has none the catalogue knows to give.
    static bool setTaughtInputs(const std::string& typeName,
                                const std::shared_ptr<Vantix::DataProcessing::Utils::IObject>& tool,
                                const HostImage::ImagePtr& image);
};
