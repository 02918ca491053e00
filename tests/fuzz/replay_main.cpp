// Runs every input of the corpus folders (or files) named on the command line through the fuzz
// target once, so that the kept inputs are a regression test in builds without libFuzzer.

#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

// The input being replayed, named on the way out when a property aborts.
char current[4096] = "";

extern "C" void nameTheInput(int) {
    const char lead[] = "\nFailing input: ";
    [[maybe_unused]] auto written = std::fwrite(lead, 1, sizeof lead - 1, stderr);
    written = std::fwrite(current, 1, std::strlen(current), stderr);
    written = std::fwrite("\n", 1, 1, stderr);
    std::signal(SIGABRT, SIG_DFL);
    std::raise(SIGABRT);
}

void replay(const std::filesystem::path& file) {
    std::strncpy(current, file.c_str(), sizeof current - 1);
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

} // namespace

int main(int argc, char** argv) {
    std::signal(SIGABRT, nameTheInput);
    int replayed = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path place(argv[i]);
        if (std::filesystem::is_directory(place)) {
            for (const auto& entry : std::filesystem::recursive_directory_iterator(place)) {
                if (entry.is_regular_file()) {
                    replay(entry.path());
                    ++replayed;
                }
            }
        } else {
            replay(place);
            ++replayed;
        }
    }
    std::printf("%d inputs replayed, every property held\n", replayed);
    return replayed > 0 ? 0 : 1;
}
