#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/text/text_style.hpp"

namespace dm {

/// Pictures that go by number. Other players send the numbers, so one that is out of range gives the first.
class SpriteList {
public:
    explicit SpriteList(const std::vector<std::string>& names = {}) : sprites_(names.begin(), names.end()) {}

    int Count() const { return static_cast<int>(sprites_.size()); }
    const Sprite& operator[](int index) const { return sprites_.at(index >= 0 && index < Count() ? index : 0); }
    int RandomIndex() const;

    auto begin() const { return sprites_.begin(); }
    auto end() const { return sprites_.end(); }

private:
    std::vector<Sprite> sprites_;
};

/// The faces, frames, badges, stickers and names of players, teams and bots.
struct Qor_TeamModuleScriptable {
    /// The first is shown in place of an account's own picture.
    SpriteList AvtarSpritePicList;
    /// The last is the season pass's.
    SpriteList AvtarFrameList;
    SpriteList TeamIconList, EmojiList;
    /// The medals of the first three places.
    SpriteList RankSpriteList;
    Sprite GoldenFrame;
    /// Stands for the account's picture in the profile editor.
    Sprite FBProfile;
    TextStyle NormalNameMaterial, GoldenNameMaterial;
    std::string NameTextFile;
    std::vector<std::string> NameList;

    /// Takes the distinct words of 3 to 8 letters from `NameTextFile`, unless there are names already.
    void GenerateNameList();
    std::string GetRandomName() const;
    static std::string GetCountryFromIndex(int index);
};

/// The asset, which is read at its first use.
const Qor_TeamModuleScriptable& TeamModule();

}  // namespace dm
