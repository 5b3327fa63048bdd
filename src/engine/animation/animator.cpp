/*
 * Plays clips by name, posing them and firing their cues as time passes. `Play` picks the clip and
 * `Update` advances it; at its end `onComplete` runs first, then `OnClipEnded` chooses what
 * follows, which `Skeleton` does from a queue. Cues and handlers may call `Play` themselves, so
 * `take_` counts the starts and lets `Update` notice that its clip was replaced.
 */
#include "engine/animation/animator.hpp"

#include "base/changes.hpp"
#include "base/log.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/image.hpp"

namespace dm {
namespace {

// Its step notes the poses that it sets while it plays.
const bool NotesItsOwnChanges = Changes::NotesItsOwn(typeid(Animator)) && Changes::NotesItsOwn(typeid(Skeleton));

}  // namespace

const AnimationClip* Animator::Find(std::string_view state) const {
    const auto found = std::ranges::find(clips, state, &AnimationClip::name);
    return found == clips.end() ? nullptr : &*found;
}

float Animator::LengthOf(std::string_view state) const {
    return HasState(state) ? Find(state)->Length() : 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    // An unknown state leaves the present clip playing.
    if (!HasState(state)) return LogError("'{}' has no animation '{}'", GetNode().Path(), state);
    clip_ = Find(state);
    time_ = normalizedTime * clip_->Length();
    playing_ = true;
    ++take_;
    clip_->Pose(time_);
}

void Animator::OnEnable() {
    if (!defaultState.empty()) Play(defaultState);
}

void Animator::Update() {
    if (!playing_) return;
    Changes::Note();
    const AnimationClip& clip = *clip_;
    const int take = take_;
    const float from = time_, length = clip.Length();
    time_ = std::min(length, from + speed * (unscaledTime ? Time::RealDelta() : Time::Delta()));
    const bool ended = time_ >= length;
    clip.Pose(time_);

    for (const AnimationClip::Cue& cue : clip.cues) {
        // The span includes `from` but not `time_`, so a cue on the border of two steps fires
        // once, in the later one. The last step has no later one, so `ended` lets in a cue at the
        // very end.
        if (take == take_ && cue.time >= from && (cue.time < time_ || ended)) CallIfSet(cue.action);
    }
    if (!ended || take != take_) return;
    // Cleared before the handler, which may start another clip; clearing it afterwards would stop
    // that one.
    playing_ = false;
    onComplete(clip.name);
    // A clip that the handler started takes precedence over the usual successor.
    if (take == take_) OnClipEnded(clip);
}

void Animator::OnClipEnded(const AnimationClip& clip) {
    if (clip.loops || !clip.next.empty()) Play(clip.loops ? clip.name : clip.next);
}

void Skeleton::SetSkin(const std::string& skin) {
    if (!skins.contains(skin)) return LogError("'{}' has no skin '{}'", GetNode().Path(), skin);
    // Slots that the skin does not name keep their sprites.
    for (const auto& [slot, sprite] : skins.at(skin)) slots.at(slot)->sprite = sprite;
}

void Skeleton::SetAnimation(std::string_view state, bool loop) {
    queue_.clear();
    loop_ = loop;
    Play(state);
}

void Skeleton::AddAnimation(std::string_view state, bool loop) {
    if (IsPlaying())
        queue_.push_back({std::string(state), loop});
    else
        SetAnimation(state, loop);
}

void Skeleton::OnClipEnded(const AnimationClip& clip) {
    // A queued entry goes before looping, so a looping clip gives way at the end of its current
    // pass.
    if (queue_.empty()) return loop_ ? Play(clip.name) : void();
    // Copied, since `pop_front` destroys the entry whose name `Play` still needs.
    const Entry entry = queue_.front();
    queue_.pop_front();
    loop_ = entry.loop;
    Play(entry.state);
}

}  // namespace dm
