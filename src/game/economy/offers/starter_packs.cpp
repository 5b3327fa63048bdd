/*
 * Keeps the starter pack rotation in one stored JSON record, which holds the chosen pack and the
 * start of its window. The time left and the purchased state are worked out from storage at each
 * call, so const methods can still move the rotation on. Only ChooseStarterPackOffer writes that
 * record; MarkBought stores the bought pack's name and priority separately, and the next choice
 * takes the name into account.
 */
#include "game/economy/offers/starter_packs.hpp"

#include "game/core/game_clock.hpp"
#include "game/core/my_db.hpp"

namespace dm {
namespace {

constexpr auto RecordKey = "StarterPackPersistantDataSave";

std::optional<Qor_StarterPackPersistantData> LoadRecord() {
    const auto record = FromJson<Qor_StarterPackPersistantData>(SPrefs::GetString(RecordKey));
    // A negative start time is treated like a missing record, so callers have a single case for
    // "no window".
    return record && record->starterPackStartTime >= 0 ? record : std::nullopt;
}

}  // namespace

bool Qor_StarterPackScript::IsLastBoughtPack(int index) const {
    return NameOf(allAvalibleOffers[index].id) == SPrefs::GetString(Qor_DBKeys::LastBoughtStarterPack);
}

bool Qor_StarterPackScript::IsViable(int index) const {
    return index >= 0 && index < std::ssize(allAvalibleOffers) && !IsLastBoughtPack(index);
}

TimeSpan Qor_StarterPackScript::GetRemaningTime() const {
    const auto record = LoadRecord();
    if (!record) return {};
    // A 15-minute window that began 10 minutes ago has 5 left; one that began 20 minutes ago gives
    // -5. Callers therefore have to expect negative spans.
    return TimeSpan::FromMinutes(offerVisibleTimeInMinutes) -
           (Qor_GameUtilities::Now() - DateTime{record->starterPackStartTime});
}

bool Qor_StarterPackScript::IsCurrentStarterPackInVisibleTime() const {
    return GetRemaningTime() > TimeSpan();
}

bool Qor_StarterPackScript::IsCurrentOfferPurchased() const {
    const auto record = LoadRecord();
    const int index = record ? record->selectedPackIndex : -1;
    return IsCurrentStarterPackInVisibleTime() && index >= 0 && index < std::ssize(allAvalibleOffers) &&
           IsLastBoughtPack(index);
}

std::optional<int> Qor_StarterPackScript::ChooseStarterPackOffer() const {
    const auto& rotation = starterPackShowPattern2;
    if (!std::ranges::any_of(rotation, [this](int index) { return IsViable(index); })) return {};

    const auto record = LoadRecord();
    // An open window keeps its pack, so repeated calls neither restart its time nor move the
    // rotation on.
    if (record && IsCurrentStarterPackInVisibleTime() && !IsCurrentOfferPurchased()) {
        if (record->selectedPackIndex < 0 || record->selectedPackIndex >= std::ssize(allAvalibleOffers)) return {};
        return record->selectedPackIndex;
    }
    int candidate = rotation.front();
    if (record) {
        const auto current = std::ranges::find(rotation, record->selectedPackIndex);
        // With a rotation of 0, 2, 1, a record for pack 2 leads to pack 1, and one for pack 1
        // wraps round to pack 0. If the recorded pack is no longer in the rotation, the front
        // entry is used.
        if (current != rotation.end()) candidate = rotation[(current - rotation.begin() + 1) % rotation.size()];
    }
    if (candidate < 0 || candidate >= std::ssize(allAvalibleOffers)) return {};
    SPrefs::SetString(RecordKey, ToJson(Qor_StarterPackPersistantData{candidate, 0, Qor_GameUtilities::Now().ticks}));
    return candidate;
}

void Qor_StarterPackScript::MarkBought(const Qor_OfferPackData& pack) {
    SPrefs::SetString(Qor_DBKeys::LastBoughtStarterPack, NameOf(pack.id));
    SPrefs::SetInt(Qor_DBKeys::LastBoughtStarterPack_Priority, pack.priority);
}

bool Qor_StarterPackScript::IsStarterPackAvailable() const {
    const auto opened = SPrefs::GetDate(Qor_DBKeys::LastOpenStarterPack);
    if (opened && opened->Day() == Qor_GameUtilities::Now().Day()) return false;
    return std::ranges::any_of(starterPackShowPattern2, [this](int index) { return IsViable(index); });
}

void Qor_StarterPackScript::RemoveLastDate() {
    SPrefs::SetString(Qor_DBKeys::LastOpenStarterPack, "");
}

void Qor_StarterPackScript::RemoveLastBoughtDate() {
    SPrefs::SetString(Qor_DBKeys::LastBoughtStarterPack, "");
    SPrefs::SetInt(Qor_DBKeys::LastBoughtStarterPack_Priority, 0);
}

}  // namespace dm
