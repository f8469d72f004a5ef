#pragma once

// The editors as the stand-in host opens them: a factory over the build's plug-in folder, and a tool of
// an editor's type given the sample image as the host gives it.

#include "editortestsupport.h"
#include "hostimage.h"
#include "measurementsetup.h"
#include "toolcatalog.h"

#include <vantixdataprocessinggui/core/editordescriptor.h>
#include <vantixdataprocessinggui/core/editorfactory.h>

#include <vantixdataprocessingcore/iobject.h>

#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace EditorTest {

// A tool of the editor's tool type as the stand-in host gives it with an image: the sample as input
// image, the matching tools' teach inputs, the measuring rectangle on the strongest edge.
inline std::shared_ptr<Vantix::DataProcessing::Utils::IObject>
toolWithImage(const Vantix::DataProcessingGui::Core::EditorDescriptor& descriptor)
{
    const std::string type = descriptor.getSupportedTypes().front().getName().c_str();
    auto tool = ToolCatalog::createTool(type);
    QString error;
    const HostImage::ImagePtr image = HostImage::read(QStringLiteral(VANTIX_SAMPLE_IMAGE), &error);
    if (tool && image)
    {
        ToolCatalog::setInputImage(type, tool, image);
        MeasurementSetup::teachOnInputImage(tool, image);
    }
    return tool;
}

// The host's editor factory over the plug-in folder, and the descriptors of its editors once kept.
class OpenedEditors
{
public:
    using EditorDescriptor = Vantix::DataProcessingGui::Core::EditorDescriptor;
    using EditorFactory = Vantix::DataProcessingGui::Core::EditorFactory;

    OpenedEditors() { m_factory.addSearchPath(pluginDirectory().toUtf8().constData()); }
    EditorFactory& factory() { return m_factory; }
    std::vector<EditorDescriptor> descriptors() const { return m_factory.getEditorDescriptors(); }
    const EditorDescriptor* descriptor(const QString& module) const
    {
        for (const EditorDescriptor& d : m_descriptors)
        {
            if (QString::fromUtf8(d.getName().c_str()) == module)
                return &d;
        }
        return nullptr;
    }
    void keepDescriptors() { m_descriptors = m_factory.getEditorDescriptors(); }

private:
    EditorFactory m_factory{Vantix::DataProcessing::Core::PluginLoaderFlags{}};
    std::vector<EditorDescriptor> m_descriptors;
};

} // namespace EditorTest
