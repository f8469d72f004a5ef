// Cost of listing the editors: `editorhost --list` as a whole process, beside a process that
// only starts the same application object and opens the plug-in file with the dynamic loader.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Runs the program to its end with its output discarded; false when it fails.
bool runProcess(std::vector<std::string> arguments)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(&argument[0]);
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void run(benchmark::State& state, const std::vector<std::string>& arguments)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    for (auto _ : state) {
        if (!runProcess(arguments)) {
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
