/*
 * Checks how rewards are presented and credited: chests, instant claims, summaries, tooltips,
 * flying items, reward cells and the booster backpack. The fixture spawns a canvas controller with
 * a hidden blocker together with the reward UI, and tests reach the panels through their shared
 * instances. A claim is started, time is run, and the result is read from nodes, from the saved
 * balances or from a counter of end callbacks, so a callback that is lost or comes twice shows as
 * a wrong number. Digits, scatter and reward positions are plain calculations and are tested
 * without a scene.
 */
#include "engine/animation/animator.hpp"
#include "engine/input/input.hpp"
#include "game/core/my_db.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/controls/booster_slot.hpp"
#include "game/ui/controls/click_animation.hpp"
#include "game/ui/effects/motions.hpp"
#include "game/ui/kit/kit.hpp"
#include "game/ui/rewards/backpack.hpp"
#include "game/ui/rewards/claimers.hpp"
#include "game/ui/rewards/common_ui.hpp"
#include "game/ui/rewards/install.hpp"
#include "game/ui/rewards/item_mover.hpp"
#include "game/ui/rewards/layouts.hpp"
#include "game/ui/rewards/reward_tooltip.hpp"
#include "game/ui/rewards/reward_views.hpp"
#include "game/ui/sprite_collection.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

using Blocker = Qor_UICanvasController;

class RewardsTest : public ServicesTest {
protected:
    RewardsTest() {
        View scene("Scene");
        // Adding the controller inside the argument fills its blocker reference before the scene
        // is spawned. The blocker starts hidden, so input is open.
        scene.Append(View().Hidden().Into(scene.Add<Blocker>().InputBlocker));
        InstallRewardUi(scene.GetNode());
        Spawn(std::move(scene));
        Run();
    }

    // Takes the rewards and the callback by value and moves them on, so a test can pass the same
    // `one` and `end` to several chests.
    static void OpenChest(Rewards rewards, Action onOver) {
        RewardChest().PlayRewardChestAnimation(
            RewardChestType::BRONZE, std::move(rewards), "", std::move(onOver), false);
    }
    void ClaimChest() {
        RewardChest().OnCloseButtonClick();
        // Long enough for the chest to finish and call its end callback; callers read the balance
        // and `ended` right afterwards.
        Run(4);
    }

    const Rewards one{{RewardTypes::Hint, 1}};
    int ended = 0;
    // Counts calls, not just the fact of one, so a callback run twice is caught as well.
    const Action end = [this] { ++ended; };
};

TEST_F(RewardsTest, WhatHasNothingToShowEndsAtOnce) {
    OpenChest({}, end);
    Qor_ItemMover::instance->MultipleCoinCollectAnimation(0, end);
    Qor_ItemMover::instance->SpawnAndMoveItemReward(RewardTypes::Jackpot, 1, {.endCall = end});
    Qor_ItemMover::instance->MoveItem(ItemToMove::FrameObject, {.endCall = end});
    // No time is run before this check, so each of the four calls must have called back before
    // returning. A caller waiting for the end would otherwise be stuck on an empty reward.
    EXPECT_EQ(ended, 4);
}

