#include "game/events/team/common/team_chest.hpp"

#include "engine/text/text.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/rewards/common_ui.hpp"

namespace dm {

void TeamEvents::PayShare(const Rewards& share, const Action& storeClaim, Action onOver) {
    storeClaim();
    RewardChest().PlayRewardChestAnimation(
        RewardChestType::BRONZE, share, "Take Your Reward!", std::move(onOver), true);
}

void TeamChestMark::Show(TeamEvents::ChestState state, int goalScore) {
    using enum TeamEvents::ChestState;
    state_ = state;
    shut->SetActive(state == InProgress);
    ready->SetActive(state == Claimable);
    opened->SetActive(state == Claimed);
    goal->SetNumber(goalScore);
}

View TeamChest(std::string name, Sprite closed, Sprite open, Action onTap, float size) {
    using namespace kit;
    View view = View(std::move(name)).Size(size, size + 44);
    auto& mark = view.Add<TeamChestMark>();
    return Tappable(std::move(view).Children(Icon(closed, size).Pin(Place::Top).Into(mark.shut),
                        Pulsing(Icon(closed, size), 1.12f, 0.8f)
                            .Pin(Place::Top)
                            .Hidden()
                            .Into(mark.ready)
                            .Children(Badge().Pin(Place::TopRight)),
                        View("Opened")
                            .Size(size)
                            .Pin(Place::Top)
                            .Hidden()
                            .Into(mark.opened)
                            .Children(Icon(std::move(open), size),
                                Icon("noto/check-mark-button", size * 0.45f).Pin(Place::BottomRight)),
                        Label("", type::Outlined(36)).DockBottom(44).Into(mark.goal)),
        std::move(onTap));
}

}  // namespace dm
