#include "services/ads/local_consent_service.hpp"

#include "engine/scene/time.hpp"
#include "services/later.hpp"
#include "services/sheets/sheet.hpp"
#include "services/store/key_value_store.hpp"

namespace dm {
namespace {

constexpr char AnswerKey[] = "device.adConsent";
constexpr double JustNowSeconds = 1;

}  // namespace

Task<> LocalConsentService::UpdateInformation() {
    return Reach("consent", "The consent service");
}

Task<> LocalConsentService::ShowFormIfRequired() {
    if (CanRequestAds()) co_return co_await Later();
    co_await ShowForm("Your privacy");
    formAnsweredAt_ = Time::RealNow();
}

Task<> LocalConsentService::ShowPrivacyOptionsForm() {
    const bool justAnswered = formAnsweredAt_ && Time::RealNow() - *formAnsweredAt_ < JustNowSeconds;
    formAnsweredAt_.reset();
    return justAnswered ? Later() : ShowForm("Privacy options");
}

bool LocalConsentService::CanRequestAds() const {
    return !KeyValueStore::Get().ValueOr<std::string>(AnswerKey, "").empty();
}

bool LocalConsentService::IsGranted() const {
    return KeyValueStore::Get().ValueOr<std::string>(AnswerKey, "") == "accepted";
}

void LocalConsentService::Reset() {
    KeyValueStore::Get().Delete(AnswerKey);
}

Task<> LocalConsentService::ShowForm(std::string title) {
    co_await UpdateInformation();
    const sheets::Answer answer = co_await sheets::Ask({.picture = "noto/shield",
        .title = title,
        .message = "May ads be chosen to suit you? You can play either way, and nothing leaves this device.",
        .accept = "Accept",
        .decline = "Decline"});
    KeyValueStore::Get().Set(AnswerKey, answer.accepted ? "accepted" : "declined");
}

}  // namespace dm
