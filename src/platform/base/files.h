#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

bool FileExists(const std::string& path);
// Nothing when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// What becomes of the file that a write replaces.
enum class OldFile { Drop, KeepAsBackup };

inline std::string BackupPath(const std::string& path) { return path + ".bak"; }

// Writes a new file, flushes it to disk and renames it into place, so that a kill or a power cut at any moment leaves
// the old contents or the new ones under `path`. Makes missing folders. Throws std::system_error when it fails, and
// the old file is then intact.
void WriteFileSafely(const std::string& path, std::string_view bytes, OldFile old = OldFile::KeepAsBackup);

// Renames a file to a name that is not taken yet, and returns that; nothing when it cannot.
std::optional<std::string> SetFileAside(const std::string& path);

// True for a relative path that cannot leave the folder it is joined to.
bool StaysInsideFolder(std::string_view path);

}  // namespace Orvane
