/*
 * Samples each track's curve at a given time and writes the result into its node. Posing depends
 * on that time alone and runs no cue, so a caller may pose any moment in any order.
 */
#include "engine/animation/clip.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/canvas.hpp"

namespace dm {
namespace {

void Set(Node& node, Property property, float value) {
    switch (property) {
        // A single axis is written together with the other one read back from the node, so X and Y
        // tracks on one node do not undo each other.
        case Property::X: return node.SetAnchoredPosition({value, node.AnchoredPosition().y});
        case Property::Y: return node.SetAnchoredPosition({node.AnchoredPosition().x, value});
        case Property::Rotation: return node.SetRotation(value);
        case Property::Scale: return node.SetScale(value);
        case Property::ScaleX: return node.SetScale({value, node.Scale().y});
        case Property::ScaleY: return node.SetScale({node.Scale().x, value});
        case Property::Shown: return node.SetActive(value > 0.5f);
        case Property::Alpha:
            if (const Ref<CanvasGroup> group = node.Get<CanvasGroup>())
                group->alpha = value;
            else
                node.Get<Drawable>()->SetAlpha(value);
    }
}

}  // namespace

// Keys up to 0.5 and a cue at 0.8 give 0.8; a clip with neither gives 0.
float AnimationClip::Length() const {
    float length = 0;
    for (const Track& track : tracks) length = std::max(length, track.curve.Length());
    for (const Cue& cue : cues) length = std::max(length, cue.time);
    return length;
}

void AnimationClip::Pose(float time) const {
    for (const Track& track : tracks) {
        if (track.node) Set(*track.node, track.property, track.curve.Evaluate(time));
    }
}

}  // namespace dm
