// A fresh folder under the system temp folder for one test, removed afterwards.
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

namespace assetgen::testing {

// Owns its folder from construction to destruction. It can't be copied, since the first copy to go
// would delete the folder under the other.
class ScratchFolder {
public:
    ScratchFolder() {
        static std::atomic<int> counter{0};
        // The process id keeps parallel test programs apart, the counter the folders within one.
        path_ = std::filesystem::temp_directory_path() /
                ("assetgen-test-" + std::to_string(getpid()) + "-" + std::to_string(counter.fetch_add(1)));
        // A killed run may have left a folder under a process id that is now in use again.
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        // With an error code a failed removal doesn't throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    void write(const std::string& name, const std::string& text) const {
        std::filesystem::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name, std::ios::binary) << text;
    }

    // A missing file reads as empty text.
    std::string read(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

private:
    std::filesystem::path path_;
};

}  // namespace assetgen::testing
