/*
 * Fetches pictures and texts by address, trying the file on disk before the network and writing
 * what it downloads to that file. Pictures wait in a queue with a fixed limit on how many run, and
 * each finished one starts the next; texts do not wait for each other. The sprite loader is a
 * client of the picture queue, whose Instance must be set before a load.
 */
#include "game/platform/downloads/download_cachers.hpp"

#include "base/files.hpp"
#include "base/log.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "services/web/web.hpp"

namespace dm {

void Qor_DownloadImageCacher::Awake() {
    UrlCache::Awake();
    if (!Instance) Instance = this;
}

void Qor_DownloadImageCacher::OnStartDownloadImage(std::string url, Callback callback, std::string folderName) {
    AllLoadImageProcesses.push_back({std::move(url), std::move(folderName), std::move(callback)});
    CheckForNewProcessAdd();
}

bool Qor_DownloadImageCacher::IsImageCacheAvailableLocally(
    const std::string& url, const std::string& folderName) const {
    std::error_code unreadable;
    return std::filesystem::exists(FileOf(url, folderName), unreadable);
}

void Qor_DownloadImageCacher::CheckForNewProcessAdd() {
    if (running_ >= maxDownloadProcessCount || AllLoadImageProcesses.empty()) return;
    // Moved out and popped before the routine starts, because a cached picture finishes inside
    // StartRoutine() and comes back here for the next entry.
    LoadImageProcess next = std::move(AllLoadImageProcesses.front());
    AllLoadImageProcesses.pop_front();
    ++running_;
    StartRoutine(DownloaderCoroutine(std::move(next)));
}

Routine Qor_DownloadImageCacher::DownloaderCoroutine(LoadImageProcess process) {
    const std::string& url = process.imageURLPath;
    const std::filesystem::path file = FileOf(url, process.folderName);
    Sprite image = Sprite::FromBytes(ReadFile(file));
    // Bytes on disk that do not decode give no image, so a damaged file is downloaded again and
    // replaced.
    if (!image) {
        const WebResponse response = co_await Web::Get().Send({.url = url});
        if (response.Succeeded()) image = Sprite::FromBytes(response.body);
        // Stored only once decoded, so an error page sent with a success status is not cached as a
        // picture.
        if (image)
            ReplaceFile(file, response.body);
        else
            LogWarning("{}: {}", url, response.Succeeded() ? "this is not a picture" : response.error);
    }
    // An exception from the callback is caught here; if it escaped, running_ would stay at its
    // limit of 1 and the queue would stop.
    Attempt("", [&] { CallIfSet(process.callback, ImageLoadProcessResult{url, static_cast<bool>(image), image}); });
    --running_;
    CheckForNewProcessAdd();
}

void Qor_DownloadTextCacher::Awake() {
    UrlCache::Awake();
    if (!Instance) Instance = this;
}

void Qor_DownloadTextCacher::OnStartDownloadText(std::string url, Callback callback, const std::string& folderName) {
    StartRoutine(DownloaderCoroutine(url, FileOf(url, folderName), std::move(callback)));
}

Routine Qor_DownloadTextCacher::DownloaderCoroutine(std::string url, std::filesystem::path file, Callback callback) {
    TextLoadProcessResult result{true, ReadFile(file)};
    // An empty file counts as not cached.
    if (result.text.empty()) {
        const WebResponse response = co_await Web::Get().Send({.url = url});
        result.isLoadSuccessfull = response.Succeeded();
        if (response.Succeeded()) {
            result.text = response.body;
            ReplaceFile(file, result.text);
        } else {
            LogWarning("{}: {}", url, response.error);
        }
    }
    CallIfSet(callback, result);
}

void Qor_SpriteURLLoader::Start() {
    if (isLoadOnStart) OnStartLoadImage();
}

void Qor_SpriteURLLoader::OnStartLoadImage() {
    if (url.empty()) return;
    Qor_DownloadImageCacher::Instance->OnStartDownloadImage(
        url, Call(*this, &Qor_SpriteURLLoader::OnLoadImageProcessResult));
}

void Qor_SpriteURLLoader::OnLoadImageProcessResult(const ImageLoadProcessResult& result) {
    if (result.isLoadSuccessfull) spriteRenderer->sprite = result.loadedImage;
}

}  // namespace dm
