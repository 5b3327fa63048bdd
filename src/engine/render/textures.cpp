#include "engine/render/textures.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "engine/assets/assets.hpp"
#include "engine/render/gpu.hpp"

namespace dm {
namespace {

constexpr int AtlasSide = 2048;
constexpr int LargestInAtlas = 420;
constexpr int ShelfStep = 8;
constexpr int FramesKeptIdle = 180;
/// A picture goes down a level once it would have more pixels than this to one of the screen's.
constexpr float HighestDensity = 1.9f;

uint32_t NewLease() {
    static uint32_t last = 0;
    return ++last;
}

Bitmap ReadPixels(const Picture& picture) {
    if (picture.file.empty()) return picture.bitmap;
    if (auto bitmap = Bitmap::Decode(Assets::Read(picture.file.native()).value_or(""))) return std::move(*bitmap);
    LogError("Cannot read the picture {}", picture.file.string());
    return {1, 1};
}

}  // namespace

Textures::Textures(Gpu* gpu) : gpu_(gpu), atlasLease_(NewLease()) {
    white_.bitmap = Bitmap(2, 2);
    std::ranges::fill(white_.bitmap.pixels, Bitmap::Pixel{255, 255, 255, 255});
    if (gpu_) atlas_ = gpu_->CreateTexture(AtlasSide, AtlasSide);
}

Textures::~Textures() {
    if (!gpu_) return;
    gpu_->DeleteTexture(atlas_);
    for (const auto& [lease, single] : singles_) gpu_->DeleteTexture(single.texture);
}

const TextureRegion& Textures::Resolve(Picture& picture, float density) {
    int level = 0;
    for (; density > HighestDensity && level + 1 < Picture::Levels; density /= 2) ++level;
    if (!IsResident(picture.regions[level])) Load(picture, level);
    return picture.regions[level];
}

bool Textures::IsResident(const TextureRegion& region) {
    if (region.lease == atlasLease_) return true;
    const auto single = singles_.find(region.lease);
    if (single == singles_.end()) return false;
    single->second.idleFrames = 0;
    return true;
}

// The neighbouring levels are stored too, so that a picture which pops in from nothing is decoded once.
void Textures::Load(Picture& picture, int wanted) {
    const bool fromFile = !picture.file.empty();
    const int finest = fromFile ? std::min(wanted, 1) : wanted, coarsest = fromFile ? Picture::Levels - 1 : wanted;
    Bitmap bitmap = ReadPixels(picture);
    for (int level = 0; level <= coarsest; ++level) {
        if (level > 0) bitmap = bitmap.Halved();
        if (level >= finest && !IsResident(picture.regions[level])) picture.regions[level] = Store(bitmap);
    }
}

TextureRegion Textures::Store(const Bitmap& bitmap) {
    if (std::max(bitmap.width, bitmap.height) <= LargestInAtlas) {
        if (const auto region = StoreInAtlas(bitmap.Padded())) return *region;
        atlasFull_ = true;
    }
    const TextureRegion region{
        gpu_ ? gpu_->CreateTexture(bitmap.width, bitmap.height) : 0, {{0, 1}, {1, 0}}, NewLease()};
    if (gpu_) gpu_->Upload(region.texture, 0, 0, bitmap);
    singles_[region.lease] = {region.texture, 0};
    return region;
}

std::optional<TextureRegion> Textures::StoreInAtlas(const Bitmap& padded) {
    const int height = (padded.height + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& each) {
        return each.height >= height && each.height <= height * 5 / 4 && each.used + padded.width <= AtlasSide;
    });
    if (shelf == shelves_.end()) {
        const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        if (y + height > AtlasSide) return std::nullopt;
        shelf = shelves_.insert(shelves_.end(), {y, height, 0});
    }
    const int x = std::exchange(shelf->used, shelf->used + padded.width), y = shelf->y;
    if (gpu_) gpu_->Upload(atlas_, x, y, padded);

    const Vec2 lowerLeft(x + 1, y + padded.height - 1), upperRight(x + padded.width - 1, y + 1);
    return TextureRegion{atlas_, {lowerLeft / Vec2(AtlasSide), upperRight / Vec2(AtlasSide)}, atlasLease_};
}

void Textures::EndFrame() {
    if (std::exchange(atlasFull_, false)) {
        shelves_.clear();
        atlasLease_ = NewLease();
    }
    for (auto single = singles_.begin(); single != singles_.end();) {
        const bool stale = ++single->second.idleFrames > FramesKeptIdle;
        if (stale && gpu_) gpu_->DeleteTexture(single->second.texture);
        single = stale ? singles_.erase(single) : std::next(single);
    }
}

}  // namespace dm
