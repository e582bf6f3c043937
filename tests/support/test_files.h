#pragma once

#include <string>

namespace Orvane::Test {

// A new empty folder that is removed with all that it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::string& Path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

// The folder that holds this build's cooked Assets/ and its bin/.
std::string BuildFolder();
// The tests/ folder of the sources, for fixtures and scenarios.
std::string TestsFolder();

}  // namespace Orvane::Test