TEST(ItemMoverHelpers, DigitsComeMostSignificantFirstAndScatteredPointsStayBesideTheirOrigin) {
    // Zero still has one digit. A loop that divides until nothing is left would give an empty list
    // here.
    EXPECT_EQ(Qor_ItemMover::DigitArr(0), std::vector<int>{0});
    EXPECT_EQ(Qor_ItemMover::DigitArr(505), (std::vector<int>{5, 0, 5}));
    EXPECT_EQ(Qor_ItemMover::DigitArr(1234567), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    int left = 0;
    for (int i = 0; i < 200; ++i) {
        // Taking the origin off leaves the scatter alone. For {10, 20}, x falls in 8.5 to 9.5 or
        // 10.5 to 11.5, never straight above or below the origin, and y in 19.5 to 20.
        const Vec2 offset = Qor_ItemMover::GetRandomPos({10, 20}) - Vec2(10, 20);
        left += offset.x < 0;
        EXPECT_GE(std::abs(offset.x), 0.5f);
        EXPECT_LE(std::abs(offset.x), 1.5f);
        EXPECT_GE(offset.y, -0.5f);
        EXPECT_LE(offset.y, 0);
    }
    // With even odds about 100 of the 200 points fall to the left, with a standard deviation of
    // about 7. The limits lie some seven deviations away, so chance alone practically never fails
    // this.
    EXPECT_GT(left, 50);
    EXPECT_LT(left, 150);
}

TEST_F(RewardsTest, MoreRewardsThanViewsAreAllCredited) {
    // Round brackets make 20 copies of the one-hint reward.
    const Rewards many(20, one.front());
    RewardTooltip().OnShowPopUpInformation({"", many}, canvas);
    OpenChest(many, end);
    Run(2);
    ClaimChest();
    // 20 rewards of 1 hint each must add up to 20, including those for which the chest has no view
    // left.
    EXPECT_EQ(Qor_MyDB::GetRewardData(RewardTypes::Hint), 20);
    EXPECT_EQ(ended, 1);
}

TEST_F(RewardsTest, ATooltipWrapsAndClosesOnTheNextTouchAnywhereUnlessAskedNotTo) {
    Qor_RewardInfoPopUp& tooltip = RewardTooltip();
    const auto touch = [this] {
        Input::Get().Press(0, {10, 10});
        // Lets the press be seen in a frame of its own before the release arrives.
        Run();
        Input::Get().Release(0, {10, 10});
        Run(0.5);
    };
    const std::string text = "Win levels to lift your team in the rankings and in team events.";
    tooltip.OnShowPopUpInformation({text, one}, canvas);
    Run(0.5);
    const Node& label = tooltip.informationText->GetNode();
    EXPECT_FLOAT_EQ(label.Size().x, Qor_RewardInfoPopUp::WidestText);
    // At a width of 10000 the text fits on one line, so more than one and a half times that height
    // means it has wrapped.
    EXPECT_GT(label.Size().y, tooltip.informationText->PreferredHeight(10000) * 1.5f);
    touch();
    EXPECT_FALSE(tooltip.mainParent->IsActiveSelf());

    tooltip.OnShowPopUpInformation({.text = text, .isAutoTouchClose = false}, canvas);
    touch();
    EXPECT_TRUE(tooltip.mainParent->IsActiveSelf());
    // Shown over the tooltip that is still open. Closing on touch must be back, because the choice
    // belongs to each call and not to the tooltip.
    tooltip.OnShowPopUpInformation({text, one}, canvas);
    touch();
    EXPECT_FALSE(tooltip.mainParent->IsActiveSelf());
}

TEST_F(RewardsTest, ATooltipThatAsksToWaitIgnoresTouchesUntilThen) {
    Qor_RewardInfoPopUp& tooltip = RewardTooltip();
    const auto touch = [] {
        Input::Get().Press(0, {10, 10});
        Input::Get().Release(0, {10, 10});
    };
    tooltip.OnShowPopUpInformation({.text = "Unlock at 5", .touchCloseDelay = 0.3f}, canvas);
    // Only 0.2 of the 0.3 seconds have passed, so the touch is ignored. It must not be remembered
    // either: half a second later the tooltip is still there, and it takes a new touch to close
    // it.
    Run(0.2f);
    touch();
    Run(0.5f);
    EXPECT_TRUE(tooltip.mainParent->IsActiveSelf());
    touch();
    Run(0.5f);
    EXPECT_FALSE(tooltip.mainParent->IsActiveSelf());

    // Shown again before its wait is over, it waits afresh, and a hide meanwhile leaves nothing armed.
    tooltip.OnShowPopUpInformation({.text = "Unlock at 5", .touchCloseDelay = 0.3f}, canvas);
    Run(0.2f);
    tooltip.OnShowPopUpInformation({.text = "Unlock at 6", .touchCloseDelay = 0.3f}, canvas);
    // Now 0.4 seconds after the first showing but 0.2 after the second. A wait left over from the
    // first would have ended at 0.3 and let this touch close the tooltip.
    Run(0.2f);
    touch();
    Run(0.5f);
    EXPECT_TRUE(tooltip.mainParent->IsActiveSelf());
}

TEST_F(RewardsTest, ARewardShowsInTheFirstViewOfItsKindWithTheAmountInThatViewsFormat) {
    Node& listed = Show(RewardViewLayout());
    Node& slot = Show(GameRewardsLayout());
    Node& collected = Show(CollectionCellLayout());
    auto& reward = *listed.Get<Qor_DazirPassInfoPopUpReward>();
    auto& main = *slot.Get<Qor_GameRewardsMainUIObject>();
    // A null view marks a reward that no cell accepts. The amounts differ because each view has
    // its own format: 2 hints read "x2", while 250 coins read "250".
    const struct {
        RewardDataType reward;
        const char *view, *amount;
    } cases[] = {{{RewardTypes::Coin, 250}, "Coins", "250"}, {{RewardTypes::Jackpot, 3}, "Jackpot", "3"},
        {{RewardTypes::Hint, 2}, "Boosters", "x2"}, {{RewardTypes::MagicWand, 1}, "Boosters", "x1"},
        {{RewardTypes::None, 5}, nullptr, nullptr}};
    const auto shown = [](const Node& root) {
        std::vector<std::string> names;
        for (const auto& child : root.Children()) {
            // Looks only at direct children that are active and carry a cell view, so labels and
            // other decoration in the layout don't count.
            if (child->IsActiveSelf() && child->Get<Qor_CommonDazirPassRewardsCellView>()) names.push_back(child->name);
        }
        return names;
    };
    for (const auto& [given, view, amount] : cases) {
        const Sprite picture = Qor_SpriteCollection::GetRewardSpirteForCollection(given.SelectRewardType);
        reward.ResetViews();
        reward.ShowView(given);
        // Called without a reset, unlike the list entry above, so it has to hide the view of the
        // previous case by itself.
        main.SetReward(given);
        EXPECT_EQ(shown(listed), view ? std::vector<std::string>{view} : std::vector<std::string>{}) << amount;
        EXPECT_EQ(shown(slot), shown(listed));
        // With no fitting view the whole list entry goes, not just its cells.
        EXPECT_EQ(listed.IsActiveSelf(), view != nullptr);
        if (!view) continue;
        const auto& cell = *listed.Find(view)->Get<Qor_CommonDazirPassRewardsCellView>();
        EXPECT_EQ(cell.rewardText->GetText(), amount);
        EXPECT_EQ(cell.rewardImage->sprite, picture);
        EXPECT_EQ(main.rewardAmountText->GetText(), amount);
        EXPECT_EQ(slot.Find(view)->Get<Qor_CommonDazirPassRewardsCellView>()->rewardImage->sprite, picture);
    }

    collected.Get<Qor_DazirPassCollectionCellRewardView>()->SetUI({RewardTypes::Coin, 480});
    EXPECT_EQ(collected.Get<Qor_DazirPassCollectionCellRewardView>()->seasonPassRewardText->GetText(), "+480");
}

TEST_F(RewardsTest, OfTwoViewsOfAKindTheFirstWinsAndAPresetOneKeepsItsPicture) {
    Node& slot = Show(View("Slot").With<Qor_GameRewardsMainUIObject>().Children(
        View("First").With<Qor_CommonDazirPassRewardsCellView>(),
        View("Second").With<Qor_CommonDazirPassRewardsCellView>(), kit::Label("").Named("Amount"),
        kit::Icon("noto/trophy", 50).Named("Picture")));
    auto& main = *slot.Get<Qor_GameRewardsMainUIObject>();
    auto& first = *slot.Find("First")->Get<Qor_CommonDazirPassRewardsCellView>();
    auto& second = *slot.Find("Second")->Get<Qor_CommonDazirPassRewardsCellView>();
    // Both views accept hints, so only their order in rewardViewMap can decide between them.
    first.allowedRewardTypes = second.allowedRewardTypes = {RewardTypes::Hint};
    first.RewardAmountTextFormat = "{0} hints";
    first.rewardImage = slot.Find("Picture")->Get<Image>();
    main.rewardAmountText = slot.Find("Amount")->Get<Text>();
    // The flag marks a view whose picture is preset. The first one must keep its trophy, while a
    // view without the flag would be given the picture of the reward.
    main.rewardViewMap = {{first, true}, {second, false}};

    main.SetReward({RewardTypes::Hint, 4});
    EXPECT_TRUE(first.GetNode().IsActiveSelf());
    EXPECT_FALSE(second.GetNode().IsActiveSelf());
    // The slot's own label follows the format of the chosen view: "{0} hints" with an amount of 4.
    EXPECT_EQ(main.rewardAmountText->GetText(), "4 hints");
    EXPECT_EQ(first.rewardImage->sprite, Sprite("noto/trophy"));
}

TEST_F(RewardsTest, ATooltipsTextTakesItsThemeAndTheUsualOneWhenNoneIsGiven) {
    Qor_RewardInfoPopUp& tooltip = RewardTooltip();
    const Qor_InfoMessageTheme plain{.textColor = Color::White(), .textSize = 30, .isUseOutline = false};
    tooltip.OnShowPopUpInformation({.text = "Unlock at 5", .theme = plain}, canvas);
    TextStyle style = tooltip.informationText->Style();
    EXPECT_EQ(std::tuple(style.color, style.size, style.outline), std::tuple(Color::White(), 30.f, Color::Clear()));
    EXPECT_EQ(style.outlineWidth, 0);

    // Follows a tooltip with a plain theme, so this also shows that colour, size and outline don't
    // carry over from one showing to the next.
    tooltip.OnShowPopUpInformation({.text = "Unlock at 5"}, canvas);
    style = tooltip.informationText->Style();
    EXPECT_EQ(std::tuple(style.color, style.size, style.outline),
        std::tuple(Color(160 / 255.f, 95 / 255.f, 61 / 255.f, 1), 40.f, Color(12 / 255.f, 42 / 255.f, 113 / 255.f, 1)));
    EXPECT_GT(style.outlineWidth, 0);
}

TEST_F(RewardsTest, AChestPutsTheBlockerBackOnlyWhileItIsStillWanted) {
    Blocker::BlockInput(true);
    OpenChest(one, end);
    // The chest lifts the block while it is open, since the player has to tap it, and puts it back
    // on closing.
    EXPECT_TRUE(Blocker::CanInteractWithUi());
    ClaimChest();
    EXPECT_FALSE(Blocker::CanInteractWithUi());

    OpenChest(one, Blocker::EnableInput);
    // Asked for while the first chest is still open, so it waits its turn and two claims are
    // needed. The first chest ends by enabling input, so the second must not restore the old
    // block.
    OpenChest(one, end);
    ClaimChest();
    ClaimChest();
    EXPECT_EQ(ended, 2);
    EXPECT_TRUE(Blocker::CanInteractWithUi());
}

TEST_F(RewardsTest, AChestRaisesDustWhenItLandsAndSparklesWhenItOpensAndGoes) {
    Node& chest = RewardChest().GetNode();
    // Effects are looked up by node name, so renaming one in the chest's layout breaks this test.
    const auto playing = [&](std::string_view name) { return chest.Find(name)->Get<Particles>()->IsPlaying(); };
    OpenChest(one, end);
    Run(0.4f);
    EXPECT_FALSE(playing("Dust"));
    // Brackets the landing between 0.4 and 0.5 seconds and the opening between 0.5 and 0.65.
    // Changes to the chest's timing have to stay within these gaps or move them.
    Run(0.1f);
    EXPECT_TRUE(playing("Dust"));
    EXPECT_FALSE(playing("Sparkles"));
    Run(0.15f);
    EXPECT_TRUE(playing("Sparkles"));
    RewardChest().OnCloseButtonClick();
    EXPECT_FALSE(playing("Poof"));
    // The last effect belongs to the chest's departure, so it isn't there at the moment of the tap
    // but within 0.3 seconds of it.
    Run(0.3f);
    EXPECT_TRUE(playing("Poof"));
    Run(4);
    EXPECT_EQ(ended, 1);
}

TEST_F(RewardsTest, InstantClaimsComeFromAPoolMadeInAdvanceThatGrowsOnlyWhenAllAreBusy) {
    auto& claims = *Qor_CommonLevelSceneUIManager::Instance->InstanceRewardClaimer;
    const auto busy = [&claims] {
        // Each child of the claimer's node is one pooled claim, and an active one counts as busy.
        return std::ranges::count_if(
            claims.GetNode().Children(), [](const auto& claim) { return claim->IsActiveSelf(); });
    };
    EXPECT_EQ(claims.GetNode().ChildCount(), Qor_InstantRewardClaimer::defaultGenerationCount);
    EXPECT_EQ(busy(), 0);
    claims.OnPlayClaimAnimation(Rewards(4, one.front()), {});
    // Four rewards at once need four claims, so the pool grows to exactly that. This holds only
    // while the default count is no more than 4.
    EXPECT_EQ(claims.GetNode().ChildCount(), 4);
    EXPECT_EQ(busy(), 4);
    Run(4);
    EXPECT_EQ(busy(), 0);
    // All four are free again, so two of them are reused and nothing is created.
    claims.OnPlayClaimAnimation(Rewards(2, one.front()), {});
    EXPECT_EQ(claims.GetNode().ChildCount(), 4);
}

TEST_F(RewardsTest, ASummaryKeepsNoRowOfALargerOne) {
    auto& summary = *Qor_CommonLevelSceneUIManager::Instance->RewardCollectionClaimer;
    summary.OnShowRewardsCollectionSummary(Rewards(3, one.front()), {});
    // Replaces the summary of three before any time has passed. Its rows must go even though that
    // summary was never closed.
    summary.OnShowRewardsCollectionSummary(one, {});
    Run(2);
    EXPECT_EQ(summary.rows->ChildCount(), 1);
}

TEST_F(RewardsTest, ASummaryCanBeLeftOnlyOnceAllOfItHasPoppedIn) {
    auto& summary = *Qor_CommonLevelSceneUIManager::Instance->RewardCollectionClaimer;
    summary.OnShowRewardsCollectionSummary(Rewards(4, one.front()), end);
    Run(0.5f);
    // The parts pop in one after another, and the bottom is still below full size at this point.
    // The button must not react before that is finished.
    EXPECT_FALSE(summary.continueButton->IsInteractable());
    EXPECT_LT(summary.bottomParent->Scale().x, 1);
    Run(1);
    EXPECT_TRUE(summary.continueButton->IsInteractable());
    const Ref<Node> lastRow = *summary.rows->Children().back();
    for (const Ref<Node>& node : {summary.topParent, lastRow, summary.bottomParent}) EXPECT_EQ(node->Scale(), Vec2(1));
    // The handler is called directly, and the end callback is expected before it returns.
    summary.OnTapToContinueButtonClick();
    EXPECT_EQ(ended, 1);
}

TEST_F(RewardsTest, TheTestersSummaryShowsAHundredOfEveryKindAndOnlyClosesAfterwards) {
    auto& summary = *Qor_CommonLevelSceneUIManager::Instance->RewardCollectionClaimer;
    summary.OnTestAnimation();
    Run(5);
    // One row fewer than there are kinds of reward. The number comes from the enum, so a new kind
    // is expected here without a change to the test.
    ASSERT_EQ(summary.rows->ChildCount(), AllValues<RewardTypes>().size() - 1);
    for (const auto& row : summary.rows->Children())
        EXPECT_THAT(row->GetInChildren<Text>()->GetText(), testing::HasSubstr("100"));
    // The test run was started without an end callback, so closing has to work when there is
    // nothing more to do.
    summary.OnTapToContinueButtonClick();
    EXPECT_FALSE(summary.panelParentRect->IsActiveSelf());
}

TEST(RewardPositions, GoBackAndForthOverARowOfNoMoreAnchorsThanRewards) {
    struct Case {
        int anchors, count;
        std::vector<float> xs;
    };
    // The row uses as many anchors as the smaller of the two numbers and is centred on the origin.
    // Three anchors for five rewards give -1, 0, 1 and then back through 0 to -1, while two
    // rewards on five anchors use just two places, half a step to each side. One anchor stacks
    // everything, and no rewards give no positions.
    const Case cases[] = {
        {3, 5, {-1, 0, 1, 0, -1}},
        {5, 2, {-0.5f, 0.5f}},
        {3, 7, {-1, 0, 1, 0, -1, 0, 1}},
        {1, 3, {0, 0, 0}},
        {3, 0, {}},
    };
    for (const auto& [anchors, count, xs] : cases) {
        Qor_RewardsPositionGetter getter{.anchors = anchors, .pitch = 1};
        std::vector<float> got;
        for (const Vec2& position : getter.GetRewardsPositions({4, 2}, count)) {
            EXPECT_EQ(position.y, 2);
            // Takes off the x of the origin {4, 2}. With a pitch of 1, what remains is the place
            // in anchor steps.
            got.push_back(position.x - 4);
        }
        EXPECT_EQ(got, xs) << anchors << " anchors, " << count << " rewards";
    }
}

TEST(RewardPositions, TheZigzagUsesTheAnchorsItIsGivenInTheirOrder) {
    ZigzagPositionGenerationAlgo zigzag;
    zigzag.InitAlgorithm({{0, 0}, {5, 1}, {2, 9}});
    // Six positions over three anchors take indices 0, 1, 2, 1, 0, 1. The end anchors are not
    // repeated at the turn. The uneven coordinates would reveal it if the points were sorted or
    // spaced anew.
    EXPECT_EQ(zigzag.GetPositions(6), (std::vector<Vec2>{{0, 0}, {5, 1}, {2, 9}, {5, 1}, {0, 0}, {5, 1}}));
}

TEST_F(RewardsTest, EnablingAgainAddsNoSecondListener) {
    View view = View("Prop").With<Button>().With<Qor_ClickAnimation>().With<Skeleton>();
    view.Add<Qor_jellySpineController>().jellyspine = view.GetNode().Get<Skeleton>();
    Node& prop = Show(std::move(view));
    // Taken once the prop is up and its listeners are in place. A component that subscribes on
    // enabling without letting go on disabling would raise the total after the switch off and on.
    const int subscriptions = EventBase::TotalSubscriptions();
    prop.SetActive(false);
    prop.SetActive(true);
    EXPECT_EQ(EventBase::TotalSubscriptions(), subscriptions);
}

TEST_F(RewardsTest, TheBackpackShowsTheBoostersThatThePlayerHoldsAsTheyChange) {
    Qor_MyDB::SaveRewardData(RewardTypes::Hint, 3);
    // One booster is saved as zero and the magic wand is not saved at all; both must read "0".
    Qor_MyDB::SaveRewardData(RewardTypes::TimeFreeze, 0);
    View bag("Bag");
    InstallBackpack(bag.GetNode());
    Spawn(std::move(bag));
    Run();
    Qor_BoosterBackPack::instance->OpenPanel();
    Run();
    std::map<RewardTypes, std::string> shown;
    const auto read = [&] {
        // Overwrites the entries of an earlier reading, so the second call shows the current
        // labels.
        for (const auto& slot : Qor_BoosterBackPack::instance->GetNode().GetAllInChildren<Qor_PrelevelDialogBooster>())
            shown[slot->Type()] = slot->CountText->GetText();
    };
    read();
    EXPECT_EQ(shown, (std::map<RewardTypes, std::string>{
                         {RewardTypes::Hint, "3"}, {RewardTypes::TimeFreeze, "0"}, {RewardTypes::MagicWand, "0"}}));
    // The balance changes while the panel is open. The label has to follow without the panel being
    // opened again, and the other boosters must keep theirs.
    Qor_MyDB::AddReward(RewardTypes::TimeFreeze, 5);
    Run();
    read();
    EXPECT_EQ(shown[RewardTypes::TimeFreeze], "5");
    EXPECT_EQ(shown[RewardTypes::Hint], "3");
}

TEST_F(RewardsTest, BoostersSetOffForTheBagOneAfterAnotherAndEachGoesAsItLands) {
    View bag("Bag");
    InstallBackpack(bag.GetNode());
    Spawn(std::move(bag));
    Run();
    Qor_BoosterBackPack& pack = *Qor_BoosterBackPack::instance;
    const Rewards boosters{{RewardTypes::Hint, 2}, {RewardTypes::MagicWand, 15}, {RewardTypes::TimeFreeze, 1}};
    pack.StartRoutine(pack.PlayRewardCollectAnimation(boosters, {.allRewardCollectionEnd = end}));
    // Stops 0.05 seconds after the bag has come in. All the movers exist by then, but none has set
    // off.
    Run(pack.backPackAnimation->LengthOf(Qor_BoosterBackPack::backPackIn) + 0.05f);

    const auto movers = [&] { return pack.GetNode().GetAllInChildren<Qor_BackPackItemMover>(); };
    std::vector<std::string> labels;
    for (const auto& mover : movers()) labels.push_back(mover->moveHolder->amount->GetText());
    EXPECT_EQ(labels, (std::vector<std::string>{"+2", "+15", "+1"}));
    // A mover waits at scale 0 and grows when it sets off. One that has landed is gone from the
    // bag's children, so it no longer counts.
    const auto setOff = [&] {
        return static_cast<int>(
            std::ranges::count_if(movers(), [](const auto& mover) { return mover->GetNode().Scale().x > 0; }));
    };
    EXPECT_EQ(setOff(), 0);
    Run(0.4f);
    EXPECT_EQ(setOff(), 1);
    Run(0.4f);
    EXPECT_EQ(setOff(), 2);
    Run(0.4f);
    // About 1.25 seconds in, the third has set off and the first has landed and been removed,
    // which leaves two movers, both on their way.
    EXPECT_EQ(std::pair(movers().size(), setOff()), std::pair(size_t{2}, 2));
    Run(0.8f);
    EXPECT_TRUE(movers().empty());
    // The last landing is not yet the end: the callback comes later, so the test waits for it
    // without assuming how long that takes.
    EXPECT_EQ(ended, 0);
    RunUntil([&] { return ended == 1; });
}

TEST_F(RewardsTest, ALockedBoosterSlotShowsOnlyItsLock) {
    View view = View("Slot").With<HitArea>();
    auto& slot = view.Add<Qor_PrelevelDialogBooster>();
    view.Into(slot.Collider)
        .Children(kit::Plate(kit::color::Cream).Into(slot.ButtonBack),
            kit::Icon("noto/light-bulb", 100).Into(slot.Icon), kit::Icon("noto/locked", 100).Into(slot.Lock),
            kit::Label("").Into(slot.CountText));
    // Locked before it is spawned, so the parts must still be off after the first frame has run.
    slot.Init(RewardTypes::Hint, true);
    Spawn(std::move(view));
    Run();
    EXPECT_TRUE(slot.Lock->IsEnabled());
    // A braced list in a range-based for needs a single element type, hence the cast of the text
    // to the base class that the other parts are already held as.
    for (const Drawable* part :
        {&*slot.Collider, &*slot.ButtonBack, &*slot.Icon, static_cast<Drawable*>(&*slot.CountText)})
        EXPECT_FALSE(part->IsEnabled());
    EXPECT_FALSE(slot.IsSelected());
}

}  // namespace
}  // namespace dm
