/*
 * Builds the views of the daily quests: the popup with its timer and cards, and the home button
 * with its badge. `Into` stores the built parts in the fields of the panel and the cards, which
 * the panel's code later fills, shows and hides. The callbacks lead back to those same objects.
 */
#include "game/home/daily_quests/daily_quests_layout.hpp"

#include "game/home/daily_quests/daily_quests.hpp"
#include "game/home/daily_quests/daily_quests_panel.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {
namespace {

using kit::Tone;
using Panel = Qor_DailyQuestViewController;

View QuestCard(Panel& panel) {
    View slot = View("Quest").Height(230);
    // The component sits on the outer slot, and the visible card is the slot's child.
    // `SlideIntoOrder` moves that child alone, so the slot keeps its place in the popup.
    auto& card = slot.Add<Qor_DailyQuestCard>();
    return slot.Into(panel.sceneTaskCards)
        .Children(
            kit::Card(kit::Icon({}, 120)
                          .Into(card.taskIconImage)
                          .Children(kit::Label("", kit::type::Small()).Anchor(Place::BottomRight).Into(card.iconText)),
                kit::Column({}, kit::Label("", kit::type::Body(40), Place::Left).Into(card.taskNameTxt),
                    kit::ProgressBar().Into(card.progressBar))
                    .Flex(),
                kit::RewardIcon({}, 110).Into(card.reward),
                kit::IconButton("Swap", "noto/counterclockwise-arrows-button",
                    Call(card, &Qor_DailyQuestCard::RefreshBtnClicked), Tone::Blue, 100)
                    .Into(card.RefreshBtn)
                    .Children(kit::Icon("kit/ad", 52).Anchor(Place::TopRight, {-6, -2})),
                kit::Button("Claim", {.size = {190, 110}, .onClick = Call(card, &Qor_DailyQuestCard::ClaimBtnClicked)})
                    .Into(card.claimBtnObj),
                kit::Plate(kit::look::Disc(Tone::Green))
                    .Size(100)
                    .Into(card.claimedStampImage)
                    .Children(kit::Icon("kit/tick", 62)))
                .Stretch());
}

}  // namespace

View DailyQuestsPopup(Panel& panel) {
    return kit::Popup("Daily Quests", {.onClose = Call(panel, &Panel::CloseBtnClick), .width = 1000},
        kit::TimerPill().Into(panel.dailyQuestTimerTxt),
        Repeat(Qor_DailyQuests::QuestsADay, [&](int) { return QuestCard(panel); }))
        .Into(panel.DetetorObject);
}

View DailyQuestsButton(Panel& panel) {
    return kit::SideButton("Quests", "noto/scroll", Call(panel, &Panel::OpenPanel))
        .Children(kit::Badge().Size(44).Into(panel.IndiacationObject));
}

}  // namespace dm
