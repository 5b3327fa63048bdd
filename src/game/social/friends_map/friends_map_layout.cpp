/*
 * Builds the stack of friends' avatars for one area, and the node whose collector sorts friends by
 * area. The stack's root gets its displayer component first, and each part made afterwards is
 * stored in that component's fields, so that it can work them later. The holder of those parts
 * starts hidden, and its children are appended from back to front.
 */
#include "game/social/friends_map/friends_map_layout.hpp"

#include "engine/ui/button.hpp"
#include "game/social/friends_map/friends_map.hpp"
#include "game/social/profile/profile_picture.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

constexpr float BlockSize = 104, Blocks = 5;

View Block(Qor_UserDisplayer& displayer, int index) {
    // Block 4 lies at -84 * 4 = -336; a step of 84 under a size of 104 leaves neighbours
    // overlapping by 20.
    return ProfilePicture({.size = BlockSize})
        .At(-Qor_UserDisplayer::BlockStep * static_cast<float>(index), 0)
        .IgnoreLayout()
        .Into(displayer.usersObjects);
}

}  // namespace

View FriendsOnArea(int truckIndex) {
    View root = View("Friends").Size(BlockSize + 16);
    auto& displayer = root.Add<Qor_UserDisplayer>();
    displayer.truckIndex = truckIndex;
    View holder = View("Holder").Size(BlockSize + 16).Hidden().Into(displayer.ProfileHolder);
    // Behind the fanned-out stack, it dims the screen and takes a tap anywhere else to fold it again.
    holder.Append(
        kit::Tappable(kit::Plate(kit::color::Shade.WithAlpha(0.5f)).Named("Outside").Size(5000).IgnoreLayout(),
            Call(displayer, &Qor_UserDisplayer::ClickedOnOutSideExpand))
            .Hidden()
            .Into(displayer.closeButton));
    // Pivot and anchor both hold its right edge, so a wider plate grows to the left, where the
    // later blocks lie.
    holder.Append(kit::Plate(kit::look::DarkPill())
            .Named("Back")
            .Size(BlockSize + 16)
            .Pivot(Place::Right)
            .Anchor(Place::Right)
            .IgnoreLayout()
            .Into(displayer.background));
    holder.Append(kit::Tappable(View("Expand").Stretch(), Call(displayer, &Qor_UserDisplayer::OnButtonClick))
            .Into(displayer.expandButton));
    // The later blocks lie further left, the first in front.
    for (int i = static_cast<int>(Blocks) - 1; i >= 0; --i) holder.Append(Block(displayer, i));
    // The loop stores blocks 4 to 0 in that order; reversing makes each entry's index match its
    // block's.
    std::ranges::reverse(displayer.usersObjects);
    holder.Append(kit::Badge("", kit::Tone::Blue).Into(displayer.countText));
    return root.Children(std::move(holder));
}

View FriendsByArea(int areaCount) {
    return View("FriendsByArea").With<Qor_DisplayUserDataCollector>(areaCount);
}

}  // namespace dm
