#pragma once
// Files for the tests that need them: a fresh folder of their own, removed
// with everything in it afterwards, running inside a folder for a while, and
// whole files written and read as bytes.
#include <filesystem>
#include <string>
#include <vector>

namespace tessel::testing {

// A new, empty folder among the system's temporary files, named after the
// test that makes it; removed with its contents (even write-protected ones)
// when it goes.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // The path of a name inside the folder ("a/b" for a name in a subfolder).
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& path() const { return path_; }
    // The names in the folder, sorted.
    std::vector<std::string> names() const;

private:
    std::filesystem::path path_;
};

// Makes the folder the current one, and the old one current again when it goes.
class InFolder {
public:
    explicit InFolder(const std::filesystem::path& folder);
    ~InFolder();
    InFolder(const InFolder&) = delete;
    InFolder& operator=(const InFolder&) = delete;

private:
    std::filesystem::path previous_;
};

void writeBytes(const std::string& path, const std::string& bytes);
// The whole file; empty when it cannot be read.
std::string readBytes(const std::string& path);

}  // namespace tessel::testing
