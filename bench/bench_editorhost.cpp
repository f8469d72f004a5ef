// Cost of listing the editors: `editorhost --list` as a whole process, beside a process that
// only starts the same application object and opens the plug-in file with the dynamic loader.

#include "childprocess.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

void run(benchmark::State& state, const std::vector<std::string>& arguments)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (auto _ : state)
    {
        if (!runChild(arguments).succeeded)
        {
            state.SkipWithError("the process failed");
            break;
        }
    }
}

void BM_EditorHostList(benchmark::State& state)
{
    run(state, {VANTIX_EDITORHOST, "--list"});
}

void BM_BareDlopen(benchmark::State& state)
{
    run(state, {VANTIX_DLOPEN_PROBE, VANTIX_PLUGIN_FILE});
}

} // namespace

BENCHMARK(BM_BareDlopen)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_EditorHostList)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
