// Runs a fuzz target without libFuzzer, for the sanitizer build's tests: every seed of the target's
// folder as it is, then, for the seconds given, mutants of the seeds (bytes changed, inserted,
// removed, copied over from elsewhere in the input or from another seed). The target aborts, or
// the sanitizers stop the run, on what it finds; the mutants come from a fixed start, so a failing
// run fails again the same way. On a failure the runner names the input and writes it to
// <target>-failure in the working folder.
//   fuzz_<target> <seed folder> [seconds]
#include <sanitizer/common_interface_defs.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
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

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

namespace {

using Bytes = std::vector<uint8_t>;

struct Seed
{
    std::string name;
    Bytes bytes;
};

std::vector<Seed> readSeeds(const std::filesystem::path &folder)
{
    std::vector<Seed> seeds;
    for (const auto &entry : std::filesystem::directory_iterator(folder)) {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        seeds.push_back(
            {entry.path().filename().string(), Bytes(std::istreambuf_iterator<char>(in), {})});
    }
    std::sort(seeds.begin(), seeds.end(),
              [](const Seed &a, const Seed &b) { return a.name < b.name; });
    return seeds;
}

// The input under way, for the report of a failure: what it is and where it goes.
const Bytes *gInput = nullptr;
char gInputName[512];
char gFailurePath[512];

void writeAll(int fd, const void *data, size_t size)
{
    const char *bytes = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t written = ::write(fd, bytes, size);
        if (written <= 0)
            return;
        bytes += written;
        size -= size_t(written);
    }
}

// Called as the process dies (an abort of the target, or a sanitizer's report): only calls that
// are safe in a signal handler.
void reportFailure()
{
    static volatile std::sig_atomic_t reported = 0;
    if (reported || !gInput)
        return;
    reported = 1;
    writeAll(2, "\nfailed on ", 11);
    writeAll(2, gInputName, std::strlen(gInputName));
    writeAll(2, ", written to ", 13);
    writeAll(2, gFailurePath, std::strlen(gFailurePath));
    writeAll(2, "\n", 1);
    const int fd = ::open(gFailurePath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd >= 0) {
        writeAll(fd, gInput->data(), gInput->size());
        ::close(fd);
    }
}

void onAbort(int signal)
{
    reportFailure();
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void run(const Bytes &input)
{
    gInput = &input;
    // An empty vector's data may be null; the target gets a valid pointer either way.
    static const uint8_t empty = 0;
    LLVMFuzzerTestOneInput(input.empty() ? &empty : input.data(), input.size());
    gInput = nullptr;
}

// Changes the input in one to four places.
Bytes mutate(Bytes input, const std::vector<Seed> &seeds, std::mt19937 &random)
{
    const auto below = [&random](size_t bound) {
        return bound == 0 ? size_t(0) : size_t(random() % bound);
    };
    // The signs the targets' formats turn on: markup, separators, digits, bytes of UTF-8.
    static const uint8_t kSigns[] = {'<', '>', '/', '"', '=',  '&', ';',  ':',  '\\', '{',
                                     '}', '0', '9', ' ', '\n', 0,   0xC3, 0xA9, 0xFF};
    const int changes = 1 + int(below(4));
    for (int i = 0; i < changes; ++i) {
        const size_t at = below(input.size() + 1);
        switch (below(6)) {
        case 0: // a byte flipped
            if (at < input.size())
                input[at] ^= uint8_t(1u << below(8));
            break;
        case 1: // a sign written over a byte
            if (at < input.size())
                input[at] = kSigns[below(std::size(kSigns))];
            break;
        case 2: // a sign inserted
            input.insert(input.begin() + std::ptrdiff_t(at), kSigns[below(std::size(kSigns))]);
            break;
        case 3: { // a stretch removed
            const size_t length = std::min(input.size() - std::min(at, input.size()), below(64));
            input.erase(input.begin() + std::ptrdiff_t(at),
                        input.begin() + std::ptrdiff_t(at + length));
            break;
        }
        case 4: { // a stretch of the input copied in elsewhere
            if (input.empty())
                break;
            const size_t from = below(input.size());
            const size_t length = std::min(input.size() - from, 1 + below(64));
            const Bytes piece(input.begin() + std::ptrdiff_t(from),
                              input.begin() + std::ptrdiff_t(from + length));
            input.insert(input.begin() + std::ptrdiff_t(at), piece.begin(), piece.end());
            break;
        }
        default: { // a stretch of another seed copied in
            const Bytes &other = seeds[below(seeds.size())].bytes;
            if (other.empty())
                break;
            const size_t from = below(other.size());
            const size_t length = std::min(other.size() - from, 1 + below(256));
            input.insert(input.begin() + std::ptrdiff_t(at), other.begin() + std::ptrdiff_t(from),
                         other.begin() + std::ptrdiff_t(from + length));
            break;
        }
        }
    }
    return input;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <seed folder> [seconds]\n", argv[0]);
        return 2;
    }
    const std::vector<Seed> seeds = readSeeds(argv[1]);
    if (seeds.empty()) {
        std::fprintf(stderr, "%s: no seeds in %s\n", argv[0], argv[1]);
        return 2;
    }
    const double seconds = argc > 2 ? std::atof(argv[2]) : 0.0;
    std::snprintf(gFailurePath, sizeof gFailurePath, "%s-failure",
                  std::filesystem::path(argv[0]).filename().c_str());
    __sanitizer_set_death_callback(reportFailure);
    std::signal(SIGABRT, onAbort);
    for (const Seed &seed : seeds) {
        std::snprintf(gInputName, sizeof gInputName, "seed %s", seed.name.c_str());
        run(seed.bytes);
    }
    std::mt19937 random(1);
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    long mutants = 0;
    while (std::chrono::steady_clock::now() < end) {
        const Seed &seed = seeds[random() % seeds.size()];
        std::snprintf(gInputName, sizeof gInputName, "mutant %ld (of seed %s)", mutants,
                      seed.name.c_str());
        run(mutate(seed.bytes, seeds, random));
        ++mutants;
    }
    std::fprintf(stderr, "%zu seeds and %ld mutants passed\n", seeds.size(), mutants);
    return 0;
}
