#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/render/sprite.hpp"
#include "game/platform/downloads/url_cache.hpp"

namespace dm {

class SpriteRenderer;

struct ImageLoadProcessResult {
    std::string loadURL;
    bool isLoadSuccessfull = false;
    Sprite loadedImage;
};

/// Serves pictures one after another, in the order they were asked for, from the disk when it can.
class Qor_DownloadImageCacher : public UrlCache {
public:
    using Callback = std::function<void(const ImageLoadProcessResult&)>;

    static constexpr int maxDownloadProcessCount = 1;
    static inline Ref<Qor_DownloadImageCacher> Instance;

    Qor_DownloadImageCacher() : UrlCache("ImageCache") {}

    /// A cached picture is delivered within the call, unless another is being downloaded.
    void OnStartDownloadImage(std::string url, Callback callback, std::string folderName = {});
    bool IsImageCacheAvailableLocally(const std::string& url, const std::string& folderName = {}) const;

    void Awake() override;

private:
    struct LoadImageProcess {
        std::string imageURLPath, folderName;
        Callback callback;
    };

    void CheckForNewProcessAdd();
    Routine DownloaderCoroutine(LoadImageProcess process);

    /// Those that wait for a place.
    std::deque<LoadImageProcess> AllLoadImageProcesses;
    int running_ = 0;
};

struct TextLoadProcessResult {
    bool isLoadSuccessfull = false;
    std::string text;
};

/// Serves any number of texts at once, from the disk when it can.
class Qor_DownloadTextCacher : public UrlCache {
public:
    using Callback = std::function<void(const TextLoadProcessResult&)>;

    static inline Ref<Qor_DownloadTextCacher> Instance;

    Qor_DownloadTextCacher() : UrlCache("TextCache") {}

    /// A cached text is delivered within the call.
    void OnStartDownloadText(std::string url, Callback callback, const std::string& folderName = {});

    void Awake() override;

private:
    Routine DownloaderCoroutine(std::string url, std::filesystem::path file, Callback callback);
};

/// Shows the picture at an address. A failure leaves the renderer as it was.
class Qor_SpriteURLLoader : public Component {
public:
    std::string url;
    Ref<SpriteRenderer> spriteRenderer;
    bool isLoadOnStart = false;

    void OnStartLoadImage();

    void Start() override;

private:
    void OnLoadImageProcessResult(const ImageLoadProcessResult& result);
};

}  // namespace dm
