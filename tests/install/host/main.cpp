// Lists the editors of the installed plug-in folder, one per line: module name and display name.

#include <vantixdataprocessinggui/core/editordescriptor.h>
#include <vantixdataprocessinggui/core/editorfactory.h>

#include <vantixdataprocessingcore/pluginloaderflags.h>

#include <QApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    try
    {
        Vantix::DataProcessingGui::Core::EditorFactory factory{Vantix::DataProcessing::Core::PluginLoaderFlags()};
        factory.addSearchPath(VANTIX_PLUGIN_DIR);
        const auto descriptors = factory.getEditorDescriptors();
        for (const auto& descriptor : descriptors)
            std::printf("%s\t%s\n", descriptor.getName().c_str(), descriptor.getDisplayName().c_str());
        std::printf("%zu editors\n", descriptors.size());
        return descriptors.empty() ? 1 : 0;
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "installedhost: %s\n", e.what());
        return 1;
    }
}
