// Runs a fuzz target over files, without libFuzzer: every file of each
// directory given (and every file given directly) is one input. The ordinary
// builds use this to keep the seed corpus and every input that once failed
// in the test suite.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

std::vector<std::filesystem::path> inputs_of(const std::filesystem::path& place) {
    std::vector<std::filesystem::path> files;
    if (std::filesystem::is_directory(place)) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(place))
            if (entry.is_regular_file())
                files.push_back(entry.path());
    } else {
        files.push_back(place);
    }
    std::sort(files.begin(), files.end());
    return files;
}

bool run_one(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    // A copy of exactly the file's size, so that a read past the end is caught.
    std::vector<std::uint8_t> data(bytes.begin(), bytes.end());
    LLVMFuzzerTestOneInput(data.empty() ? nullptr : data.data(), data.size());
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s DIRECTORY|FILE...\n", argv[0]);
        return 2;
    }
    std::size_t count = 0;
    for (int i = 1; i < argc; ++i) {
        const std::vector<std::filesystem::path> files = inputs_of(argv[i]);
        for (const auto& file : files) {
            std::fprintf(stderr, "input %s\n", file.c_str());
            if (!run_one(file)) {
                std::fprintf(stderr, "cannot read %s\n", file.c_str());
                return 1;
            }
        }
        count += files.size();
    }
    std::printf("%zu inputs passed\n", count);
    // An empty corpus would check nothing: that is a failure, not a pass.
    return count > 0 ? 0 : 1;
}
