#include "engine/render/textures.hpp"

#include <algorithm>

#include "base/log.hpp"
#include "engine/assets/assets.hpp"
#include "engine/render/gpu.hpp"

namespace dm {
namespace {

constexpr int AtlasSide = 2560;
/// Enough for the text of a splash screen. Neither side is a power of two: a software driver builds its shaders anew,
/// at length, for a texture whose sides are.
constexpr int FirstAtlasSide = 768;
/// A full atlas is followed by one of the next side, so that a run of few pictures holds no more than it needs.
constexpr int AtlasSides[] = {FirstAtlasSide, 1280, AtlasSide};
constexpr int LargestInAtlas = 420;
constexpr int ShelfStep = 8;
constexpr int FramesKeptIdle = 180;
/// A full atlas is kept this long after its last use, while what it held moves to the next.
constexpr int FramesKeptRetiring = 30;
constexpr size_t MostDecodingsAtOnce = 4;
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

std::vector<Bitmap> MakeLevels(const Picture& picture, int finest, int coarsest) {
    std::vector<Bitmap> levels;
    Bitmap bitmap = ReadPixels(picture);
    for (int level = 0; level < finest; ++level) bitmap = bitmap.Halved();
    levels.push_back(std::move(bitmap));
    for (int level = finest; level < coarsest; ++level) levels.push_back(levels.back().Halved());
    return levels;
}

int NextAtlasSide(int side) {
    const auto next = std::ranges::upper_bound(AtlasSides, side);
    return next == std::end(AtlasSides) ? AtlasSide : *next;
}

}  // namespace

Textures::Textures(Gpu* gpu) : gpu_(gpu), atlasLease_(NewLease()), atlasSide_(FirstAtlasSide) {
    white_.bitmap = nothing_.bitmap = Bitmap(2, 2);
    std::ranges::fill(white_.bitmap.pixels, Bitmap::Pixel{255, 255, 255, 255});
    if (gpu_) atlas_ = gpu_->CreateTexture(atlasSide_, atlasSide_);
}

Textures::~Textures() {
    if (!gpu_) return;
    gpu_->DeleteTexture(atlas_);
    if (spare_) gpu_->DeleteTexture(spare_);
    for (const auto& [lease, single] : singles_) gpu_->DeleteTexture(single.texture);
}

const TextureRegion& Textures::Resolve(Picture& picture, float density) {
    int level = 0;
    for (; density > HighestDensity && level + 1 < Picture::Levels; density /= 2) ++level;
    if (IsResident(picture.regions[level])) return picture.regions[level];
    Load(picture, level);
    for (; level < Picture::Levels; ++level) {
        if (IsDrawable(picture.regions[level])) return picture.regions[level];
    }
    return Resolve(nothing_, 1);
}

Textures::Single* Textures::Lookup(const TextureRegion& region) {
    const auto single = singles_.find(region.lease);
    if (single == singles_.end()) return nullptr;
    single->second.idleFrames = 0;
    return &single->second;
}

bool Textures::IsResident(const TextureRegion& region) {
    if (region.lease == atlasLease_) return true;
    const Single* single = Lookup(region);
    return single && !single->retiring;
}

bool Textures::IsDrawable(const TextureRegion& region) {
    return region.lease == atlasLease_ || Lookup(region);
}

// The neighbouring levels are stored too, so that a picture which pops in from nothing is decoded once.
void Textures::Load(Picture& picture, int wanted) {
    if (picture.file.empty()) return StoreLevels(picture, wanted, MakeLevels(picture, wanted, wanted));
    const int finest = std::min(wanted, 1), coarsest = Picture::Levels - 1;
    if (waitsForFiles) return StoreLevels(picture, finest, MakeLevels(picture, finest, coarsest));
    if (decodings_.contains(&picture) || decodings_.size() >= MostDecodingsAtOnce) return;
    decodings_[&picture] = {finest, std::async(std::launch::async, MakeLevels, std::cref(picture), finest, coarsest)};
}

void Textures::StoreLevels(Picture& picture, int finest, const std::vector<Bitmap>& levels) {
    for (int level = finest; const Bitmap& bitmap : levels) {
        if (TextureRegion& region = picture.regions[level++]; !IsResident(region)) region = Store(bitmap);
    }
}

void Textures::FinishDecodings() {
    for (auto each = decodings_.begin(); each != decodings_.end();) {
        auto& [picture, decoding] = *each;
        const bool ready = decoding.levels.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        if (ready) StoreLevels(*picture, decoding.finest, decoding.levels.get());
        each = ready ? decodings_.erase(each) : std::next(each);
    }
}

TextureRegion Textures::Store(const Bitmap& bitmap) {
    const bool small = std::max(bitmap.width, bitmap.height) <= LargestInAtlas;
    if (small) {
        if (const auto region = StoreInAtlas(bitmap.Padded())) return *region;
        atlasFull_ = true;
    }
    const TextureRegion region{
        gpu_ ? gpu_->CreateTexture(bitmap.width, bitmap.height) : 0, {{0, 1}, {1, 0}}, NewLease()};
    if (gpu_) gpu_->Upload(region.texture, 0, 0, bitmap);
    singles_[region.lease] = {.texture = region.texture, .idleFrames = 0, .overflow = small};
    return region;
}

std::optional<TextureRegion> Textures::StoreInAtlas(const Bitmap& padded) {
    const int height = (padded.height + ShelfStep - 1) / ShelfStep * ShelfStep;
    auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& each) {
        return each.height >= height && each.height <= height * 5 / 4 && each.used + padded.width <= atlasSide_;
    });
    if (shelf == shelves_.end()) {
        const int y = shelves_.empty() ? 0 : shelves_.back().y + shelves_.back().height;
        if (y + height > atlasSide_) return std::nullopt;
        shelf = shelves_.insert(shelves_.end(), {y, height, 0});
    }
    const int x = std::exchange(shelf->used, shelf->used + padded.width), y = shelf->y;
    if (gpu_) gpu_->Upload(atlas_, x, y, padded);

    const Vec2 lowerLeft(x + 1, y + padded.height - 1), upperRight(x + padded.width - 1, y + 1);
    return TextureRegion{atlas_, {lowerLeft / Vec2(atlasSide_), upperRight / Vec2(atlasSide_)}, atlasLease_};
}

