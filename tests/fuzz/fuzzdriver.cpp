// A seeded random driver for the fuzz targets where libFuzzer is not available: every file of the
// corpus runs once, then mutations of them run until the time or the number of runs is used up.
// The same seed gives the same inputs.
//
//   fuzz_<target> [--seed N] [--seconds N] [--runs N] corpus-folder-or-file...

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

#if defined(__has_include)
#if __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
// Set only when the sanitizer header exists; main then also registers saveCurrentInput as the
// death callback.
#define VANTIX_FUZZ_DEATH_CALLBACK 1
#endif
#endif

// Defined by the fuzz target linked with this driver.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using Bytes = std::vector<std::uint8_t>;
// 65536 bytes. Applied to mutated inputs only; corpus files run at their full length.
constexpr std::size_t MaxInputSize = 1 << 16;

// A file that cannot be opened gives an empty vector, which still becomes a corpus entry and runs
// as an empty input.
Bytes readFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Values at the edges of the integer types, where size computations go wrong.
const std::uint64_t Interesting[] = {0,
                                     1,
                                     2,
                                     3,
                                     7,
                                     8,
                                     0x7f,
                                     0x80,
                                     0xff,
                                     0x100,
                                     0x7fff,
                                     0xffff,
                                     0x10000,
                                     0x7fffffff,
                                     0x80000000,
                                     0xfffffffe,
                                     0xffffffff,
                                     0x100000000ull,
                                     0x4000000000000000ull,
                                     0x3fffffffffffffffull,
                                     0x7fffffffffffffffull,
                                     0x8000000000000000ull,
                                     0xfffffffffffffffeull,
                                     0xffffffffffffffffull};

// The single source of randomness: main also draws its choices through below(). Adding, removing
// or reordering a draw changes every input that follows for a given seed.
class Mutator
{
public:
    explicit Mutator(std::uint64_t seed)
        : m_random(seed)
    { }

    // Gives a value from 0 to n - 1, or 0 without drawing a number when n is 0.
    std::size_t below(std::size_t n) { return n == 0 ? 0 : std::size_t(m_random() % n); }

    // Applies one to eight steps in a row. The size is cut only after the last, so the input may
    // pass the limit in between.
    void mutate(Bytes& input, const std::vector<Bytes>& corpus)
    {
        const std::size_t count = 1 + below(8);
        for (std::size_t i = 0; i < count; ++i)
            mutateOnce(input, corpus);
        if (input.size() > MaxInputSize)
            input.resize(MaxInputSize);
    }

private:
    // A step that does not fit the input, such as a flip in an empty one, does nothing. Two of the
    // eight numbers lead to the interesting values, which makes them twice as likely as any other
    // step.
    void mutateOnce(Bytes& input, const std::vector<Bytes>& corpus)
    {
        switch (below(8))
        {
        case 0: // flip a bit
            if (!input.empty())
                input[below(input.size())] ^= std::uint8_t(1u << below(8));
            break;
        case 1: // a random byte
            if (!input.empty())
                input[below(input.size())] = std::uint8_t(m_random());
            break;
        case 2: // an interesting value of 1, 2, 4 or 8 bytes
        case 3:
        {
            const std::size_t width = std::size_t(1) << below(4);
            if (input.size() < width)
                break;
            // One time in four the value is lowered by one, so 0x100 becomes 0xff and 0 wraps to
            // all ones.
            const std::uint64_t value = Interesting[below(std::size(Interesting))] - (below(4) == 0 ? 1 : 0);
            // The + 1 makes the last position reachable: with 10 bytes and a width of 4, at runs
            // from 0 to 6.
            const std::size_t at = below(input.size() - width + 1);
            // Lowest byte first, and only width bytes are kept: 0x80000000 at width 4 is stored as
            // 00 00 00 80.
            for (std::size_t b = 0; b < width; ++b)
                input[at + b] = std::uint8_t(value >> (8 * b));
            break;
        }
        case 4:
        { // insert random bytes
            // May equal the size, which appends; this is also how an empty input can grow.
            const std::size_t at = below(input.size() + 1);
            const std::size_t n = 1 + below(16);
            Bytes bytes(n);
            for (std::uint8_t& b : bytes)
                b = std::uint8_t(m_random());
            input.insert(input.begin() + std::ptrdiff_t(at), bytes.begin(), bytes.end());
            break;
        }
        case 5: // erase a range
            if (!input.empty())
            {
                const std::size_t at = below(input.size());
                // Limited to what is left after at: with 10 bytes and at = 8, one or two bytes go.
                const std::size_t n = 1 + below(std::min<std::size_t>(input.size() - at, 32));
                input.erase(input.begin() + std::ptrdiff_t(at), input.begin() + std::ptrdiff_t(at + n));
            }
            break;
        case 6: // copy a range elsewhere
            if (input.size() > 1)
            {
                const std::size_t from = below(input.size());
                const std::size_t n = 1 + below(std::min<std::size_t>(input.size() - from, 32));
                // Copied out first, because a vector must not be given a range of its own elements
                // to insert.
                const Bytes piece(input.begin() + std::ptrdiff_t(from), input.begin() + std::ptrdiff_t(from + n));
                const std::size_t to = below(input.size() + 1);
                input.insert(input.begin() + std::ptrdiff_t(to), piece.begin(), piece.end());
            }
            break;
        default: // splice with another corpus entry
            if (!corpus.empty())
            {
                const Bytes& other = corpus[below(corpus.size())];
                // Keeps the first cut bytes of the input and adds the other entry's tail from its
                // own random position. Either part may be empty.
                const std::size_t cut = below(input.size() + 1);
                const std::size_t from = below(other.size() + 1);
                input.resize(cut);
                input.insert(input.end(), other.begin() + std::ptrdiff_t(from), other.end());
            }
            break;
        }
    }

