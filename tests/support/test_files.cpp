/*
 * Makes and removes temporary folders, and locates the build and the test sources.
 */
#include "support/test_files.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace Orvane::Test {

namespace fs = std::filesystem;

TempFolder::TempFolder() : path_(fs::temp_directory_path() / "orvane-test-XXXXXX") {
    // mkdtemp replaces the X's in place, so path_ then holds the real name.
    if (!mkdtemp(path_.data())) throw std::runtime_error("No temporary folder can be made.");
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // The error code overload keeps a failed removal from throwing out of the destructor.
    fs::remove_all(path_, ignored);
}

// Two levels up from the executable: /b/bin/tests gives /b.
std::string BuildFolder() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path(); }

std::string TestsFolder() { return ORVANE_TESTS_FOLDER; }

}  // namespace Orvane::Test
