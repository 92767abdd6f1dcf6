// The fuzz targets as plain programs: each argument is a file, or a folder whose files (at any
// depth) are fed to the target one by one, in name order. Built into every target when libFuzzer
// is not in use, so the saved corpora and every saved crash input replay on each test run (under
// AddressSanitizer and UndefinedBehaviorSanitizer in the sanitizer build) and a fixed crash stays
// fixed.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// A target that prepares something once (a working folder, an open mixer) defines it.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));

namespace {

std::vector<std::filesystem::path> inputs_of(const std::filesystem::path& path) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    if (fs::is_directory(path)) {
        for (const auto& entry : fs::recursive_directory_iterator(path))
            if (entry.is_regular_file() && entry.path().filename() != "README.md")
                files.push_back(entry.path());
        std::sort(files.begin(), files.end());
    } else {
        files.push_back(path);
    }
    return files;
}

}  // namespace

int main(int argc, char** argv) {
    // Taken before the target may change the working directory.
    std::vector<std::filesystem::path> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(std::filesystem::absolute(argv[i]));
    if (LLVMFuzzerInitialize != nullptr)
        LLVMFuzzerInitialize(&argc, &argv);

    size_t replayed = 0;
    for (const auto& argument : arguments) {
        for (const auto& file : inputs_of(argument)) {
            std::ifstream in(file, std::ios::binary);
            if (!in) {
                std::fprintf(stderr, "cannot read %s\n", file.c_str());
                return 2;
            }
            const std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)),
                                            std::istreambuf_iterator<char>());
            // As libFuzzer does, an empty input still comes with a valid pointer.
            static const uint8_t kNoBytes[1] = {};
            LLVMFuzzerTestOneInput(data.empty() ? kNoBytes : data.data(), data.size());
            ++replayed;
        }
    }
    std::printf("%zu inputs replayed\n", replayed);
    return replayed > 0 ? 0 : 1;  // an empty corpus would make the replay a check that cannot fail
}