// A texture long unused is in no frame that a window still shows.
void Textures::Free(const Single& single) {
    if (single.idleFrames <= FramesKeptRetiring) ++freed_;
    if (single.retiring && !single.overflow && single.atlasSide == AtlasSide && !spare_)
        spare_ = single.texture;
    else if (gpu_)
        gpu_->DeleteTexture(single.texture);
}

// The full atlas is drawn from until each of its pictures has moved, so that nothing blinks and no picture is decoded
// while the frame waits. Only the last full one of the largest side is kept, and its texture serves again: a new one
// takes a while.
void Textures::StartAtlasAfresh() {
    std::erase_if(singles_, [&](const auto& each) {
        const Single& single = each.second;
        const bool atlas = single.retiring && !single.overflow;
        if (atlas) Free(single);
        return atlas;
    });
    for (auto& [lease, single] : singles_) single.retiring |= single.overflow;
    singles_[atlasLease_] = {.texture = atlas_, .idleFrames = 0, .retiring = true, .atlasSide = atlasSide_};
    atlasSide_ = NextAtlasSide(atlasSide_);
    atlas_ = atlasSide_ == AtlasSide ? std::exchange(spare_, 0) : 0;
    if (!atlas_ && gpu_) atlas_ = gpu_->CreateTexture(atlasSide_, atlasSide_);
    shelves_.clear();
    atlasLease_ = NewLease();
}

// Pictures that move to another atlas, or whose textures are freed, look the same, but they draw from other textures:
// while a fresh atlas is due, the next frame's record differs from the last.
bool Textures::IsSettled() const {
    return decodings_.empty() && !atlasFull_ && !(firstFrameBegun_ && atlasSide_ == FirstAtlasSide);
}

void Textures::BeginFrame() {
    const bool outgrown = std::exchange(firstFrameBegun_, true) && atlasSide_ == FirstAtlasSide;
    const bool afresh = std::exchange(atlasFull_, false) || outgrown;
    if (afresh) StartAtlasAfresh();
    for (auto each = singles_.begin(); each != singles_.end();) {
        const Single& single = each->second;
        const bool stale = ++each->second.idleFrames > (single.retiring ? FramesKeptRetiring : FramesKeptIdle);
        if (stale) Free(single);
        each = stale ? singles_.erase(each) : std::next(each);
    }
    if (!afresh) MakeSpareAhead();
    FinishDecodings();
}

// An atlas of the largest side takes a software driver longer than a frame to make. The one that follows the atlas in
// use is made in a frame of its own, once that atlas is of that side and the one it followed has gone, rather than in
// the frame in which it fills, which brings in many pictures at once, as a scene's first frame does. Only then: while a
// full atlas is still drawn from, a third would be held.
void Textures::MakeSpareAhead() {
    if (!gpu_ || spare_ || atlasSide_ != AtlasSide) return;
    if (std::ranges::any_of(singles_, [](const auto& each) { return each.second.retiring && !each.second.overflow; }))
        return;
    spare_ = gpu_->CreateTexture(AtlasSide, AtlasSide);
}

}  // namespace dm
