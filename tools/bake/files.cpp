/*
 * Reads and writes whole files as bytes and lists the files of a folder, with failures to open or
 * write thrown as Error.
 */
#include "bake/files.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "bake/job.h"

namespace crystalhold::bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw Error("{}: cannot be read", path.string());
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

void WriteFile(const fs::path& path, std::string_view content) {
    // A bare file name has no parent folder until it is made absolute.
    fs::create_directories(fs::absolute(path).parent_path());
    // Lies beside the target, so that the rename stays within one folder and replaces the old file
    // in one step.
    const fs::path partial = path.string() + ".partial";
    std::ofstream file(partial, std::ios::binary);
    file << content;
    // Closing flushes the last bytes, so the check below notices if they could not be written.
    file.close();
    if (!file) throw Error("{}: cannot be written", path.string());
    fs::rename(partial, path);
}

std::vector<fs::path> FilesUnder(const fs::path& folder, std::string_view extension) {
    std::vector<fs::path> found;
    if (!fs::is_directory(folder)) return found;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file() && entry.path().extension() == extension) found.push_back(entry.path());
    }
    // Directory iteration has no set order, and callers rely on this one.
    std::ranges::sort(found);
    return found;
}

}  // namespace crystalhold::bake
