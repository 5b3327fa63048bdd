/*
 * Loads the languages on offer and keeps the player's choice in the prefs. Choose stores and
 * applies a language in one go, and Restore applies the stored id again. Both look ids up through
 * WithId, which falls back to the first language, so the list must not be empty.
 */
#include "game/platform/language/languages.hpp"

#include "engine/assets/data.hpp"
#include "engine/text/translation.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/prefs.hpp"

namespace dm {
namespace {

constexpr auto IdKey = "currntLangaugeId", LanguageKey = "Language";

}  // namespace

bool Qor_Language::IsAvailable() const {
    // English needs no file; "fr", for one, needs lang/fr.json.
    return LanguageCode == "en" || Assets::Exists("lang/" + LanguageCode + ".json");
}

Qor_LanguageCollection Qor_LanguageCollection::Load() {
    Qor_LanguageCollection collection;
    for (const Qor_Language& language : LoadData<Qor_LanguageCollection>("platform/languages").LanguageList) {
        if (collection.HasLanguageSupport(language.LanguageCode))
            Qor_DebugFile::DebugNormalMsg("LanguageCollection --> Same Key -->" + language.LanguageCode);
        else
            collection.LanguageList.push_back(language);
    }
    return collection;
}

int Qor_LanguageCollection::currntLangaugeId() {
    return SPrefs::GetInt(IdKey, EnglishId);
}

bool Qor_LanguageCollection::HasLanguageSupport(std::string_view code) const {
    return std::ranges::find(LanguageList, code, &Qor_Language::LanguageCode) != LanguageList.end();
}

const Qor_Language& Qor_LanguageCollection::WithId(int id) const {
    const auto found = std::ranges::find(LanguageList, id, &Qor_Language::Id);
    return found == LanguageList.end() ? LanguageList.at(0) : *found;
}

void Qor_LanguageCollection::Choose(int id) const {
    const Qor_Language& choice = WithId(id);
    // The code is stored even for a language without texts, but the id and the texts in use change
    // only past the availability check.
    if (choice.Id == id) SPrefs::SetString(LanguageKey, choice.LanguageCode);
    if (!choice.IsAvailable()) return;
    SPrefs::SetInt(IdKey, id);
    Language::Set(choice.LanguageCode);
    // Raised last, since listeners read the stored id back, as the headings' PopUpSet does.
    Qor_GameDelegates::Raise_OnMultiLanguageChange();
}

void Qor_LanguageCollection::Restore() const {
    // Raises no change event, unlike Choose.
    Language::Set(WithId(currntLangaugeId()).LanguageCode);
}

}  // namespace dm
