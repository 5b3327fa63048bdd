/*
 * Opens a dialog over the home page with one sample for each avatar picture, to view them side by
 * side in their frames.
 */
#include "driver/screens.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/teams/data/team_module.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm::driver {
namespace {

// Frames start over when the pictures outnumber them: with 4 frames, picture 6 gets frame 2.
View Sample(int index) {
    return ProfilePicture({.opensProfile = false}).Set<Qor_ProfilePictureController>([&](auto& picture) {
        picture.SetLook(index, index % TeamModule().AvtarFrameList.Count());
    });
}

const Screen avatars("avatars", Scene::Home, [] {
    // Dimmed behind, as any popup is.
    World::Get().Add(kit::Layer("Avatars", kit::PopupSorting)
            .Children(kit::Shield(kit::color::Shade.WithAlpha(0.78f)),
                kit::Dialog("Avatars", {}, kit::Grid(5, {}, Repeat(TeamModule().AvtarSpritePicList.Count(), Sample)))));
});

}  // namespace
}  // namespace dm::driver
