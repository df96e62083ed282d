// For compilers without libFuzzer: runs the target over every file of the folders or files named
// on the command line, then over `-runs=N` inputs made by cutting, splicing and flipping bytes of
// them (a fixed seed, so a failure repeats).
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

// Supplied by the fuzz target linked with this main. Its return value is ignored: a failed check
// traps and ends the process, so reaching the final line of output means no check failed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {
void Run(const std::string& input) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
}
}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> inputs;
    long runs = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "-runs=", 6) == 0) {
            // Text that is not a number gives 0, meaning plain replay without variations.
            runs = std::strtol(argv[i] + 6, nullptr, 10);
            continue;
        }
        std::filesystem::path p(argv[i]);
        std::vector<std::filesystem::path> files;
        if (std::filesystem::is_directory(p)) {
            for (const auto& e : std::filesystem::directory_iterator(p)) files.push_back(e.path());
        } else {
            files.push_back(p);
        }
        for (const auto& f : files) {
            std::ifstream in(f, std::ios::binary);
            inputs.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    }
    for (const auto& input : inputs) Run(input);
    // Added after the replay so that the picks below never take a remainder by zero.
    if (inputs.empty()) inputs.emplace_back("{}");
    // Picks are indexes into inputs, so a variation repeats only with the same inputs in the same
    // order.
    std::mt19937 random(1);
    for (long n = 0; n < runs; ++n) {
        std::string input = inputs[random() % inputs.size()];
        const int edits = 1 + static_cast<int>(random() % 8);
        // Makes 1 to 8 edits, stopping early once an erase has emptied the input; the empty input
        // is still run.
        for (int e = 0; e < edits && !input.empty(); ++e) {
            const std::size_t at = random() % input.size();
            switch (random() % 4) {
                case 0:
                    input[at] = static_cast<char>(random());
                    break;
                case 1:
                    // The count is cut at the end of the string: with 5 bytes and at = 3, asking
                    // for 16 removes 2.
                    input.erase(at, 1 + random() % 16);
                    break;
                case 2:
                    input.insert(at, inputs[random() % inputs.size()].substr(0, 1 + random() % 32));
                    break;
                default:
                    // 23 is the number of characters in the literal without its terminator; change
                    // both together.
                    input.insert(at, 1, "{}[]\",:0123456789.e-tfn"[random() % 23]);
                    break;
            }
        }
        Run(input);
    }
    std::printf("replayed %zu inputs and %ld variations\n", inputs.size(), runs);
    return 0;
}
