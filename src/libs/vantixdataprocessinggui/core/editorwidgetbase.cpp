/*
 * Keeps the edited object and the dialog title for the editor base widget. The object set here is
 * what callPlugin and callPluginRet fetch for their calls; after resetObject the first returns
 * false and the second throws.
 */
#include <vantixdataprocessinggui/core/editorwidgetbase.h>

#include <QCloseEvent>
#include <QCoreApplication>

namespace Vantix {
namespace DataProcessingGui {
namespace Core {

class EditorWidgetBase::Private
{
public:
    std::shared_ptr<DataProcessing::Utils::IObject> object;
    QString windowTitle;
};

EditorWidgetBase::EditorWidgetBase()
    : QWidget(nullptr)
    , d(new Private)
{
    // Translated once, at construction; a later language change leaves the stored text as it is.
    d->windowTitle = QCoreApplication::translate("Vantix::DataProcessingGui::Core::EditorWidgetBase", "Settings");
}

EditorWidgetBase::~EditorWidgetBase() = default;

DataProcessing::Utils::TypeInfo EditorWidgetBase::getTypeInfo(bool mustExist) const
{
    return DataProcessing::Utils::objectTypeInfo<EditorWidgetBase>(mustExist);
}

void* EditorWidgetBase::getRawPointer()
{
    // The address is that of the EditorWidgetBase part, matching the type getTypeInfo reports; the
    // IObject part may lie elsewhere in the object.
    return static_cast<void*>(this);
}
const void* EditorWidgetBase::getRawPointer() const
{
    return static_cast<const void*>(this);
}

void EditorWidgetBase::setObject(std::shared_ptr<DataProcessing::Utils::IObject> object)
{
    // Tested before the assignment, so a rejected call keeps the previous object attached.
    if (!object)
        throw GenICam::InvalidArgumentException("No valid object passed.", EditorWidgetBaseImpl::File,
                                                EditorWidgetBaseImpl::LineSetObjectEmpty);
    d->object = std::move(object);
}

void EditorWidgetBase::resetObject()
{
    d->object.reset();
}

QString EditorWidgetBase::getWindowTitle() const
{
    return d->windowTitle;
}
void EditorWidgetBase::setWindowTitle(QString const& title)
{
    d->windowTitle = title;
}

void EditorWidgetBase::dialogCloseEvent(QCloseEvent* event)
{
    if (event)
        event->accept();
}

bool EditorWidgetBase::hasObject() const
{
    return d->object != nullptr;
}
std::shared_ptr<DataProcessing::Utils::IObject> EditorWidgetBase::getObject() const
{
    // The returned pointer shares ownership, so the object outlives a resetObject during its use.
    return d->object;
}

} // namespace Core
} // namespace DataProcessingGui
} // namespace Vantix
