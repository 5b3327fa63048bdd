#pragma once

#include <string>
#include <unordered_map>

#include "base/task.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class Image;

/// Pictures by address, kept for the whole run. The first one stored for an address stays.
class PictureCache {
public:
    bool HasInCache(const std::string& url) const { return !url.empty() && pictures_.contains(url); }
    void StoreCacheSprite(const std::string& url, const Sprite& sprite);
    /// None for an empty address or one not held.
    Sprite GetCacheSprite(const std::string& url) const;

private:
    std::unordered_map<std::string, Sprite> pictures_;
};

/// Whether an address from a player's record may be fetched: web addresses only, never a file of this device.
bool IsFetchablePictureAddress(const std::string& url);

/// What both loaders share: the image that they fill, a spinner, the address asked for last, and the download. A
/// download that a later request has overtaken shows nothing.
class PictureLoader : public Component {
public:
    Ref<Image> imageToUpdate;
    /// Optional: shown while downloading.
    Ref<Node> Loader;
    std::string url;

    void LoaderState(bool state);

protected:
    virtual PictureCache& Cache() = 0;
    /// None after an error.
    virtual Task<Sprite> DownloadImage(std::string MediaUrl) = 0;
    /// When a download gives nothing.
    virtual void NoPicture() {}

    void ShowImage(bool shown);
    /// Shows the picture, and stops the spinner.
    void ShowPicture(const Sprite& picture);
    Routine Load(std::string address, bool hideWhileLoading);
};

/// Each kind of loader keeps pictures of its own.
template <class Kind>
class CachedPictureLoader : public PictureLoader {
public:
    static inline PictureCache ProfileCacheDic;

protected:
    PictureCache& Cache() override { return ProfileCacheDic; }
};

/// Shows an account's picture from its web address, in a widget that stays in place while it loads.
class Qor_ProfilePictureSetter : public CachedPictureLoader<Qor_ProfilePictureSetter> {
public:
    /// Returns at once. Offline or without an address the picture hides, even when it is held.
    void LoadImageUsingTask(std::string address);

private:
    /// An error also hides the picture and the spinner.
    Task<Sprite> DownloadImage(std::string MediaUrl) override;
};

/// The account's picture in a block of the avatar picker: hidden while it loads, and the block hides when there is
/// none to show. Offline, a picture that is held still shows.
class Qor_NewProfilePicScript : public CachedPictureLoader<Qor_NewProfilePicScript> {
public:
    void LoadImageUsingTask(std::string address);

private:
    Task<Sprite> DownloadImage(std::string MediaUrl) override;
    void NoPicture() override;
};

}  // namespace dm
