/*
 * Stores the data that describes one editor in a heap-allocated private object. The constructor
 * first copies its arguments there and then checks the stored copies, so a descriptor that exists
 * has passed the checks. Getters return copies, which leaves callers no way to change the stored
 * data.
 */
#include <vantixdataprocessinggui/core/editordescriptor.h>

#include <vantixdataprocessingcore/helper.h>

#include <gcbase/exceptions.h>

namespace Vantix {
namespace DataProcessingGui {
namespace Core {

using DataProcessing::Utils::TypeInfo;

// The constructor fills this by position in a braced list. The first four members share one type,
// so reordering them would swap texts without a compile error.
class EditorDescriptor::Private
{
public:
    GenICam::gcstring name;
    GenICam::gcstring displayName;
    GenICam::gcstring shortDescription;
    GenICam::gcstring detailedDescription;
    TypeInfo editorType;
    std::vector<TypeInfo> supportedTypes;
    bool hasDynamicInfo = false;
};

EditorDescriptor::EditorDescriptor(GenICam::gcstring const& name, GenICam::gcstring const& displayName,
                                   GenICam::gcstring const& shortDescription,
                                   GenICam::gcstring const& detailedDescription, TypeInfo const& editorType,
                                   std::vector<TypeInfo> const& supportedTypes, bool hasDynamicInfo)
    : d(new Private{name, displayName, shortDescription, detailedDescription, editorType, supportedTypes,
                    hasDynamicInfo})
{
    using namespace EditorDescriptorImpl;
    if (!DataProcessing::Helper::isValidGCIdentifier(d->name))
        throw GenICam::InvalidArgumentException("Invalid editor name.", File, LineInvalidName);
    if (d->displayName.empty())
        throw GenICam::InvalidArgumentException("Invalid editor display name.", File, LineInvalidDisplayName);
    if (!d->editorType.isValid())
        throw GenICam::InvalidArgumentException("Invalid editor type passed.", File, LineInvalidEditorType);
    // An empty list passes.
    for (const TypeInfo& type : d->supportedTypes)
        if (!type.isValid())
            throw GenICam::InvalidArgumentException("Invalid supported node type passed.", File,
                                                    LineInvalidSupportedType);
}

// Copies the whole private object, so two descriptors share nothing. No move operations are
// declared, so moving also copies and d is never null, which the getters rely on.
EditorDescriptor::EditorDescriptor(const EditorDescriptor& other)
    : d(new Private(*other.d))
{ }

EditorDescriptor& EditorDescriptor::operator=(const EditorDescriptor& other)
{
    if (this != &other)
        *d = *other.d;
    return *this;
}

// Defined here because deleting Private needs its complete type, which the header lacks.
EditorDescriptor::~EditorDescriptor() = default;

GenICam::gcstring EditorDescriptor::getName() const
{
    return d->name;
}
GenICam::gcstring EditorDescriptor::getDisplayName() const
{
    return d->displayName;
}
GenICam::gcstring EditorDescriptor::getShortDescription() const
{
    return d->shortDescription;
}
GenICam::gcstring EditorDescriptor::getDetailedDescription() const
{
    return d->detailedDescription;
}
TypeInfo EditorDescriptor::getEditorType() const
{
    return d->editorType;
}
std::vector<TypeInfo> EditorDescriptor::getSupportedTypes() const
{
    return d->supportedTypes;
}
bool EditorDescriptor::hasDynamicInfo() const
{
    return d->hasDynamicInfo;
}

} // namespace Core
} // namespace DataProcessingGui
} // namespace Vantix
