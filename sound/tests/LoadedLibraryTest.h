#pragma once
// A fresh copy of a built tone library, loaded by name with dlopen, so each
// test starts from the library's load state.

#include <dlfcn.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <set>
#include <span>
#include <string>
#include <unistd.h>

namespace soundtest {

class LoadedLibrary {
public:
    explicit LoadedLibrary(const std::string& built) {
        // The programs keep Qt and ALSA loaded for their whole run; so does
        // the test, by holding the built library, so unloading a copy takes
        // only the copy away (libgomp, which Qt brings in, leaks a little
        // each time it is unloaded).
        static std::set<std::string> pinned;
        if (pinned.insert(built).second) {
            dlopen(built.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        }
        static std::atomic<int> counter{0};
        namespace fs = std::filesystem;
        folder_ = fs::temp_directory_path() /
                  ("lab-sound-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::create_directories(folder_);
        const fs::path copy = folder_ / fs::path(built).filename();
        fs::copy_file(built, copy, fs::copy_options::overwrite_existing);
        handle_ = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    ~LoadedLibrary() {
        if (handle_ != nullptr) {
            dlclose(handle_);
        }
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    LoadedLibrary(const LoadedLibrary&) = delete;
    LoadedLibrary& operator=(const LoadedLibrary&) = delete;

    bool loaded() const { return handle_ != nullptr; }
    template <class F>
    F* function(const char* name) const {
        return reinterpret_cast<F*>(dlsym(handle_, name));
    }
    std::span<const std::int16_t> buffer() const {
        auto* get = function<const std::int16_t*(int*)>("LabPlayBuffer");
        int length = 0;
        const std::int16_t* data = get(&length);
        return {data, static_cast<std::size_t>(length)};
    }
    bool playing() const { return function<int()>("LabPlaying")() != 0; }

private:
    std::filesystem::path folder_;
    void* handle_ = nullptr;
};

}  // namespace soundtest
