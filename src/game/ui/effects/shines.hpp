#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/event.hpp"
#include "base/math.hpp"
#include "base/random.hpp"
#include "engine/render/drawable.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/ease.hpp"

namespace dm {

/// Sweeps two streaks of light across to `XPos`, again and again, two seconds apart.
class Qor_ImageShineController : public Component {
public:
    Ref<Node> Shine1, Shine2;
    float Duration = 0.8f, Duration2 = 1, XPos = 0;
    Ease EaseType = Ease::Linear;

    void Start() override;

private:
    void DoShineContinues();

    float DefaultPosForShine1 = 0, DefaultPosForShine2 = 0;
};

/// Moves a glint once from one node to another.
class Qor_StarShineHandler : public Component {
public:
    Ref<Node> ShineToMove, startPos, endPos;
    float timeToReach = 1, delayBeforeStart = 0;
    Event<> ActionOnShineEnd;

    void StartShineMove();
};

/// Makes its node's sprite glow five times, then removes itself. Sprites of one name glow as one: the first to start
/// drives the glow that the others show.
class Qor_BlocksGlowHintShine : public Component {
public:
    void StartAnimation();
    void StopAnimation() { DestroyComponent(); }

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    static inline std::map<std::string, std::shared_ptr<Material>, std::less<>> SharedMaterials;

    std::shared_ptr<Material> material_;
    Material OriginalMat;
    std::string SpriteName;
    float ShineStrength = 0;
    int TotalShines = 0;
    int Direction = 1;
    bool IsSuper = false;
};

/// Lets its node's image drift from one random colour to the next, by a chance of its own.
class Qor_RandomImageColorChanger : public Component {
public:
    float minAlpha = 1, maxAlpha = 1, transitionDuration = 1.5f, speedMultiplier = 1;
    bool allowAlphaChange = false;

    void OnEnable() override;
    void OnDisable() override;

private:
    Color GetRandomColor(float presentAlpha);

    Generator random_{static_cast<uint64_t>(InstanceId())};
};

}  // namespace dm
