/*
 * Flies pictures from a pool to the counters and buttons that stand for each reward. A flight
 * takes the next hidden picture from Launch, is tweened by Fly, and on landing splashes, sounds,
 * hides the picture again and calls the caller back; the star builds its own sequence, and coins
 * go to a separate burst. Targets come from ItemAndPosition, with fallbackTarget behind it. Only
 * RewardSetUp stores rewards; the other calls just show them. Callbacks may run within the call
 * itself, when there is nothing to fly.
 */
#include "game/ui/rewards/item_mover.hpp"

#include "base/random.hpp"
#include "engine/animation/particles.hpp"
#include "engine/render/screen.hpp"
#include "engine/text/text.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/my_db.hpp"
#include "game/ui/canvas_controller.hpp"
#include "game/ui/controls/click_animation.hpp"
#include "game/ui/rewards/coin_burst.hpp"

namespace dm {
namespace {

constexpr float smallDownMoveHeight = -5, smallScreenSize = 2300;
// The star's phases in seconds: it grows, pulls back for a moment, then flies. dealyAfterMoving is
// added to the growing time to find when the spin starts.
constexpr float durationStarTOReach = 0.4f, inbackDuration = 0.1f, durationStarToScale = 0.4f, dealyAfterMoving = 0.25f,
                spawnScale = 1.3f;
constexpr float scaleUpDuration = 0.6f, jumpDuration = 0.8f;

Vec2 Midpoint(Vec2 a, Vec2 b) {
    return (a + b) / 2.f;
}

}  // namespace

// The first mover to wake keeps the shared instance; a later one leaves it alone.
void Qor_ItemMover::Awake() {
    if (!instance) instance = this;
}

void Qor_ItemMover::Start() {
    const Ref<Qor_UICanvasController> home = Qor_UICanvasController::instance;
    if (!home) return;
    // Inserting into a map leaves existing keys alone, so a target that a feature registered
    // before Start is kept. Without a home canvas nothing is added, and these kinds land on
    // fallbackTarget.
    ItemAndPosition.insert(
        {{ItemToMove::Coin, home->CoinImg}, {ItemToMove::Heart, home->HeartImg}, {ItemToMove::Build, home->BuildImg}});
    if (home->TopCoinCanvas) coins->coinTab = home->TopCoinCanvas->GetNode().GetInChildren<Text>();
}

Ref<Node> Qor_ItemMover::Launch(ItemToMove kind, Vec2 position, float scale) {
    const std::vector<Ref<Node>>& pool = flyingItems[kind];
    if (pool.empty()) return {};
    // The counter only grows and the modulo wraps it: with three pictures, launches use 0, 1, 2, 0
    // and so on. A launch beyond the pool size therefore takes back the picture that was launched
    // longest ago.
    Node& item = *pool[flown_[kind]++ % pool.size()];
    // One that is still flying lands at once, so that whoever waits for it goes on.
    tween::Kill(item, true);
    tween::Kill(item);
    item.SetPosition(position);
    item.SetScale(scale);
    item.SetActive(true);
    return item;
}

// Puts back what a flight changes, except the position, which Launch sets anew.
void Qor_ItemMover::ResetItem(Node& item) {
    item.SetActive(false);
    item.SetScale(1);
    item.SetRotation(0);
}

// Runs the motion and the scaling side by side under one ease. The flight is captured by value,
// since callers pass temporaries that are gone by the time the picture lands.
Tween Qor_ItemMover::Fly(Node& item, Tween motion, const Flight& flight) {
    return Sequence(item)
        .Append(motion)
        .Join(tween::Scale(item, flight.endScale, flight.duration))
        .Eased(flight.ease)
        .OnComplete([this, &item, flight] {
            PlayHitParticle(item.Position());
            PlaySound(flight.audioName, MyAudioPlayType::Frame);
            // Reset before the callback, so that a callback that launches the same picture again
            // does not have it hidden afterwards.
            ResetItem(item);
            CallIfSet(flight.endCall);
        });
}

void Qor_ItemMover::MoveItem(ItemToMove kind, const Flight& flight) {
    const Ref<Node> item = Launch(kind, flight.start, flight.startScale);
    if (!item) return CallIfSet(flight.endCall);
    // A copy without sound, because Fly would otherwise play the flight's default landing sound.
    Flight silent = flight;
    silent.audioName = Qor_AudioName::None;
    Fly(*item,
        tween::Path(item, {Midpoint(flight.start, flight.target) + Vec2(-2, 1.5f), flight.target}, flight.duration),
        silent);
}

void Qor_ItemMover::SpawnAndMoveItem(ItemToMove kind, const Flight& flight) {
    const Ref<Node> item = Launch(kind, flight.start, flight.startScale);
    if (!item) return CallIfSet(flight.endCall);
    PlayHitParticle(flight.start);
    // Written to the member and not restored, so the shallower dip also applies to later jumps.
    if (Screen::Height() < smallScreenSize) downMoveHeight = smallDownMoveHeight;
    PlaySound(Qor_AudioName::StarSpkMainScreen, MyAudioPlayType::Single);
    Fly(*item, tween::Jump(item, flight.target, downMoveHeight, 1, flight.duration), flight);
}

void Qor_ItemMover::SpawnAndMoveStar(Vec2 target, Action endCall) {
    const Vec2 spawn = coins->coinSpawnPosBase->Position();
    Node& star = *Launch(ItemToMove::Star, spawn, 0);
    const Ref<Particles> sparkle = star.GetInChildren<Particles>();
    // Insert counts from the start of the sequence: the path runs from 0.5 s to 0.9 s, while spin
    // and shrink run from 0.65 s to 1.05 s. The star thus reaches the target first and finishes
    // turning there, and endCall comes at 1.05 s.
    constexpr float SpinAt = dealyAfterMoving + durationStarToScale;
    Sequence(star)
        .Append(tween::Scale(star, spawnScale, durationStarToScale).Eased(Ease::OutBounce))
        .Append(tween::Move(star, spawn - 1.f, inbackDuration).Eased(Ease::InSine))
        .Append(tween::Path(star, {Midpoint(spawn, target) + Vec2(1.4f, -1.4f), target}, durationStarTOReach)
                .OnStart(Call(sparkle, &Particles::Play)))
        .Insert(SpinAt, tween::Rotate(star, 360, durationStarTOReach).Eased(Ease::Linear))
        .Insert(SpinAt, tween::Scale(star, 0.6f, durationStarToScale).Eased(Ease::Linear))
        .OnComplete([this, &star, endCall] {
            PlayHitParticle(star.Position());
            ResetItem(star);
            CallIfSet(endCall);
        });
}

void Qor_ItemMover::SpawnAndMoveItemReward(RewardTypes type, int amount, const Flight& flight) {
    // Coins use only endCall from the flight; the burst picks its own start and target.
    if (type == RewardTypes::Coin) {
        Qor_DebugFile::DebugNormalMsg("GIVEING COINS");
        return MultipleCoinCollectAnimation(amount, flight.endCall);
    }
    // Types that are not listed in sumAndSave have no flight; the callback still runs, so a caller
    // that counts landings does not hang.
    if (std::ranges::count(Qor_MyDB::sumAndSave, type) == 0) return CallIfSet(flight.endCall);

    const Ref<Node> item = Launch(RewardTypeToItemMove(type), Center(), flight.startScale);
    PlayHitParticle(Center());
    // The picture starts at the centre whatever flight.start says; start only decides the arc. A
    // target above it gives a dip first, any other a hop upwards.
    const float power = flight.start.y < flight.target.y ? -8 : 8;
    Fly(*item, tween::Jump(item, flight.target, power, 1, flight.duration).Eased(Ease::InQuad), flight)
        .OnKill(Qor_GameDelegates::Raise_OnCoinUpdate);
}

void Qor_ItemMover::MultipleCoinCollectAnimation(int amount, Action finalTask, Ref<Node> start, float scale) {
    PlaySound(Qor_AudioName::CoinAppear, MyAudioPlayType::Single);
    coins->Play({.amount = amount,
        .coins = amount,
        .from = start,
        .to = GetItemMovePosition(ItemToMove::Coin),
        .scale = scale,
        .onLanded = Call(GetItemClickAnimation(ItemToMove::Coin), &Qor_ClickAnimation::DoClickAnimation),
        .finalTask = std::move(finalTask)});
}

bool Qor_ItemMover::IsGoldAnimationPlaying() const {
    return coins->IsGoldAnimationPlaying();
}

Vec2 Qor_ItemMover::GetRandomPos(Vec2 position) {
    // The sideways shift is at least 0.5 either way, so the result never lies straight below the
    // position.
    const float x = Random().Value() > 0.5f ? Random().Range(-1.5f, -0.5f) : Random().Range(0.5f, 1.5f);
    return position + Vec2(x, Random().Range(-0.5f, 0.f));
}

std::vector<int> Qor_ItemMover::DigitArr(int n) {
    std::vector<int> digits;
    // The body runs once even for 0, which gives {0}. For 305 the digits come as 5, 0, 3, and
    // inserting at the front turns them into 3, 0, 5.
    do {
        digits.insert(digits.begin(), n % 10);
        n /= 10;
    } while (n > 0);
    return digits;
}

void Qor_ItemMover::PlayTrophiesCollectAnimation(int amount, Action end) {
    StartRoutine(_PlayTrophiesCollectEffect(amount, std::move(end)));
}

// Input stays blocked from the first line until the holder has gone. The holder grows, waits and
// jumps into the button, or into fallbackTarget if there is none; only a real button gets the
// click animation.
Routine Qor_ItemMover::_PlayTrophiesCollectEffect(int amount, Action end) {
    Qor_UICanvasController::BlockInput(true);
    co_await NextFrame();
    Node& button = trophieJumpBtn ? *trophieJumpBtn : *fallbackTarget;
    trophieCountText->SetText(Format("+{0}", amount));
    trophieHolder->SetPosition(Center());
    trophieHolder->SetScale(0);
    // The previous run left the image at scale 0.
    trophieImage->SetScale(1);

    PlaySound(Qor_AudioName::PowerTrail, MyAudioPlayType::Frame);
    co_await Sequence(*this)
        .Append(tween::Scale(trophieHolder, 1.5f, scaleUpDuration).Eased(Ease::OutBack))
        .Pause(0.6f)
        .Append(tween::Jump(trophieHolder, button.Position(), 10, 1, jumpDuration).Eased(Ease::InQuad))
        .Join(tween::Scale(trophieHolder, 0.8f, jumpDuration).Eased(Ease::InBack));

    PlaySound(Qor_AudioName::PowerGoInButton, MyAudioPlayType::Frame);
    PlayHitParticle(trophieHolder->Position());
    if (trophieJumpBtn) trophieJumpBtn->GetOrAdd<Qor_ClickAnimation>().DoClickAnimation();
    trophieImage->SetScale(0);
    co_await Seconds(0.3f);
    trophieHolder->SetScale(0);
    // Released before the callback, so that a callback that blocks the input again keeps its
    // block.
    Qor_UICanvasController::BlockInput(false);
    CallIfSet(end);
}

Routine Qor_ItemMover::RewardSetUp(Rewards RewardData, Action actionToCallOnOver) {
    // Credited before anything flies, so that quitting on the way loses nothing.
    for (const RewardDataType& reward : RewardData) Qor_MyDB::AddReward(reward.SelectRewardType, reward.Amount);

    // Starts at the full count rather than growing with each launch, so a reward that lands at
    // once cannot bring it to zero while others are still to come. It is shared because the
    // landing callbacks hold it too.
    const auto flying = std::make_shared<size_t>(RewardData.size());
    for (size_t index = 0; index < RewardData.size(); ++index) {
        const RewardDataType& reward = RewardData[index];
        const ItemToMove kind = RewardTypeToItemMove(reward.SelectRewardType);
        const auto land = [this, kind, flying, index] {
            Qor_DebugFile::DebugNormalMsg(Format("endcallback {0}", index));
            --*flying;
            GetItemClickAnimation(kind).DoClickAnimation();
            Qor_GameDelegates::Raise_OnCoinUpdate();
        };
        SpawnAndMoveItemReward(reward.SelectRewardType, reward.Amount,
            {.start = Center(), .target = GetItemMovePosition(kind), .endCall = land, .startScale = 0});
        co_await Seconds(1);
    }
    // An empty list passes straight through: the input is released and the action still runs.
    co_await Until([&] { return *flying == 0; });
    Qor_UICanvasController::BlockInput(false);
    CallIfSet(actionToCallOnOver);
}

// Every type that is not named here shares the magic wand's picture and target.
ItemToMove Qor_ItemMover::RewardTypeToItemMove(RewardTypes type) {
    switch (type) {
        case RewardTypes::Hint: return ItemToMove::Hint;
        case RewardTypes::TimeFreeze: return ItemToMove::TimeFreeze;
        case RewardTypes::Coin: return ItemToMove::Coin;
        default: return ItemToMove::MagicWand;
    }
}

// An entry whose node is empty counts as not listed.
Node& Qor_ItemMover::GetItemMovePosition_Transform(ItemToMove kind) const {
    const auto target = ItemAndPosition.find(kind);
    return target != ItemAndPosition.end() && target->second ? *target->second : *fallbackTarget;
}

// Only this overload looks at the shop; the one that takes an ItemToMove goes to the kind's own
// place even while the shop is open.
Vec2 Qor_ItemMover::GetItemMovePosition(RewardTypes type) const {
    return IsShopOpen() ? shopBackpack->Position() : GetItemMovePosition(RewardTypeToItemMove(type));
}

// Adds the component on first use, so a target does not have to carry one.
Qor_ClickAnimation& Qor_ItemMover::GetItemClickAnimation(ItemToMove kind) const {
    return GetItemMovePosition_Transform(kind).GetOrAdd<Qor_ClickAnimation>();
}

// Takes the splashes in turn, so that hits close together do not cut each other off.
// splashParticale has to hold at least one.
void Qor_ItemMover::PlayHitParticle(Vec2 position) {
    Particles& splash = *splashParticale[next++ % splashParticale.size()];
    splash.GetNode().SetPosition(position);
    splash.Play();
}

}  // namespace dm
