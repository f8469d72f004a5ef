#pragma once

#include <vantixdataprocessingcore/typeinfo.h>

#include <gcbase/gcstring.h>

#include <memory>
#include <vector>

namespace Vantix {
namespace DataProcessingGui {
namespace Core {

// Source file and line that each exception raised here reports: the numbers hosts have always seen,
// not this file's lines.
namespace EditorDescriptorImpl {
constexpr const char* File = "editordescriptor";
constexpr unsigned LineInvalidName = 31;
constexpr unsigned LineInvalidDisplayName = 36;
constexpr unsigned LineInvalidEditorType = 41;
constexpr unsigned LineInvalidSupportedType = 48;
} // namespace EditorDescriptorImpl

// One editor that a factory offers, as EditorFactory::getEditorDescriptors lists it: the module name, the
// name shown to users, the descriptions, the registered editor type that showEditor takes and the tool
// types the editor edits. The constructor validates its arguments; descriptors are plain values.
class EditorDescriptor
{
public:
    // Throws InvalidArgumentException at the first invalid argument.
    EditorDescriptor(GenICam::gcstring const& name, GenICam::gcstring const& displayName,
                     GenICam::gcstring const& shortDescription, GenICam::gcstring const& detailedDescription,
                     DataProcessing::Utils::TypeInfo const& editorType,
                     std::vector<DataProcessing::Utils::TypeInfo> const& supportedTypes, bool hasDynamicInfo);
    EditorDescriptor(const EditorDescriptor& other);
    EditorDescriptor& operator=(const EditorDescriptor& other);
    ~EditorDescriptor();

    GenICam::gcstring getName() const;
    GenICam::gcstring getDisplayName() const;
    GenICam::gcstring getShortDescription() const;
    GenICam::gcstring getDetailedDescription() const;
    DataProcessing::Utils::TypeInfo getEditorType() const;
    std::vector<DataProcessing::Utils::TypeInfo> getSupportedTypes() const;
    bool hasDynamicInfo() const;

private:
    class Private;
    std::unique_ptr<Private> d;
};

} // namespace Core
} // namespace DataProcessingGui
} // namespace Vantix
