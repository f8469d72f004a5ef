// The reference process for bench_editorhost: the host's application object and one dlopen of
// the plug-in file, nothing else.

#include <QApplication>

#include <dlfcn.h>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 2)
        return 1;
    void* handle = dlopen(argv[1], RTLD_NOW | RTLD_NODELETE);
    if (!handle)
    {
        std::fprintf(stderr, "%s\n", dlerror());
        return 1;
    }
    return 0;
}
