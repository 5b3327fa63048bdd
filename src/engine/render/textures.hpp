#pragma once

#include <future>
#include <unordered_map>
#include <vector>

#include "engine/render/picture.hpp"

namespace dm {

class Gpu;

/// Brings pictures onto the graphics card when they are first drawn, at about the size they are drawn at. Small
/// ones share one atlas, which starts afresh, larger up to a most, when it is full; large ones get a texture each,
/// freed when long unused. The first frame has an atlas of its own, much smaller: a large one takes a while to make,
/// and the window should show something first. What that frame stored moves to a larger atlas from the next.
class Textures {
public:
    /// With no card, regions are handed out but hold nothing.
    explicit Textures(Gpu* gpu);
    ~Textures();

    /// While false, files are decoded on other threads, and until then a picture is drawn coarser or not at all.
    bool waitsForFiles = true;

    /// `density` is the picture's pixels to one of the screen's.
    const TextureRegion& Resolve(Picture& picture, float density);
    /// A patch of opaque white in the atlas.
    const TextureRegion& White() { return Resolve(white_, 1); }
    void BeginFrame();
    /// Whether a frame recorded now would look as the last did: no picture is being read from its file, and no fresh
    /// atlas is due.
    bool IsSettled() const;
    /// How many textures have been let go within a few frames of their last use. A picture never takes the place of
    /// another in a texture that is kept, so only a texture let go, whose name or storage may come back with other
    /// pixels, can change pixels that a frame drew.
    int Freed() const { return freed_; }

private:
    struct Shelf {
        int y, height, used;
    };
    /// A texture of its own, or a full atlas.
    struct Single {
        unsigned texture;
        int idleFrames;
        /// It belongs in the atlas, which had no room.
        bool overflow = false;
        /// Drawn from only until its pictures have moved to the atlas.
        bool retiring = false;
        /// Of a full atlas: its side. Only one of the largest side serves again.
        int atlasSide = 0;
    };
    /// The levels of a picture from `finest` on.
    struct Decoding {
        int finest;
        std::future<std::vector<Bitmap>> levels;
    };

    /// Marks it used.
    Single* Lookup(const TextureRegion& region);
    /// Where a picture is to stay.
    bool IsResident(const TextureRegion& region);
    /// Where it may be drawn from meanwhile.
    bool IsDrawable(const TextureRegion& region);
    void Load(Picture& picture, int level);
    void StoreLevels(Picture& picture, int finest, const std::vector<Bitmap>& levels);
    void FinishDecodings();
    void StartAtlasAfresh();
    void MakeSpareAhead();
    void Free(const Single& single);
    TextureRegion Store(const Bitmap& bitmap);
    std::optional<TextureRegion> StoreInAtlas(const Bitmap& bitmap);

    Gpu* gpu_;
    Picture white_, nothing_;
    unsigned atlas_ = 0, spare_ = 0;
    uint32_t atlasLease_;
    int atlasSide_;
    bool atlasFull_ = false;
    bool firstFrameBegun_ = false;
    int freed_ = 0;
    std::vector<Shelf> shelves_;
    std::unordered_map<uint32_t, Single> singles_;
    /// A picture that comes from a file lasts for the whole run.
    std::unordered_map<Picture*, Decoding> decodings_;
};

}  // namespace dm
