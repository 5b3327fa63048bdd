/*
 * Gives the build's tools whole-file reading and writing, hashing, caching and parallel loops. A
 * cached result is stored under its recipe's fingerprint by way of the same reading and writing as
 * other files, so builds that share the folder make it once. When the cache folder is not set, the
 * result is made on each call.
 */
#include "baker/baking.hpp"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <random>
#include <thread>

#include <fmt/core.h>

namespace dm::baking {

namespace fs = std::filesystem;

std::string ReadFile(const Path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw std::runtime_error("Cannot read " + file.string());
    std::string bytes(fs::file_size(file), '\0');
    stream.read(bytes.data(), std::ssize(bytes));
    return bytes;
}

void WriteFile(const Path& file, std::string_view bytes) {
    if (fs::exists(file) && ReadFile(file) == bytes) return;
    fs::create_directories(file.parent_path());
    // The bytes go to a randomly named neighbour first, and the rename puts it in place whole.
    // Without this, another build sharing the cache could read a half-written entry.
    const Path draft = fmt::format("{}.{}", file.string(), std::random_device()());
    if (!std::ofstream(draft, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush()) {
        throw std::runtime_error("Cannot write " + file.string());
    }
    fs::rename(draft, file);
}

std::vector<Path> FilesBelow(const Path& folder) {
    std::vector<Path> files;
    if (!fs::exists(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path());
    }
    std::ranges::sort(files);
    return files;
}

std::string Fingerprint(std::string_view bytes) {
    uint64_t fnv = 0xcbf29ce484222325;
    for (const unsigned char byte : bytes) fnv = (fnv ^ byte) * 0x100000001b3;
    return fmt::format("{:016x}", fnv);
}

std::string Cached(std::string_view recipe, const std::function<std::string()>& make) {
    const char* folder = std::getenv("DUNMARROW_BAKE_CACHE");
    if (!folder) return make();
    const Path entry = Path(folder) / Fingerprint(recipe);
    if (!fs::exists(entry)) WriteFile(entry, make());
    return ReadFile(entry);
}

void InParallel(size_t count, const std::function<void(size_t)>& job) {
    std::atomic<size_t> next = 0;
    std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
    for (auto& worker : workers) {
        worker = std::async(std::launch::async, [&] {
            // Each index is handed out once, to whichever worker is free. A job that throws ends
            // only its own worker; the others carry on.
            for (size_t index; (index = next++) < count;) job(index);
        });
    }
    for (auto& worker : workers) worker.get();
}

}  // namespace dm::baking
