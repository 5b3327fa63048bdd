#pragma once

#include "base/ambient.hpp"
#include "base/task.hpp"

namespace dm {

/// Asks the player what ads may know of them, and keeps the answer. A task's error is a message for the player.
class ConsentService : public Ambient<ConsentService> {
public:
    virtual ~ConsentService() = default;

    virtual Task<> UpdateInformation() = 0;
    /// Done when the form has been dismissed, or at once if the player has answered before.
    virtual Task<> ShowFormIfRequired() = 0;
    /// Lets the player change the answer.
    virtual Task<> ShowPrivacyOptionsForm() = 0;

    /// True once the player has answered, either way.
    virtual bool CanRequestAds() const = 0;
    /// Whether the answer was yes.
    virtual bool IsGranted() const = 0;
    virtual bool ArePrivacyOptionsRequired() const = 0;
    virtual void Reset() = 0;
};

}  // namespace dm
