#pragma once

#include <map>
#include <vector>

#include "engine/tween/ease.hpp"
#include "engine/view.hpp"
#include "game/core/audio_names.hpp"
#include "game/core/rewards.hpp"

namespace dm {

class Particles;
class Qor_ClickAnimation;
class Qor_CoinAnimationController;
class Text;
class Tween;

/// The last three are only targets: nothing flies as them.
enum class ItemToMove {
    Coin,
    Build,
    Heart,
    Star,
    TimeFrizzer,
    Shuffle,
    Hint,
    TimeFreeze,
    MagicWand,
    ExtraTimeAdd,
    TwoxReward,
    InfiniteRocket,
    InfiniteBombs,
    InfiniteDancingCandy,
    TeammateGift,
    HomePanel,
    FrameObject = 17
};

/// Flies pictures of rewards to the counters and buttons that hold them. It only shows: callers store the rewards.
/// Positions are in the world. A flight that has nothing to show ends at once.
class Qor_ItemMover : public Component {
public:
    struct Flight {
        Vec2 start, target;
        Action endCall;
        float duration = 1, startScale = 1, endScale = 1;
        Ease ease = Ease::Linear;
        Qor_AudioName audioName = Qor_AudioName::PowerGoInButton;
    };

    static inline Ref<Qor_ItemMover> instance;

    /// Where each kind lands. A feature may put its own button here; a kind that is not listed lands on
    /// `fallbackTarget`.
    std::map<ItemToMove, Ref<Node>> ItemAndPosition;
    Ref<Node> fallbackTarget;
    /// Set by the shop: while it is active, rewards land there.
    Ref<Node> shopBackpack;
    /// Hidden pictures for each kind, used in turn.
    std::map<ItemToMove, std::vector<Ref<Node>>> flyingItems;
    std::vector<Ref<Particles>> splashParticale;
    Template TrailParticale;
    Ref<Qor_CoinAnimationController> coins;
    Ref<Node> trophieHolder, trophieImage, trophieJumpBtn;
    Ref<Text> trophieCountText;

    /// Along a curve.
    void MoveItem(ItemToMove kind, const Flight& flight);
    /// In an arc that dips.
    void SpawnAndMoveItem(ItemToMove kind, const Flight& flight);
    void SpawnAndMoveStar(Vec2 target, Action endCall);
    /// From the middle of the screen; coins come as a burst.
    void SpawnAndMoveItemReward(RewardTypes type, int amount, const Flight& flight);
    /// Credit the coins first, and show the true balance in `finalTask`.
    void MultipleCoinCollectAnimation(int amount, Action finalTask, Ref<Node> start = {}, float scale = 0.9f);
    /// Blocks the input while it plays.
    void PlayTrophiesCollectAnimation(int amount, Action end = {});
    /// Unlike the rest, this stores: it flies the rewards a second apart, credits each, and releases the input.
    Routine RewardSetUp(Rewards RewardData, Action actionToCallOnOver);

    static ItemToMove RewardTypeToItemMove(RewardTypes type);
    Node& GetItemMovePosition_Transform(ItemToMove kind) const;
    Vec2 GetItemMovePosition(ItemToMove kind) const { return GetItemMovePosition_Transform(kind).Position(); }
    Vec2 GetItemMovePosition(RewardTypes type) const;
    Qor_ClickAnimation& GetItemClickAnimation(ItemToMove kind) const;
    bool IsShopOpen() const { return shopBackpack && shopBackpack->IsActiveInHierarchy(); }
    bool IsGoldAnimationPlaying() const;
    /// Beside `position`, a little below it and to its left or right, so that several pictures do not cover one
    /// another.
    static Vec2 GetRandomPos(Vec2 position);
    /// The decimal digits of `n`, at least 0, the most significant first.
    static std::vector<int> DigitArr(int n);
    /// The middle of the screen.
    Vec2 Center() const { return GetNode().Position(); }

    void PlayHitParticle(Vec2 position);
    void AddTrailPartilce(Node& parent) const { parent.Add(TrailParticale()).SetAsFirstSibling(); }

    void Awake() override;
    void Start() override;

private:
    /// The next picture of that kind, shown at the start of the flight; none for a kind that has no pictures.
    Ref<Node> Launch(ItemToMove kind, Vec2 position, float scale);
    Tween Fly(Node& item, Tween motion, const Flight& flight);
    static void ResetItem(Node& item);
    Routine _PlayTrophiesCollectEffect(int amount, Action end);

    std::map<ItemToMove, size_t> flown_;
    size_t next = 0;
    /// Once a small screen has been seen, jumps keep its shallower dip.
    float downMoveHeight = -12;
};

}  // namespace dm
