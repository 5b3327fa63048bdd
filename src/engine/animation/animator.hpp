#pragma once

#include <deque>
#include <map>
#include <string>

#include "base/event.hpp"
#include "engine/animation/clip.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

namespace dm {

class Image;

/// Plays one of its clips at a time; a clip's name is its state's. An unknown name is logged and changes nothing.
class Animator : public Component {
public:
    std::deque<AnimationClip> clips;
    /// Played whenever the animator is enabled.
    std::string defaultState;
    float speed = 1;
    bool unscaledTime = false;
    /// With the state's name, each time that a clip reaches its end.
    Event<std::string> onComplete;

    /// Poses the nodes at once.
    void Play(std::string_view state, float normalizedTime = 0);
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }
    std::string_view State() const { return clip_ ? clip_->name : std::string_view(); }
    bool HasState(std::string_view state) const { return Find(state) != nullptr; }
    /// 0 for an unknown state.
    float LengthOf(std::string_view state) const;

    void OnEnable() override;
    void Update() override;

protected:
    virtual void OnClipEnded(const AnimationClip& clip);

private:
    const AnimationClip* Find(std::string_view state) const;

    const AnimationClip* clip_ = nullptr;
    float time_ = 0;
    /// Counts calls of `Play`, so that a step can tell when a cue has started something else.
    int take_ = 0;
    bool playing_ = false;
};

/// An animator for a figure: its bones are nodes, its slots are images, and a skin gives the slots their sprites.
class Skeleton : public Animator {
public:
    std::map<std::string, Ref<Image>> slots;
    std::map<std::string, std::map<std::string, Sprite>> skins;

    /// A slot that the skin does not name is left as it is.
    void SetSkin(const std::string& skin);
    /// Drops whatever was queued.
    void SetAnimation(std::string_view state, bool loop);
    /// Plays after those before it; a loop gives way at the end of its round.
    void AddAnimation(std::string_view state, bool loop);

private:
    struct Entry {
        std::string state;
        bool loop;
    };

    void OnClipEnded(const AnimationClip& clip) override;

    std::deque<Entry> queue_;
    bool loop_ = true;
};

}  // namespace dm
