/*
 * Builds the shared set of pictures, name styles and name words from a data file at first use, and
 * draws random names and picture numbers from it. The word list has to be cut while the asset is
 * still being built, as callers get it as const.
 */
#include "game/teams/data/team_module.hpp"

#include "base/random.hpp"
#include "base/strings.hpp"
#include "engine/assets/data.hpp"
#include "game/ui/kit/theme.hpp"

namespace dm {
namespace {

constexpr int ShortestName = 3, LongestName = 8;
constexpr float NameSize = 48;

struct ModuleData {
    std::vector<std::string> avatars, frames, teamIcons, stickers, medals;
    std::string goldenFrame, accountPicture, names;

    DM_RECORD(avatars, frames, teamIcons, stickers, medals, goldenFrame, accountPicture, names);
};

Qor_TeamModuleScriptable LoadModule() {
    const auto data = LoadData<ModuleData>("teams/team_module");
    Qor_TeamModuleScriptable asset{.AvtarSpritePicList = SpriteList(data.avatars),
        .AvtarFrameList = SpriteList(data.frames),
        .TeamIconList = SpriteList(data.teamIcons),
        .EmojiList = SpriteList(data.stickers),
        .RankSpriteList = SpriteList(data.medals),
        .GoldenFrame = data.goldenFrame,
        .FBProfile = data.accountPicture,
        .NormalNameMaterial = kit::type::Heading(NameSize),
        .GoldenNameMaterial = kit::type::Prize(NameSize),
        .NameTextFile = data.names};
    // Without this `NameList` would stay empty and `GetRandomName` would make up letters each
    // time.
    asset.GenerateNameList();
    return asset;
}

}  // namespace

int SpriteList::RandomIndex() const {
    return Random().Range(0, Count());
}

void Qor_TeamModuleScriptable::GenerateNameList() {
    if (!NameList.empty()) return;
    for (const std::string& word : Split(NameTextFile, " ")) {
        // Measured in UTF-16 units, not bytes, so an accented letter does not count double.
        const int length = Utf16Length(word);
        if (length >= ShortestName && length <= LongestName && !std::ranges::count(NameList, word))
            NameList.push_back(word);
    }
}

std::string Qor_TeamModuleScriptable::GetRandomName() const {
    if (!NameList.empty()) return Random().Pick(NameList);
    std::string name = "Aaaa";
    // Each letter is moved on by its own draw, the first staying a capital: 3, 4, 0 and 25 turn
    // "Aaaa" into "Deaz".
    for (char& letter : name) letter = static_cast<char>(letter + Random().Range(0, 26));
    return name;
}

std::string Qor_TeamModuleScriptable::GetCountryFromIndex(int index) {
    constexpr std::array Countries{"India", "Chaina", "USA", "Canada", "Japan"};
    // An index outside the list, such as -1 or 5, gives the first country.
    return Countries[index >= 0 && index < std::ssize(Countries) ? index : 0];
}

const Qor_TeamModuleScriptable& TeamModule() {
    static const Qor_TeamModuleScriptable asset = LoadModule();
    return asset;
}

}  // namespace dm
