#pragma once

#include <vantixdataprocessinggui/core/editordescriptor.h>

#include <vantixdataprocessingcore/iobject.h>

#include <gcbase/gcstring.h>

#include <vector>

namespace Vantix {
namespace DataProcessingGui {
namespace Core {

// A source of editors: its name and the descriptors of the editors it offers. EditorFactory keeps one per
// loaded plug-in file and those a host adds with addEditorFactory; the first that offers an editor type
// is the one used for it.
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
