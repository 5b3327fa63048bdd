/*
 * Fetches profile pictures from web addresses and shows them in an image. A request records its
 * address in url, refuses what is not a web address, tries the cache of its loader kind, and
 * otherwise starts Load, which awaits the download, stores the picture and shows it. The two
 * loaders differ in when they check the connection and in what they hide.
 */
#include "game/social/profile/picture_loaders.hpp"

#include <set>

#include "engine/routine/routine.hpp"
#include "engine/scene/node.hpp"
#include "engine/ui/image.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "services/web/web.hpp"

namespace dm {
namespace {

/// A player's record names the address, so anything but a web address is refused before it reaches the web; each is
/// told of once, however often its record is shown.
bool Refuse(const std::string& address) {
    // An empty address is refused without a log entry.
    if (address.empty()) return true;
    if (IsFetchablePictureAddress(address)) return false;
    static std::set<std::string> told;
    // The first 80 characters serve as the key as well as the logged text, so two long addresses
    // that differ only after them are reported once.
    if (told.insert(address.substr(0, 80)).second)
        Log(LogLevel::Error, "Refused a profile picture that is not a web address: " + address.substr(0, 80));
    return true;
}

}  // namespace

void PictureCache::StoreCacheSprite(const std::string& url, const Sprite& sprite) {
    if (!sprite || url.empty()) return;
    // Leaves an entry that is already there untouched, so a second download of the same address
    // doesn't replace the first picture.
    pictures_.try_emplace(url, sprite);
}

Sprite PictureCache::GetCacheSprite(const std::string& url) const {
    const auto found = url.empty() ? pictures_.end() : pictures_.find(url);
    return found == pictures_.end() ? Sprite() : found->second;
}

bool IsFetchablePictureAddress(const std::string& url) {
    return IsWebAddress(url);
}

void PictureLoader::LoaderState(bool state) {
    if (Loader) Loader->SetActive(state);
}

void PictureLoader::ShowImage(bool shown) {
    if (imageToUpdate) imageToUpdate->GetNode().SetActive(shown);
}

void PictureLoader::ShowPicture(const Sprite& picture) {
    if (imageToUpdate) {
        imageToUpdate->sprite = picture;
        ShowImage(true);
    }
    LoaderState(false);
}

Routine PictureLoader::Load(std::string address, bool hideWhileLoading) {
    LoaderState(true);
    if (hideWhileLoading) ShowImage(false);
    const Sprite picture = co_await DownloadImage(address);
    // A later request has changed url by now, so this result is dropped before it is cached or
    // shown. If A is requested and then B, A's download ends here whenever it arrives.
    if (address != url) co_return;
    if (!picture) co_return NoPicture();
    Cache().StoreCacheSprite(address, picture);
    ShowPicture(picture);
}

void Qor_ProfilePictureSetter::LoadImageUsingTask(std::string address) {
    url = address;
    // The connection is checked before the cache here, while the picker's loader asks its cache
    // first.
    if (Refuse(address) || Qor_InternetConnection::IsInternetOff()) {
        LoaderState(false);
        return ShowImage(false);
    }
    if (const Sprite held = ProfileCacheDic.GetCacheSprite(address)) return ShowPicture(held);
    StartRoutine(Load(std::move(address), false));
}

Task<Sprite> Qor_ProfilePictureSetter::DownloadImage(std::string MediaUrl) {
    const WebResponse response = co_await Web::Get().Send({.url = std::move(MediaUrl)});
    Sprite picture = response.Succeeded() ? Sprite::FromBytes(response.body) : Sprite();
    if (!picture) {
        LoaderState(false);
        ShowImage(false);
    }
    co_return picture;
}

void Qor_NewProfilePicScript::LoadImageUsingTask(std::string address) {
    // Set even when the address is then refused, so that a download still running for the former
    // address no longer matches and can't show its picture.
    url = address;
    if (Refuse(address)) return NoPicture();
    if (const Sprite held = ProfileCacheDic.GetCacheSprite(address)) return ShowPicture(held);
    if (Qor_InternetConnection::IsInternetOff()) return NoPicture();
    StartRoutine(Load(std::move(address), true));
}

void Qor_NewProfilePicScript::NoPicture() {
    LoaderState(false);
    ShowImage(false);
    // Turns off the loader's own node, which ShowPicture does not turn on again.
    GetNode().SetActive(false);
}

Task<Sprite> Qor_NewProfilePicScript::DownloadImage(std::string MediaUrl) {
    const WebResponse response = co_await Web::Get().Send({.url = std::move(MediaUrl)});
    if (!response.Succeeded()) {
        Qor_DebugFile::DebugErrorMsg("Error: " + response.error);
        co_return Sprite();
    }
    Sprite picture = Sprite::FromBytes(response.body);
    if (!picture) Qor_DebugFile::DebugErrorMsg(" Exception :: NewProfile :: the picture does not decode");
    co_return picture;
}

}  // namespace dm
