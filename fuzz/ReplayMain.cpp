// Without libFuzzer: runs a fuzz target over each file of the folders named,
// and over every cut and some flipped bytes of each, so the normal build
// tests the targets' properties too.  TARGET FOLDER...
#include "fuzz/FuzzCheck.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

void run(const std::string& bytes) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

}  // namespace

int main(int argc, char** argv) {
    std::mt19937 random(1600);
    int files = 0;
    for (int a = 1; a < argc; ++a) {
        for (const auto& entry : std::filesystem::directory_iterator(argv[a])) {
            std::ifstream in(entry.path(), std::ios::binary);
            const std::string seed((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            ++files;
            run(seed);
            for (std::size_t cut = 0; cut < seed.size(); cut += 1 + seed.size() / 64) {
                run(seed.substr(0, cut));
            }
            for (int n = 0; n < 200 && !seed.empty(); ++n) {
                std::string flipped = seed;
                for (int k = 0; k < 1 + n % 8; ++k) {
                    flipped[random() % flipped.size()] = static_cast<char>(random());
                }
                run(flipped);
            }
        }
    }
    if (files == 0) {
        std::cerr << "no seed files\n";
        return 1;
    }
    std::cout << files << " seeds and their variations passed\n";
    return 0;
}
