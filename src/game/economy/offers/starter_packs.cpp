#include "game/economy/offers/starter_packs.hpp"

#include "game/core/game_clock.hpp"
#include "game/core/my_db.hpp"

namespace dm {
namespace {

constexpr auto RecordKey = "StarterPackPersistantDataSave";

std::optional<Qor_StarterPackPersistantData> LoadRecord() {
    const auto record = FromJson<Qor_StarterPackPersistantData>(SPrefs::GetString(RecordKey));
    return record && record->starterPackStartTime >= 0 ? record : std::nullopt;
}

}  // namespace

bool Qor_StarterPackScript::IsViable(int index) const {
    return index >= 0 && index < std::ssize(allAvalibleOffers) &&
           NameOf(allAvalibleOffers[index].id) != SPrefs::GetString(Qor_DBKeys::LastBoughtStarterPack);
}

TimeSpan Qor_StarterPackScript::GetRemaningTime() const {
    const auto record = LoadRecord();
    if (!record) return {};
    return TimeSpan::FromMinutes(offerVisibleTimeInMinutes) -
           (Qor_GameUtilities::Now() - DateTime{record->starterPackStartTime});
}

std::optional<int> Qor_StarterPackScript::ChooseStarterPackOffer() const {
    const auto record = LoadRecord();
    if (record && GetRemaningTime() > TimeSpan() && IsViable(record->selectedPackIndex))
        return record->selectedPackIndex;

    const auto& rotation = starterPackShowPattern2;
    const auto current = std::ranges::find(rotation, record ? record->selectedPackIndex : -1);
    const size_t next = current == rotation.end() ? 0 : current - rotation.begin() + 1;
    for (size_t step = 0; step < rotation.size(); ++step) {
        const int candidate = rotation[(next + step) % rotation.size()];
        if (!IsViable(candidate)) continue;
        SPrefs::SetString(
            RecordKey, ToJson(Qor_StarterPackPersistantData{candidate, 0, Qor_GameUtilities::Now().ticks}));
        return candidate;
    }
    return {};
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
