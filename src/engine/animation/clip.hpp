#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/action.hpp"
#include "engine/tween/ease.hpp"

namespace dm {

class Node;

/// `Alpha` is that of the node's canvas group, or else of its drawable. `Shown` activates the node above 0.5.
enum class Property { X, Y, Rotation, Scale, ScaleX, ScaleY, Alpha, Shown };

/// Keyframes for some nodes, and things that happen on the way.
struct AnimationClip {
    struct Track {
        Ref<Node> node;
        Property property;
        Curve curve;
    };
    struct Cue {
        float time;
        Action action;
    };

    /// To its last key or cue.
    float Length() const;
    void Pose(float time) const;

    std::string name;
    std::vector<Track> tracks;
    std::vector<Cue> cues;
    bool loops = false;
    /// The state that follows; none holds the last pose.
    std::string next;
};

}  // namespace dm
