#pragma once

#include <optional>

#include "services/ads/consent_service.hpp"

namespace dm {

/// A sheet with Accept and Decline; the answer is kept in the device's store.
class LocalConsentService final : public ConsentService, public Object {
public:
    Task<> UpdateInformation() override;
    Task<> ShowFormIfRequired() override;
    /// Does not ask again a player who has only just answered the consent form.
    Task<> ShowPrivacyOptionsForm() override;

    bool CanRequestAds() const override;
    bool IsGranted() const override;
    bool ArePrivacyOptionsRequired() const override { return CanRequestAds(); }
    void Reset() override;

private:
    Task<> ShowForm(std::string title);

    std::optional<double> formAnsweredAt_;
};

}  // namespace dm
