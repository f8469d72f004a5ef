// The framework's types, registered when the dynamic loader loads the library (before any
// plug-in that links it).

#include <vantixdataprocessinggui/core/editorwidgetbase.h>
#include <vantixdataprocessinggui/core/ieditorfactory.h>
#include <vantixdataprocessinggui/core/ieditorwidgetfactory.h>
#include <vantixdataprocessinggui/qml/dpimagesource.h>
#include <vantixdataprocessinggui/qml/editorwidgetcontroller.h>

#include <vantixdataprocessingcore/utils/typeinfo_impl.h>

#include <QtQml/qqml.h>

namespace {

using namespace Vantix::DataProcessingGui::Core;
namespace Utils = Vantix::DataProcessing::Utils;
using Utils::TypeRegistrar;

const TypeRegistrar<IEditorFactory, Utils::IObject>
    registerEditorFactory("Vantix::DataProcessingGui::Core::IEditorFactory");
const TypeRegistrar<IEditorWidgetFactory, IEditorFactory, Utils::IObject>
    registerEditorWidgetFactory("Vantix::DataProcessingGui::Core::IEditorWidgetFactory");
const TypeRegistrar<EditorWidgetBase, Utils::IObject>
    registerEditorWidgetBase("Vantix::DataProcessingGui::Core::EditorWidgetBase");

// The QML module "Corvane.DataProcessing" 1.0: the image source, then the dialog controller.
struct QmlRegistration
{
    QmlRegistration()
    {
        qmlRegisterType<Vantix_DataProcessingGui_QmlDPImageSource>("Corvane.DataProcessing", 1, 0, "DPImageSource");
        qmlRegisterUncreatableType<Vantix_DataProcessingGui_QmlEditorWidgetController>(
            "Corvane.DataProcessing", 1, 0, "DPEditorWidgetController",
            QStringLiteral("Not met to be created in qml."));
    }
};
const QmlRegistration registerQmlTypes;

} // namespace
