/*
 * Reads and writes whole files; a write goes to a draft beside the target, which then takes its
 * place by renaming.
 */
#include "base/files.hpp"

#include <fstream>
#include <sstream>

#include "base/log.hpp"

namespace dm {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ostringstream bytes;
    bytes << std::ifstream(file, std::ios::binary).rdbuf();
    return std::move(bytes).str();
}

bool ReplaceFile(const fs::path& file, std::string_view bytes) {
    const fs::path draft = file.string() + ".part";
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    // The flush brings out write errors before `good` is asked, and the temporary stream is closed
    // by the end of this statement, ahead of the rename.
    const bool written = (std::ofstream(draft, std::ios::binary) << bytes << std::flush).good();
    if (written) fs::rename(draft, file, error);
    if (written && !error) return true;
    fs::remove(draft, error);
    LogWarning("Cannot write {}", file.string());
    return false;
}

}  // namespace dm
