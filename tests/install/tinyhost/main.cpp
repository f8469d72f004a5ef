// A tiny host built by a plain compiler command line with pkg-config; the run-time path (-rpath) lets it
// find the installed libraries without LD_LIBRARY_PATH:
//   libdir=$(pkg-config --variable=libdir VantixDataProcessingGui)
//   c++ -std=c++17 main.cpp -o tinyhost $(pkg-config --cflags --libs VantixDataProcessingGui) -Wl,-rpath,$libdir
//   ./tinyhost "$(pkg-config --variable=plugindir VantixDataProcessingGui)"
// Lists the editors of the plug-in folder, one per line: module name and display name.

#include <vantixdataprocessinggui/core/editordescriptor.h>
#include <vantixdataprocessinggui/core/editorfactory.h>

#include <vantixdataprocessingcore/pluginloaderflags.h>

#include <QApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: tinyhost PLUGIN_FOLDER\n");
        return 1;
    }
    try
    {
        Vantix::DataProcessingGui::Core::EditorFactory factory{Vantix::DataProcessing::Core::PluginLoaderFlags()};
        factory.addSearchPath(argv[1]);
        const auto descriptors = factory.getEditorDescriptors();
        for (const auto& descriptor : descriptors)
            std::printf("%s\t%s\n", descriptor.getName().c_str(), descriptor.getDisplayName().c_str());
        std::printf("%zu editors\n", descriptors.size());
        return descriptors.empty() ? 1 : 0;
    }
    catch (const std::exception& e)
    {
        std::fprintf(stderr, "tinyhost: %s\n", e.what());
        return 1;
    }
}
