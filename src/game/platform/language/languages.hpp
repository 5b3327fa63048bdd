#pragma once

#include <string>
#include <vector>

#include "base/json.hpp"

namespace dm {

struct Qor_Language {
    int Id = 0;
    /// In the language itself.
    std::string Name;
    std::string LanguageCode;
    DM_RECORD(Id, Name, LanguageCode);

    /// Whether the game has texts in it.
    bool IsAvailable() const;
};

/// The languages on offer, in the panel's order.
struct Qor_LanguageCollection {
    static constexpr int EnglishId = 1;

    std::vector<Qor_Language> LanguageList;
    DM_RECORD(LanguageList);

    /// Of two languages with one code, the first is kept.
    static Qor_LanguageCollection Load();
    /// The player's choice.
    static int currntLangaugeId();

    bool HasLanguageSupport(std::string_view code) const;
    /// Stores the choice and switches every text to it. An unknown id is the first language.
    void Choose(int id) const;
    /// Switches to the stored choice, as at a start.
    void Restore() const;

private:
    const Qor_Language& WithId(int id) const;
};

}  // namespace dm
