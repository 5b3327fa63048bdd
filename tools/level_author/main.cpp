// Makes the levels from the drawings in assets/levels, or contact sheets of them.

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "level_author/author.hpp"

namespace dm::authoring {
namespace {

using baking::Path;
using nlohmann::json;

constexpr Vec2 ThumbnailSize{400, 300};
constexpr Raster::Pixel SheetColour{32, 36, 44, 255};

/// The bytes of each file by its path.
using Files = std::map<std::string, std::string>;

Files Bake(const Studio& studio) {
    // Sized before the jobs start: each job writes only its own slots, which needs no lock and
    // keeps the levels in order however the jobs finish.
    std::vector<Level> levels(LevelCount);
    std::vector<std::optional<Picture>> thumbnails(LevelCount);
    baking::InParallel(LevelCount, [&](size_t i) {
        const Level& level = levels[i] = MakeLevel(studio, static_cast<int>(i) + 1);
        const Raster board = Render(*level.backdrop, level.Board(Side::Left));
        // A scale of 1 makes the thumbnail's size in units equal its pixels, 400 by 300.
        thumbnails[i].emplace(level.ThumbnailName(), board.Resized(ThumbnailSize).Png(), 1);
    });

    Files files;
    json manifest;
    const auto add = [&](const Picture& picture) {
        // Levels share pictures, so the name decides: the first picture of a name is stored and
        // later ones are skipped.
        if (!files.try_emplace("pictures/" + picture.name + ".png", picture.png).second) return;
        manifest[picture.name] = {
            {"size", {picture.size.x, picture.size.y}}, {"pixels", {picture.pixels.x, picture.pixels.y}}};
    };
    for (const Level& level : levels) {
        files[fmt::format("LevelData/SpotDifference_{}.json", level.number)] = level.Json();
        add(*level.backdrop);
        // Relies on the levels being numbered from 1 in the order of their slots.
        add(*thumbnails[level.number - 1]);
        for (const Side side : {Side::Left, Side::Right}) {
            for (const Piece& piece : level.Board(side)) add(*piece.picture);
        }
    }
    files["pictures.json"] = manifest.dump();
    return files;
}

/// All that the levels depend on.
std::string Recipe(const Path& project) {
    // The torch path belongs here because proof.cpp judges differences by it. Files of the two
    // folders add their names as well as their bytes, so renaming one changes the recipe too.
    std::string recipe = baking::ReadFile(project / "package.json") +
                         baking::ReadFile(project / "src/game/gameplay/level/torch_path.hpp");
    for (const char* folder : {"assets/levels", "tools/level_author"}) {
        for (const Path& file : baking::FilesBelow(project / folder))
            recipe += file.filename().string() + baking::ReadFile(file);
    }
    return recipe;
}

void WriteLevels(const Path& project, const Path& packages, const Path& out) {
    // The studio is built inside the callback, so the drawings are parsed only if it runs. The
    // files travel as one MessagePack string, with their contents as binary values because PNG
    // bytes are not valid UTF-8 text.
    const json archive = json::from_msgpack(baking::Cached(Recipe(project), [&] {
        json files;
        for (const auto& [path, bytes] : Bake(Studio(project / "assets/levels", packages)))
            files[path] = json::binary({bytes.begin(), bytes.end()});
        std::string packed;
        json::to_msgpack(files, packed);
        return packed;
    }));
    // Reached only after the archive has been made and parsed, so a failed bake leaves the old
    // output alone. The whole folder goes, which clears files of earlier bakes; nothing else may
    // be kept in it.
    std::filesystem::remove_all(out);
    for (const auto& [path, file] : archive.items())
        baking::WriteFile(out / path, std::string(file.get_binary().begin(), file.get_binary().end()));
}

// Needs at least one board, and the first one's size sets every cell. The 8 extra pixels leave a
// border of 4 around each board.
std::string Sheet(const std::vector<Raster>& boards, int columns) {
    const Vec2 cell = boards.front().Size() + 8.f;
    // The division rounds up: 10 boards in 4 columns need 13 / 4 = 3 rows.
    Raster sheet(cell * Vec2(columns, (std::ssize(boards) + columns - 1) / columns), SheetColour);
    // Draw wants centres, hence the half cell.
    for (int i = 0; i < std::ssize(boards); ++i)
        sheet.Draw(boards[i], {cell * (Vec2(i % columns, i / columns) + 0.5f), boards[i].Size()});
    return sheet.Png();
}

/// A sheet of all settings for each round of levels, and both boards of every eleventh level in full.
void WriteSheets(const Studio& studio, const Path& out) {
    constexpr int Rounds = 6, Columns = 4, Stride = 11;
    const int settings = studio.SettingCount();
    std::vector<std::vector<Raster>> rounds(Rounds, std::vector<Raster>(settings));
    // Job i makes level i + 1. With 10 settings, job 23 fills slot 3 of the third round with level
    // 24.
    baking::InParallel(Rounds * settings, [&](size_t i) {
        const Level level = MakeLevel(studio, static_cast<int>(i) + 1);
        rounds[i / settings][i % settings] = Render(*level.backdrop, level.Board(Side::Left), Window);
    });
    for (int round = 0; round < Rounds; ++round)
        baking::WriteFile(out / fmt::format("settings-{}.png", round + 1), Sheet(rounds[round], Columns));

    baking::InParallel(LevelCount / Stride, [&](size_t i) {
        // Takes levels 1, 12, 23 and so on. The division above drops the remainder, so 100 levels
        // would give 9 sheets, the last for level 89.
        const Level level = MakeLevel(studio, static_cast<int>(i) * Stride + 1);
        // At a scale of 1, above ProofScale, Render draws from the full pictures instead of the
        // small copies.
        const auto board = [&](Side side) { return Render(*level.backdrop, level.Board(side), Window, 1); };
        baking::WriteFile(
            out / fmt::format("level-{}.png", level.number), Sheet({board(Side::Left), board(Side::Right)}, 2));
    });
}

}  // namespace
}  // namespace dm::authoring

// The try block spans the whole function, so whatever a job throws as a std::exception becomes a
// message and exit code 1.
int main(int argc, char** argv) try {
    using namespace dm::authoring;
    // A wrong number of arguments leaves the job empty and leads to the usage message, so argv[2]
    // to argv[4] are read only when they exist.
    const std::string_view job = argc == 5 ? argv[1] : "";
    if (job == "bake")
        WriteLevels(argv[2], argv[3], argv[4]);
    else if (job == "sheets")
        WriteSheets(Studio(Path(argv[2]) / "assets/levels", argv[3]), argv[4]);
    else
        throw std::runtime_error("usage: dunmarrow-level-author bake|sheets PROJECT PACKAGES OUT");
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return 1;
}