    // The standard fixes this engine's sequence, and below() uses a plain modulo, so the draws do
    // not depend on the library.
    std::mt19937_64 m_random;
};

// The input being run, written to "crash-input" in the working folder when the run dies.
const std::vector<std::uint8_t>* g_current = nullptr;

// Runs inside a signal handler, hence the bare open, write and close: stdio and allocation are not
// allowed there. Does nothing between runs, when g_current is null.
void saveCurrentInput()
{
    static const char message[] = "fuzz driver: the failing input is in crash-input\n";
    if (!g_current)
        return;
    const int fd = ::open("crash-input", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0)
    {
        const ssize_t written = ::write(fd, g_current->data(), g_current->size());
        (void)written;
        ::close(fd);
    }
    const ssize_t said = ::write(2, message, sizeof(message) - 1);
    (void)said;
}

// The default action has to be restored before raising again, or the signal would come back here.
// The process then still dies of the original signal, which the caller sees in its exit status.
extern "C" void onFatalSignal(int signal)
{
    saveCurrentInput();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// g_current only borrows the input, so it is cleared before the caller can move or destroy it.
void run(const Bytes& input)
{
    g_current = &input;
    LLVMFuzzerTestOneInput(input.data(), input.size());
    g_current = nullptr;
}

int usage()
{
    std::fprintf(stderr, "usage: fuzz target [--seed N] [--seconds N] [--runs N] corpus-folder-or-file...\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    // Fixed default, so runs without --seed start from the same random sequence.
    std::uint64_t seed = 1;
    double seconds = 10;
    std::uint64_t runs = 0; // 0: no limit but the time
    std::vector<std::filesystem::path> paths;
    for (int i = 1; i < argc; ++i)
    {
        const std::string arg = argv[i];
        // An option given last, without a value, fails this test and falls through to the usage
        // message.
        if ((arg == "--seed" || arg == "--seconds" || arg == "--runs") && i + 1 < argc)
        {
            const char* value = argv[++i];
            if (arg == "--seed")
                seed = std::strtoull(value, nullptr, 10);
            else if (arg == "--seconds")
                seconds = std::strtod(value, nullptr);
            else
                runs = std::strtoull(value, nullptr, 10);
        }
        else if (arg.rfind("--", 0) == 0)
        {
            return usage();
        }
        else
        {
            paths.emplace_back(arg);
        }
    }
    if (paths.empty())
        return usage();

    std::vector<std::filesystem::path> files;
    for (const auto& path : paths)
    {
        if (std::filesystem::is_directory(path))
        {
            // Does not descend into subfolders.
            for (const auto& entry : std::filesystem::directory_iterator(path))
                if (entry.is_regular_file())
                    files.push_back(entry.path());
        }
        else
        {
            files.push_back(path);
        }
    }
    // Directory order is unspecified; sorting gives each file a steady index, without which the
    // same seed would pick other parents.
    std::sort(files.begin(), files.end());
    std::vector<Bytes> corpus;
    for (const auto& file : files)
        corpus.push_back(readFile(file));
    if (corpus.empty())
    {
        std::fprintf(stderr, "fuzz driver: the corpus is empty\n");
        return 2;
    }

    std::signal(SIGABRT, onFatalSignal);
    std::signal(SIGSEGV, onFatalSignal);
    std::signal(SIGBUS, onFatalSignal);
    std::signal(SIGFPE, onFatalSignal);
#ifdef VANTIX_FUZZ_DEATH_CALLBACK
    // A sanitizer can end the process after its report without raising one of the signals above;
    // this callback saves the input in that case.
    __sanitizer_set_death_callback(saveCurrentInput);
#endif

    std::uint64_t done = 0;
    // The whole corpus runs whatever the limits say, but it counts towards --runs: with 10 files,
    // --runs 100 leaves 90 mutants and --runs 5 leaves none.
    for (const Bytes& input : corpus)
    {
        run(input);
        ++done;
    }
    // Taken before the corpus grows; entries from this index on are kept mutants.
    const std::size_t seeds = corpus.size();

    Mutator mutator(seed);
    const auto start = std::chrono::steady_clock::now();
    // The time starts after the corpus pass and is looked at only between inputs, so a slow input
    // can overrun it.
    const auto end = start + std::chrono::duration<double>(seconds);
    while ((runs == 0 || done < runs) && std::chrono::steady_clock::now() < end)
    {
        // A copy, so the parent stays intact and mutate() can read the corpus while it changes the
        // input.
        Bytes input = corpus[mutator.below(corpus.size())];
        mutator.mutate(input, corpus);
        run(input);
        ++done;
        // Keep a few mutants as parents too, so that mutations stack up; the seeds stay.
        if (mutator.below(64) == 0)
        {
            // Up to 256 mutants are added, then a random one is replaced: with 10 seeds, only
            // indexes 10 to 265 are overwritten. The move comes after the run, when the input is
            // no longer needed.
            if (corpus.size() < seeds + 256)
                corpus.push_back(std::move(input));
            else
                corpus[seeds + mutator.below(256)] = std::move(input);
        }
    }
    // Covers the mutation loop alone, while the printed total includes the corpus inputs.
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("fuzz driver: %llu inputs (%zu from the corpus) in %.1f s, seed %llu\n",
                static_cast<unsigned long long>(done), seeds, elapsed, static_cast<unsigned long long>(seed));
    return 0;
}
