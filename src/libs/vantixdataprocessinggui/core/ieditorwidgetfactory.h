#pragma once

#include <vantixdataprocessinggui/core/ieditorfactory.h>

#include <memory>

class QWidget;

namespace Vantix {
namespace DataProcessingGui {
namespace Core {

class EditorWidgetBase;

// An editor factory that also creates the editors of the types its descriptors name. EditorFactory opens
// editors only through such factories; a created editor belongs to the caller (in the framework, to the
// dialog that shows it).
class IEditorWidgetFactory : public IEditorFactory
{
public:
    ~IEditorWidgetFactory() override;
    virtual EditorWidgetBase* createEditor(DataProcessing::Utils::TypeInfo const& editorType, QWidget* parent) = 0;
    // As above, then hands the editor `object` through setObject.
    virtual EditorWidgetBase* createEditor(DataProcessing::Utils::TypeInfo const& editorType,
                                           std::shared_ptr<DataProcessing::Utils::IObject> const& object,
                                           QWidget* parent) = 0;
};

} // namespace Core
} // namespace DataProcessingGui
} // namespace Vantix
