/*
 * Turns names, shapes and pixels into handles on shared pictures. Two catalogues, each read once
 * at first use and then kept, map names to pictures, so sprites of one name point to the same
 * picture and compare equal, while each shape or bitmap gets a picture of its own. A name is
 * looked up among the game's own first, and among the levels' only when that fails.
 */
#include "engine/render/sprite.hpp"

#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "base/log.hpp"
#include "engine/assets/assets.hpp"
#include "engine/render/picture.hpp"

namespace dm {
namespace {

using Catalogue = std::map<std::string, std::shared_ptr<Picture>, std::less<>>;

/// The pictures that `folder` lists.
Catalogue ReadCatalogue(const std::string& folder) {
    Catalogue catalogue;
    const auto manifest = nlohmann::json::parse(Assets::Require(folder + "pictures.json"));
    for (const auto& [name, entry] : manifest.items()) {
        // An entry without a border gets four zeros; one without a size or pixels throws.
        const auto [left, top, right, bottom] = entry.value("border", std::array<float, 4>());
        catalogue[name] = std::make_shared<Picture>(Picture{
            .name = name,
            .size = {entry.at("size").at(0).get<float>(), entry.at("size").at(1).get<float>()},
            .pixels = {entry.at("pixels").at(0).get<float>(), entry.at("pixels").at(1).get<float>()},
            .border = {left, top, right, bottom},
            .file = Assets::PathOf(folder + "pictures/" + name + ".png"),
        });
    }
    return catalogue;
}

const Catalogue& OwnCatalogue() {
    static const Catalogue own = ReadCatalogue("");
    return own;
}

/// The pictures of the levels are listed apart, as another tool bakes them. They are several times as many as the
/// game's own, and the first frame has no need of them.
const Catalogue& LevelCatalogue() {
    constexpr const char* Folder = "levels/";
    // Without a listing the catalogue is empty, and stays so for the rest of the run.
    static const Catalogue levels =
        Assets::Exists(std::string(Folder) + "pictures.json") ? ReadCatalogue(Folder) : Catalogue();
    return levels;
}

}  // namespace

Sprite Sprite::Find(std::string_view name) {
    const Catalogue& own = OwnCatalogue();
    Sprite sprite;
    if (name.empty()) return sprite;
    auto found = own.find(name);
    if (found == own.end()) {
        // An unknown name gets here too, so the first one also reads the levels' listing.
        const Catalogue& levels = LevelCatalogue();
        found = levels.find(name);
        if (found == levels.end()) return sprite;
    }
    sprite.picture_ = found->second;
    return sprite;
}

void Sprite::ReadAllNames() {
    OwnCatalogue();
    LevelCatalogue();
}

Sprite::Sprite(std::string_view name) : Sprite(Find(name)) {
    // Each unknown name is logged once, however often it is asked for.
    static std::set<std::string> reported;
    if (!picture_ && !name.empty() && reported.emplace(name).second) LogError("There is no picture '{}'", name);
}

Sprite::Sprite(const Shape& shape) : picture_(std::make_shared<Picture>(Picture{.shape = shape})) {}

Sprite::Sprite(Bitmap bitmap) {
    // Taken before the bitmap is moved from; one pixel counts as one canvas unit.
    const Vec2 size(bitmap.width, bitmap.height);
    picture_ = std::make_shared<Picture>(Picture{.size = size, .pixels = size, .bitmap = std::move(bitmap)});
}

Sprite Sprite::FromBytes(std::string_view bytes) {
    auto bitmap = Bitmap::Decode(bytes);
    return bitmap ? Sprite(std::move(*bitmap)) : Sprite();
}

std::string_view Sprite::Name() const {
    return picture_ ? picture_->name : std::string_view();
}
Vec2 Sprite::Size() const {
    return picture_ ? picture_->size : Vec2();
}

}  // namespace dm
