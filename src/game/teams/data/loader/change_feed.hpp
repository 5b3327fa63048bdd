#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "services/cloud/cloud_references.hpp"

namespace dm {

/// Applies what a listener hears, a few changes a frame: a first batch can hold thousands. Batches run side by side,
/// so that live changes do not wait for that one, and a document is never taken back to an older state.
class ChangeFeed {
public:
    struct Pace {
        /// Between two pauses: changes taken by all batches together, and changes looked at by one.
        int taken, examined;
    };
    /// False when the change is of no interest.
    using Take = bool (*)(const CloudChange&);

    ChangeFeed(Pace pace, Take take) : pace_(pace), take_(take) {}

    /// The first few are applied at once. It rests while the device is offline.
    Task<> Apply(std::vector<CloudChange> changes);
    bool IsIdle() const { return running_ == 0; }

private:
    bool IsNews(const CloudChange& change);

    Pace pace_;
    Take take_;
    int running_ = 0, taken_ = 0;
    std::unordered_map<std::string, int64_t> versions_;
};

/// Listeners start only from the home scene, while online.
bool MayStartListening();

}  // namespace dm
