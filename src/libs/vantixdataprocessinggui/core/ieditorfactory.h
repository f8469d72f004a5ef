#pragma once

#include <vantixdataprocessinggui/core/editordescriptor.h>

#include <vantixdataprocessingcore/iobject.h>

#include <gcbase/gcstring.h>

#include <vector>

namespace Vantix {
namespace DataProcessingGui {
namespace Core {

// Lists the editors a factory offers.
class IEditorFactory : public DataProcessing::Utils::IObject
{
public:
    ~IEditorFactory() override;
    virtual GenICam::gcstring getName() const = 0;
    virtual std::vector<EditorDescriptor> getEditorDescriptors() const = 0;
};

} // namespace Core
} // namespace DataProcessingGui
} // namespace Vantix
