#include <thread>

#include <GLES3/gl3.h>
#include <malloc.h>

#include "base/changes.hpp"
#include "base/main_thread.hpp"
#include "base/strings.hpp"
#include "engine/render/damage.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/textures.hpp"
#include "engine/text/text.hpp"
#include "engine/text/translation.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/window.hpp"
#include "support/ui_test.hpp"

namespace dm {
namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

Routine RecolourLater(Ref<Image> image, Color color) {
    co_await NextFrame();
    image->color = color;
}

/// What the heap holds, in MiB.
double HeldMegabytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

/// Counts the times that it is recorded.
class CountedDraws : public Drawable {
public:
    int draws = 0;
    void Draw(DrawList& list) override {
        ++draws;
        list.Add({}, GetNode().LocalRect());
    }
};

/// A step that runs every frame and changes nothing.
class Idle : public Component {
public:
    void Update() override {}
};
class QuietIdle : public Idle {};
const bool QuietIdleNotesItsOwn = Changes::NotesItsOwn(typeid(QuietIdle));

/// Turns its node a little every frame, as a turning light does.
class Spin : public Component {
public:
    void Update() override { GetNode().SetRotation(GetNode().Rotation() + 1); }
};

/// Sets its image's colour from its step, as much of the game does.
class Recolour : public Component {
public:
    std::optional<Color> to;
    void Update() override {
        if (to) GetNode().Get<Image>()->color = *std::exchange(to, std::nullopt);
    }
};

class WindowBuffers;

struct Drawing : UiTest {
    /// After a frame, draws its changes into the next of the buffers and shows that one, which must then hold the whole
    /// frame. Whether anything was drawn.
    bool DrawShown(WindowBuffers& buffers, const std::string& after = "");
    /// What the last `DrawShown` drew, before the capture that checks it draws the whole frame again.
    size_t indicesDrawn = 0;

    static View Square(Color color, float side = 400) {
        return View().Size(side).With<Image>(Sprite(), Image::Fit::Stretch, color);
    }

    /// "R", "G" or "B" for the channel that is full at each point, else ".".
    std::string ColorsAt(std::initializer_list<Vec2> points) {
        const Bitmap picture = Renderer::Get().Capture();
        std::string seen;
        for (const Vec2& point : points) {
            const glm::ivec2 pixel(Screen::ToWindow(OnScreen(point)));
            const auto [r, g, b, a] = picture.At(pixel.x, pixel.y);
            seen += r > 250 ? 'R' : g > 250 ? 'G' : b > 250 ? 'B' : '.';
        }
        return seen;
    }

    /// Overlapping squares and a text, then changes to one of the squares, each a frame apart.
    std::vector<std::pair<const char*, Action>> SmallChanges() {
        Node* back = &Show(Square(Red, 400));
        Node* front = &Show(Square(Green, 100).At(150, 0));
        Show(Square(Blue, 100).At(-150, 0));
        Node* corners[] = {&Show(Square(Green, 60).At(-450, 800)), &Show(Square(Blue, 60).At(450, -800))};
        Label("Soup");
        Node& clipped = Show(View().Size(200).At(-300, -500).With<ClipMask>(20).Children(Square(Red, 900)));
        Node* beyond = clipped.Children().front().get();
        Node* streak = Show(View().Size(400, 100).At(200, 500).With<ClipMask>().Children(Streak())).Children()[0].get();
        return {
            {"none", [] {}},
            {"a move", [front] { front->SetLocalPosition({100, 50}); }},
            {"a move in the order", [front] { front->SetAsFirstSibling(); }},
            {"a move back", [back] { back->SetAsFirstSibling(); }},
            {"a colour", [front] { MainThread::Post([front] { front->Get<Image>()->color = Blue; }); }},
            {"a hidden square", [front] { front->SetActive(false); }},
            {"a shown square", [front] { front->SetActive(true); }},
            {"a destroyed square", [front] { front->Destroy(); }},
            {"a move inside a small clip", [beyond] { beyond->SetLocalPosition({30, 40}); }},
            {"a turned streak that moves inside a clip", [streak] { streak->SetLocalPosition({-40, 0}); }},
            {"two moves far apart",
                [corners] {
                    for (Node* corner : corners) corner->SetLocalPosition(corner->LocalPosition() * 0.95f);
                }},
        };
    }

    /// A long, thin, turned picture: a streak of light across a button.
    static View Streak() { return View().Size(30, 600).Rotated(-20).With<Image>(Sprite(), Image::Fit::Stretch, Blue); }

    /// How many pixels of the window's drawing buffer differ from the world as it is now.
    static int PixelsNotShown() {
        const Bitmap fresh = Renderer::Get().Capture();
        Bitmap shown(fresh.width, fresh.height);
        glReadPixels(0, 0, shown.width, shown.height, GL_RGBA, GL_UNSIGNED_BYTE, shown.pixels.data());
        int differing = 0;
        for (int y = 0; y < shown.height; ++y) {
            for (int x = 0; x < shown.width; ++x) {
                const auto [r, g, b, a] = shown.At(x, shown.height - 1 - y);
                differing += fresh.At(x, y) != Bitmap::Pixel{r, g, b, 255};
            }
        }
        return differing;
    }

    Text& Label(const std::string& text, Vec2 size = {}) {
        Text& label = *Show(View().Size(size).With<Text>(TextStyle{.size = 50})).Get<Text>();
        label.SetText(text);
        return label;
    }
};

TEST_F(Drawing, SortingBeatsTreeOrderAndAGroupSortsAsOne) {
    Canvas& red = *Show(Square(Red).With<Canvas>(Sorting{SortingLayer::UI, 1})).Get<Canvas>();
    Show(Square(Green, 800));
    Spawn(View().With<SortingGroup>().Children(
        View().Scaled(8).With<SpriteRenderer>(Shape{.fill = Blue}, Sorting{SortingLayer::System, 9})));
    EXPECT_EQ(ColorsAt({{0, 0}, {300, 0}, {480, 0}}), "RGB");
    // The same items in another order, and back.
    red.sorting.order = -1;
    EXPECT_EQ(ColorsAt({{0, 0}, {300, 0}, {480, 0}}), "GGB");
    red.sorting.order = 1;
    EXPECT_EQ(ColorsAt({{0, 0}, {300, 0}, {480, 0}}), "RGB");
}

TEST_F(Drawing, ClipsFillsAndFades) {
    Show(View().Size(400).At(0, 600).With<ClipMask>(200).Children(Square(Red, 900)));
    Show(Square(Green).Set<Image>(
        [](Image& image) { std::tie(image.fill, image.fillAmount) = std::pair(Image::Fill::Radial, 0.25f); }));
    Show(Square(Blue).At(0, -600).With<CanvasGroup>(0.5f));
    EXPECT_EQ(ColorsAt({{0, 780}, {180, 780}, {100, 100}, {-100, 100}, {0, -600}}), "R.G..");
}

// Pictures alone are drawn by a simpler shader, which must not take one that its clip cuts.
TEST_F(Drawing, APictureThatItsClipCutsIsCutAmongPicturesAlone) {
    Show(View().Size(400).With<ClipMask>(200).Children(Square(Red, 900)));
    Show(Square(Green, 100).At(0, -700));
    EXPECT_EQ(ColorsAt({{0, 0}, {180, 180}, {0, 300}, {0, -700}}), "R..G");
}

TEST_F(Drawing, AWideWindowShowsACentredStrip) {
    Screen::SetWindowSize({1600, 800});
    Show(Square(Red).Stretch());
    EXPECT_EQ(ColorsAt({{-700, 0}, {700, 0}, {800, 0}}), "RR.");
}

TEST_F(Drawing, PicturesShapesAndTextShareOneDrawCall) {
    Show(View().Size(200).With<Image>("noto/pizza"));
    Show(View().Size(200).With<Image>(Shape{.radius = 20}));
    Label("Pizza");
    Renderer::Get().Record();
    EXPECT_EQ(Renderer::Get().DrawCalls(), 1);

    EXPECT_FALSE(Sprite("kit/no-such-picture"));
    ExpectError("no-such-picture");
    EXPECT_FALSE(Sprite::FromBytes("\x89PNG but no more"));
}

TEST_F(Drawing, TextWrapsThenShrinksThenSaysThatItOverflows) {
    const std::string words = "soup of the day";
    const Vec2 natural = Label(words).InkBounds().Size();
    EXPECT_EQ(Label(words, {natural.x * 0.7f, 0}).InkBounds().Height(), 2 * natural.y);

    Text& shrunk = Label(words, {natural.x * 0.7f, natural.y});
    EXPECT_FALSE(shrunk.Overflows());
    EXPECT_LE(shrunk.InkBounds().Width(), natural.x * 0.71f);
    EXPECT_TRUE(Label(words, {20, 20}).Overflows());
}

TEST_F(Drawing, AFrameIsDrawnOnlyWhenItsPictureHasChanged) {
    Renderer& renderer = Renderer::Get();
    Node& square = Show(Square(Red, 100).With<Recolour>());
    Image& image = *square.Get<Image>();
    Text& label = Label("Soup");
    const auto framesDrawn = [&](int frames) {
        int drawn = 0;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            drawn += renderer.DrawChanges();
        }
        return drawn;
    };
    EXPECT_GE(framesDrawn(10), 1);
    EXPECT_EQ(framesDrawn(10), 0);

    const std::pair<const char*, Action> changes[] = {
        {"a move", [&] { square.SetLocalPosition({50, 0}); }},
        {"a size", [&] { square.SetSizeDelta({120, 100}); }},
        {"a turn", [&] { square.SetRotation(10); }},
        {"a turn back", [&] { square.SetRotation(0); }},
        {"a text", [&] { label.SetText("Stew"); }},
        {"a colour set in a step", [&] { square.Get<Recolour>()->to = Green; }},
        {"a colour set by a posted callback", [&] { MainThread::Post([&] { image.color = Blue; }); }},
        {"a colour set by a routine", [&] { label.StartRoutine(RecolourLater(&image, Red)); }},
        {"a fill set by a tween", [&] { tween::Fill(image, 0.5f, 0); }},
        {"a hidden label", [&] { label.SetActive(false); }},
        {"a shown label", [&] { label.SetActive(true); }},
        {"a disabled image", [&] { image.SetEnabled(false); }},
        {"an enabled image", [&] { image.SetEnabled(true); }},
        {"a lost window", [&] { renderer.ForgetShown(); }},
        {"a resized window", [] { Screen::SetWindowSize({1000, 960}); }},
    };
    for (const auto& [change, make] : changes) {
        make();
        EXPECT_EQ(framesDrawn(10), 1) << change;
    }

    tween::MoveLocal(square, {-50, 0}, 5 * FrameTime);
    EXPECT_EQ(framesDrawn(20), 5);
    // Creeping two pixels over 40 frames, it is drawn again each time it has gone a quarter of a pixel or so.
    const float pixel = 1 / (OnScreen({1, 0}) - OnScreen({0, 0})).x;
    tween::MoveLocal(square, {-50 + 2 * pixel, 0}, 40 * FrameTime);
    const int creeping = framesDrawn(40);
    EXPECT_GE(creeping, 4);
    EXPECT_LE(creeping, 20);

    // A picture is read from its file on another thread, and drawn again when it arrives.
    Show(View().Size(200).With<Image>("noto/pizza"));
    EXPECT_EQ(framesDrawn(1), 1);
    bool arrived = false;
    for (int wait = 0; wait < 300 && !arrived; ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        arrived = framesDrawn(1) == 1;
    }
    EXPECT_TRUE(arrived);
    EXPECT_EQ(framesDrawn(10), 0);
}

// Nothing is recorded while nothing runs that could change the picture, and a step that runs every frame counts as a
// change unless it notes its own.
TEST_F(Drawing, AStillFrameIsNotRecorded) {
    Renderer& renderer = Renderer::Get();
    Node& node = Show(View().Size(100).With<CountedDraws>());
    CountedDraws& counted = *node.Get<CountedDraws>();
    const auto recorded = [&](int frames) {
        const int before = counted.draws;
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            renderer.DrawChanges();
        }
        return counted.draws - before;
    };
    recorded(2);
    EXPECT_EQ(recorded(10), 0);
    node.SetLocalPosition({10, 0});
    EXPECT_EQ(recorded(10), 1);

    Node& quiet = Show(View().With<QuietIdle>());
    recorded(2);
    EXPECT_EQ(recorded(10), 0);
    quiet.Add<Idle>();
    EXPECT_EQ(recorded(10), 10);
    quiet.Destroy();
    recorded(2);

    // A scroll view at rest notes nothing; one that glides notes each step of the way.
    ScrollView& scroll = *Show(Scrolling(View().Size(600, 3000))).Get<ScrollView>();
    recorded(2);
    EXPECT_EQ(recorded(10), 0);
    scroll.GlideTo(100);
    EXPECT_GE(recorded(10), 5);
    scroll.GetNode().Destroy();
    recorded(30);
    EXPECT_EQ(recorded(10), 0);

    // A warp may move the letters as time goes by, with nothing else running.
    Text& label = Label("Soup");
    label.warp = [](std::array<Vec2, 4>&) {};
    EXPECT_EQ(recorded(10), 10);
    label.warp = {};
    recorded(2);

    // A change made where nothing notes it is not drawn; checking every frame finds it.
    Image& image = node.Add<Image>(Sprite(), Image::Fit::Stretch, Red);
    recorded(2);
    image.color = Green;
    EXPECT_FALSE(renderer.DrawChanges());
    renderer.checksStillFrames = true;
    EXPECT_TRUE(renderer.DrawChanges());
    ExpectError("no change was noted");
    renderer.checksStillFrames = false;
    Changes::Note();
    EXPECT_EQ(recorded(1), 1);
}

TEST_F(Drawing, AChangeIsDrawnWhereItWasAndWhereItIs) {
    Textures textures(nullptr);
    DrawList list(textures);
    Damage damage;
    const auto measure = [&] {
        RunFrames();
        list.Record();
        const std::span<const Rect> regions = damage.Measure(list, Screen::Viewport(), Screen::WindowSize(), 0);
        return std::vector<Rect>(regions.begin(), regions.end());
    };
    const auto area = [](const std::vector<Rect>& regions) {
        float sum = 0;
        for (const Rect& region : regions) sum += region.Width() * region.Height();
        return sum;
    };
    const std::vector<Rect> whole{{{}, Screen::WindowSize()}};
    for (const auto& [change, make] : SmallChanges()) {
        if (change == std::string("none")) {
            EXPECT_EQ(measure(), whole);
            measure();
            EXPECT_EQ(measure(), std::vector<Rect>());
            continue;
        }
        make();
        const std::vector<Rect> changed = measure();
        EXPECT_FALSE(changed.empty()) << change;
        EXPECT_LT(area(changed), area(whole) / 8) << change;
        for (size_t a = 0; a < changed.size(); ++a) {
            for (size_t b = a + 1; b < changed.size(); ++b) EXPECT_FALSE(changed[a].Overlaps(changed[b])) << change;
        }
    }
    Screen::SetWindowSize(Screen::WindowSize() + Vec2(100, 0));
    const std::vector<Rect> resized{{{}, Screen::WindowSize()}};
    EXPECT_EQ(measure(), resized);
    // Most of the window is as much as all of it.
    Show(View().Size({1080, 1200}).With<Image>(Sprite(), Image::Fit::Stretch, Blue));
    EXPECT_EQ(measure(), resized);
}

// What changes of a turned picture that a clip cuts is the part inside the clip, not its upright box.
TEST_F(Drawing, AStreakAcrossAClipChangesOnlyWhatItCrosses) {
    Textures textures(nullptr);
    DrawList list(textures);
    Damage damage;
    Node& streak = Show(View().Size(400, 100).With<ClipMask>().Children(Streak())).Child(0);
    const auto measure = [&] {
        RunFrames();
        list.Record();
        const std::span<const Rect> regions = damage.Measure(list, Screen::Viewport(), Screen::WindowSize(), 0);
        return std::vector<Rect>(regions.begin(), regions.end());
    };
    measure();
    streak.SetLocalPosition({10, 0});
    const std::vector<Rect> changed = measure();
    ASSERT_EQ(changed.size(), 1u);
    // Its part inside is 30 / cos 20 + 100 tan 20 wide, and it moved 10, with a pixel either side.
    const float pixels = (OnScreen({1, 0}) - OnScreen({0, 0})).x, inside = 30 / 0.94f + 100 * 0.364f + 10;
    EXPECT_LE(changed[0].Width(), inside * pixels + 4);
    EXPECT_LE(changed[0].Height(), 100 * pixels + 4);
}

TEST_F(Drawing, WhereOnlyChangesAreDrawnTheWindowShowsTheWholeFrame) {
    Renderer& renderer = Renderer::Get();
    for (const auto& [change, make] : SmallChanges()) {
        make();
        RunFrames();
        renderer.DrawChanges();
        EXPECT_EQ(PixelsNotShown(), 0) << change;
    }
}

// A change of idle motion alone waits a frame where the frame before it was drawn, and comes with the next; any other
// change is drawn at once, with whatever idle motion waited.
TEST_F(Drawing, IdleMotionAloneIsShownAtHalfTheFrameRate) {
    Renderer& renderer = Renderer::Get();
    Node& glint = Show(Square(Green, 100).At(150, 0));
    Node& plain = Show(Square(Blue, 100).At(-150, 0));
    glint.MarkIdleMotion();
    const auto frame = [&](const Action& change) {
        CallIfSet(change);
        Changes::Note();
        RunFrames();
        return renderer.DrawChanges();
    };
    const Action glints = [&] { glint.SetLocalPosition(glint.LocalPosition() + Vec2(4, 0)); };
    frame({});
    frame({});
    EXPECT_FALSE(frame({}));
    EXPECT_TRUE(frame(glints));
    EXPECT_FALSE(frame(glints));
    EXPECT_GT(PixelsNotShown(), 0);
    EXPECT_TRUE(frame({}));
    EXPECT_EQ(PixelsNotShown(), 0);
    EXPECT_FALSE(frame(glints));
    EXPECT_TRUE(frame([&] { plain.Get<Image>()->color = Red; }));
    EXPECT_EQ(PixelsNotShown(), 0);
    // An idle picture that comes, goes or changes in the order is drawn at once.
    const std::pair<const char*, Action> changes[] = {{"hidden", [&] { glint.SetActive(false); }},
        {"shown", [&] { glint.SetActive(true); }},
        {"moved in the order", [&] { glint.SetSiblingIndex(plain.SiblingIndex()); }}};
    for (const auto& [name, change] : changes) {
        EXPECT_TRUE(frame(change)) << name;
        EXPECT_EQ(PixelsNotShown(), 0) << name;
    }
}

// The steps and tweens of idle motion note their changes apart: where the frame before was drawn, a frame in which
// nothing else changed is not even recorded, and any other change is recorded and drawn at once.
TEST_F(Drawing, IdleMotionAloneIsRecordedEveryOtherFrame) {
    Renderer& renderer = Renderer::Get();
    CountedDraws& counted = *Show(View().Size(100).At(0, -300).With<CountedDraws>()).Get<CountedDraws>();
    Node& plain = Show(Square(Blue, 100).At(-150, 0));
    const auto recorded = [&](int frames, const Action& change = {}) {
        const int before = counted.draws;
        for (int frame = 0; frame < frames; ++frame) {
            CallIfSet(change);
            RunFrames();
            renderer.DrawChanges();
        }
        return counted.draws - before;
    };
    Node& rays = Show(Square(Green, 100).At(150, 0));
    rays.MarkIdleMotion();
    rays.Add<Spin>();
    recorded(2);
    EXPECT_EQ(recorded(10), 5);
    EXPECT_EQ(recorded(10, [&] { plain.SetLocalPosition(plain.LocalPosition() + Vec2(20, 0)); }), 10);
    EXPECT_EQ(PixelsNotShown(), 0);
    rays.Destroy();
    recorded(2);
    EXPECT_EQ(recorded(10), 0);

    Node& streak = Show(Square(Green, 100).At(150, 0));
    streak.MarkIdleMotion();
    tween::MoveLocalX(streak, 400, 20 * FrameTime);
    recorded(2);
    EXPECT_EQ(recorded(10), 5);
    recorded(20);
    EXPECT_EQ(PixelsNotShown(), 0);
    EXPECT_EQ(recorded(10), 0);
    // Unmarked, the same motion is recorded every frame.
    tween::MoveLocalX(plain, 400, 20 * FrameTime);
    recorded(2);
    EXPECT_EQ(recorded(10), 10);
}

/// Framebuffers that stand for a window's drawing buffers, which showing takes in turn, as a driver that swaps them
/// does; each holds junk until it is first drawn, and again once lost. With none, the hidden window itself.
class WindowBuffers {
public:
    explicit WindowBuffers(int count) : framebuffers_(count), textures_(count), drawnAt_(count) { Make(); }
    ~WindowBuffers() { Delete(); }

    /// The buffer that the next frame draws into.
    WindowBuffer Next() const {
        if (framebuffers_.empty()) return {Window::Get().PictureAge()};
        const size_t next = shown_ % framebuffers_.size();
        return {drawnAt_[next] ? shown_ - drawnAt_[next] + 1 : 0, framebuffers_[next]};
    }
    /// Shows that buffer, and returns what it holds, as `Capture` does.
    Bitmap Show(const WindowBuffer& buffer) {
        if (framebuffers_.empty())
            Window::Get().Present();
        else
            drawnAt_[shown_ % framebuffers_.size()] = shown_ + 1;
        ++shown_;
        const glm::ivec2 size(Screen::WindowSize());
        Bitmap shown(size.x, size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, buffer.framebuffer);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, shown.pixels.data());
        Bitmap upright(size.x, size.y);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                upright.At(x, y) = shown.At(x, size.y - 1 - y);
                upright.At(x, y)[3] = 255;
            }
        }
        return upright;
    }
    /// As when the window is resized: the buffers are made anew, of its size, and hold junk.
    void Remake() {
        Delete();
        Make();
    }

private:
    void Make() {
        const glm::ivec2 size(Screen::WindowSize());
        glGenFramebuffers(static_cast<int>(framebuffers_.size()), framebuffers_.data());
        glGenTextures(static_cast<int>(textures_.size()), textures_.data());
        for (size_t buffer = 0; buffer < framebuffers_.size(); ++buffer) {
            glBindTexture(GL_TEXTURE_2D, textures_[buffer]);
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffers_[buffer]);
            glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures_[buffer], 0);
            glClearColor(1, 0, 1, 1);
            glClear(GL_COLOR_BUFFER_BIT);
            drawnAt_[buffer] = 0;
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    void Delete() {
        glDeleteFramebuffers(static_cast<int>(framebuffers_.size()), framebuffers_.data());
        glDeleteTextures(static_cast<int>(textures_.size()), textures_.data());
    }

    std::vector<unsigned> framebuffers_, textures_;
    /// By the count of frames shown.
    std::vector<int> drawnAt_;
    int shown_ = 0;
};

int Differing(const Bitmap& a, const Bitmap& b) {
    int differing = 0;
    for (size_t pixel = 0; pixel < a.pixels.size(); ++pixel) differing += a.pixels[pixel] != b.pixels[pixel];
    return differing;
}

/// Of the pixels that differ from one frame to the next, those that lie outside every part said to have changed, which
/// a window that shows only those parts would leave stale.
int Unshown(const Bitmap& before, const Bitmap& after, std::span<const Rect> changed) {
    int unshown = 0;
    for (int y = 0; y < after.height; ++y) {
        for (int x = 0; x < after.width; ++x) {
            const Vec2 pixel(static_cast<float>(x) + 0.5f, static_cast<float>(after.height - y) - 0.5f);
            unshown += after.At(x, y) != before.At(x, y) &&
                       std::ranges::none_of(changed, [&](const Rect& part) { return part.Contains(pixel); });
        }
    }
    return unshown;
}

bool Drawing::DrawShown(WindowBuffers& buffers, const std::string& after) {
    RunFrames();
    const WindowBuffer buffer = buffers.Next();
    const bool drew = Renderer::Get().DrawChanges(buffer);
    indicesDrawn = Renderer::Get().IndicesDrawn();
    if (!drew) return false;
    EXPECT_EQ(Differing(buffers.Show(buffer), Renderer::Get().Capture()), 0) << after;
    return true;
}

// Drawn only where it changed since the picture that the buffer holds: the last frame's, or an older one's where the
// window swaps buffers; all of it where the buffer was lost, resized, or of unknown age.
TEST_F(Drawing, WhereOnlyChangesAreDrawnIntoTheWindowsOwnBufferItShowsTheWholeFrame) {
    enum Midway { Nothing, Lost, Resized, AgeUnknownNowAndThen };
    const struct {
        const char* name;
        int buffers;
        Midway midway;
    } cases[] = {
        {"the hidden window", 0, Nothing},
        {"one kept buffer", 1, Nothing},
        {"two swapped", 2, Nothing},
        {"three in turn", 3, Nothing},
        {"two, lost", 2, Lost},
        {"one, resized", 1, Resized},
        {"two, resized", 2, Resized},
        {"one, of unknown age now and then", 1, AgeUnknownNowAndThen},
    };
    Renderer& renderer = Renderer::Get();
    for (const auto& [name, count, midway] : cases) {
        canvas.DestroyChildren();
        Screen::SetWindowSize({540, 960});
        renderer.ForgetShown();
        WindowBuffers buffers(count);
        const auto changes = SmallChanges();
        std::optional<Bitmap> before;
        for (size_t change = 0; change < changes.size(); ++change) {
            changes[change].second();
            if (change == changes.size() / 2 && midway == Lost) {
                buffers.Remake();
                renderer.ForgetShown();
            }
            if (change == changes.size() / 2 && midway == Resized) {
                Screen::SetWindowSize({600, 900});
                buffers.Remake();
            }
            RunFrames();
            WindowBuffer buffer = buffers.Next();
            if (midway == AgeUnknownNowAndThen && change % 3 == 1) buffer.pictureAge = 0;
            if (!renderer.DrawChanges(buffer)) continue;
            const Bitmap shown = buffers.Show(buffer);
            EXPECT_EQ(Differing(shown, renderer.Capture()), 0) << name << ", after " << changes[change].first;
            if (before && before->width == shown.width && before->height == shown.height)
                EXPECT_EQ(Unshown(*before, shown, renderer.Drawn()), 0) << name << ", after " << changes[change].first;
            before = shown;
        }
    }
}

// Opaque colour over the whole window, as behind a popup, hides what lies under it: a change there draws nothing, and a
// frame that changes all over leaves it out. Once the colour thins or moves, what lay under it shows again.
TEST_F(Drawing, WhatOpaqueColourHidesIsNeitherMeasuredNorDrawn) {
    WindowBuffers buffers(1);
    Node& under = Show(Square(Green, 200).At(-100, 0));
    Node& shade = Show(Square(Red, 4000));
    Node& over = Show(Square(Blue, 100).At(100, 300));
    const auto drawn = [&](const char* after) { return DrawShown(buffers, after); };
    const auto recolour = [&](Color color) {
        shade.Get<Image>()->color = color;
        Changes::Note();
    };
    drawn("the first frame");
    over.SetLocalPosition({110, 300});
    drawn("a first change");
    under.SetLocalPosition({-50, 0});
    EXPECT_FALSE(drawn("a move under the shade"));
    over.SetLocalPosition({120, 300});
    EXPECT_TRUE(drawn("a move over it"));
    over.SetSizeDelta({1000, 1500});
    EXPECT_TRUE(drawn("a change all over"));
    // The square over the shade, on the shade's colour.
    EXPECT_EQ(indicesDrawn, 6u);
    recolour(Red.WithAlpha(0.5f));
    over.SetSizeDelta({100, 100});
    EXPECT_TRUE(drawn("a thinned shade"));
    under.SetLocalPosition({-100, 0});
    EXPECT_TRUE(drawn("a move under the thinned shade"));
    recolour(Red);
    EXPECT_TRUE(drawn("the shade made whole"));
    shade.SetLocalPosition({0, 2500});
    EXPECT_TRUE(drawn("the shade moved off what it hid"));
    EXPECT_EQ(ColorsAt({{-100, 0}}), "G");
}

// What lies under opaque colour shows nowhere, and its changes are not the frame's: idle motion over the colour, as a
// popup's turning rays over its shade, waits a frame while the page under the shade changes in every one, and what
// changed under the colour shows as it is once the colour has gone.
TEST_F(Drawing, IdleMotionOverOpaqueColourWaitsWhileWhatItHidesChanges) {
    WindowBuffers buffers(1);
    Node& under = Show(Square(Green, 200).At(-100, 0));
    Node& shade = Show(Square(Red, 4000));
    Node& glint = Show(Square(Blue, 100).At(100, 300));
    glint.MarkIdleMotion();
    DrawShown(buffers, "the first frame");
    int drawn = 0;
    for (int frame = 0; frame < 10; ++frame) {
        under.SetLocalPosition(under.LocalPosition() + Vec2(2, 0));
        glint.SetLocalPosition(glint.LocalPosition() + Vec2(4, 0));
        Changes::Note();
        drawn += DrawShown(buffers, "a glint over the shade");
    }
    EXPECT_EQ(drawn, 5);
    shade.SetActive(false);
    EXPECT_TRUE(DrawShown(buffers, "the shade gone"));
    EXPECT_EQ(ColorsAt({{-100 + 20, 0}, {100 + 40, 300}}), "GB");
}

// A shade that fills the window to its very edges, as a popup's does, hides a picture that runs past them, as the home
// page's street does.
TEST_F(Drawing, AShadeThatFillsTheWindowHidesWhatRunsPastItsEdges) {
    WindowBuffers buffers(1);
    Node& under = Show(Square(Green, 4000));
    Show(Square(Red).Stretch());
    Node& over = Show(Square(Blue, 100));
    const auto drawn = [&] { return DrawShown(buffers); };
    drawn();
    over.SetLocalPosition({5, 0});
    drawn();
    under.SetLocalPosition({10, 0});
    EXPECT_FALSE(drawn());
    over.SetSizeDelta({1000, 1500});
    EXPECT_TRUE(drawn());
    // The square over the shade, on the shade's colour.
    EXPECT_EQ(indicesDrawn, 6u);
    EXPECT_EQ(ColorsAt({{0, 900}, {10, 0}}), "RB");
}

// Where a change lies within opaque colour, the part drawn again is cleared to that colour, and only what lies over it
// is drawn: not the colour itself, nor a picture under it that runs out past it.
TEST_F(Drawing, AChangeWithinOpaqueColourDrawsOnlyWhatLiesOverIt) {
    WindowBuffers buffers(1);
    Show(Square(Green, 4000));
    Show(Square(Red, 600));
    Node& over = Show(Square(Blue, 100));
    const auto drawn = [&] { return DrawShown(buffers); };
    drawn();
    for (const float x : {10.f, 20.f, 200.f}) {
        over.SetLocalPosition({x, 0});
        EXPECT_TRUE(drawn());
    }
    EXPECT_EQ(indicesDrawn, 6u);
    EXPECT_EQ(ColorsAt({{0, 0}, {200, 0}, {0, 400}}), "RBG");
}

// A round picture, as a glow is, is drawn as a polygon about its circle: turned, it looks as the whole square did, and
// a turn draws again no more than the circle's square.
TEST_F(Drawing, ARoundPictureLooksAsTheSquareDidAndATurnDrawsOnlyItsCircle) {
    Renderer& renderer = Renderer::Get();
    Node& glow = Show(View().Size(400).Rotated(30).With<Image>("kit/rays", Image::Fit::Stretch, Red));
    const Bitmap square = renderer.Capture();
    glow.Get<Image>()->round = true;
    Changes::Note();
    RunFrames();
    const Bitmap round = renderer.Capture();
    int unlike = 0;
    for (size_t pixel = 0; pixel < square.pixels.size(); ++pixel) {
        for (int channel = 0; channel < 3; ++channel)
            unlike += std::abs(square.pixels[pixel][channel] - round.pixels[pixel][channel]) > 1;
    }
    EXPECT_EQ(unlike, 0);

    WindowBuffers buffers(1);
    const auto drawn = [&] {
        RunFrames();
        const WindowBuffer buffer = buffers.Next();
        const bool drew = renderer.DrawChanges(buffer);
        buffers.Show(buffer);
        return drew;
    };
    drawn();
    glow.SetRotation(45);
    ASSERT_TRUE(drawn());
    const Vec2 low = Screen::ToWindow(OnScreen({-200, -200})), high = Screen::ToWindow(OnScreen({200, 200}));
    // The polygon's corners reach a little past the circle, and a pixel is added on each side.
    const float side = std::abs(high.x - low.x) * 1.03f + 2 * 2;
    for (const Rect& drawn : renderer.Drawn()) EXPECT_LE(std::max(drawn.Width(), drawn.Height()), side);
}

// The hidden window draws each frame as it is shown: a software driver would otherwise gather frame after frame, and
// the memory that their drawing takes, until something reads the picture: some 120 KiB a frame, 34 MiB or more over
// the 1,200 frames counted. What the driver and the process take for themselves in the first frames, more of it on a
// loaded machine, comes before the count starts.
TEST_F(Drawing, TheHiddenWindowDrawsEachFrameAsItIsShown) {
    Renderer& renderer = Renderer::Get();
    Node& square = Show(Square(Red, 100));
    renderer.Record();
    Window& window = Window::Get();
    double most = 0;
    const auto showFrames = [&](int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            square.SetLocalPosition({static_cast<float>(frame % 100), 0});
            RunFrames();
            if (renderer.DrawChanges({window.PictureAge()})) window.Present(renderer.Drawn());
            most = std::max(most, HeldMegabytes());
        }
    };
    showFrames(300);
    const double before = HeldMegabytes();
    most = before;
    showFrames(1200);
    // The most held rather than what is held at the end, since the driver draws what it gathered once it holds
    // enough of it, and lets the memory go.
    EXPECT_LT(most - before, 16) << "MiB";
}

// Nor does it queue the frames that it shows: each holds the driver's record of all that it draws until it is drawn,
// and where drawing is slower than recording, the queued frames held hundreds of mebibytes.
TEST_F(Drawing, TheHiddenWindowHoldsNoFrameOnceItIsShown) {
    Renderer& renderer = Renderer::Get();
    // Faint squares over the whole screen, slow to draw; every other one is a picture too large for the atlas, which
    // has a texture of its own.
    const Sprite own(Bitmap(500, 500));
    std::vector<Node*> squares;
    for (int each = 0; each < 60; ++each) {
        const Color faint = Blue.WithAlpha(0.1f);
        View square = each % 2 ? View().Size(1000).With<Image>(own, Image::Fit::Stretch, faint) : Square(faint, 1000);
        squares.push_back(&Show(std::move(square).At(0, 0)));
    }
    renderer.Record();
    Window& window = Window::Get();
    const auto showFrames = [&](int frames, double before) {
        double most = 0;
        for (int frame = 0; frame < frames; ++frame) {
            for (Node* square : squares)
                square->SetLocalPosition(square->LocalPosition() + Vec2(0, frame % 2 ? 5 : -5));
            RunFrames();
            if (renderer.DrawChanges({window.PictureAge()})) window.Present(renderer.Drawn());
            most = std::max(most, HeldMegabytes() - before);
        }
        return most;
    };
    showFrames(2, 0);
    EXPECT_LT(showFrames(10, HeldMegabytes()), 2) << "MiB";
}

// The hidden window's buffer keeps its picture, so a frame shown as the program shows it draws its changes straight
// into it: no second picture of the window is kept to be brought up to date and copied in.
TEST_F(Drawing, AFrameShownDrawsIntoTheHiddenWindowWithNoCopyOfItsPicture) {
    Renderer& renderer = Renderer::Get();
    Node& square = Show(Square(Red, 100));
    const auto showFrames = [&](int frames, bool whole) {
        for (int frame = 0; frame < frames; ++frame) {
            square.SetLocalPosition(square.LocalPosition() + Vec2(5, 0));
            RunFrames();
            if (whole) renderer.ForgetShown();
            renderer.ShowChanges();
        }
    };
    // Each of these draws all of the window, as after it was uncovered; the next, only where the square was and is.
    showFrames(10, true);
    const double before = HeldMegabytes();
    showFrames(10, false);
    EXPECT_LT(HeldMegabytes() - before, 1) << "MiB";
}

TEST_F(Drawing, AChangeDrawsAgainOnlyWhatLiesOverIt) {
    Renderer& renderer = Renderer::Get();
    for (int row = 0; row < 8; ++row) {
        for (int column = 0; column < 5; ++column) Show(Square(Green, 60).At(-400 + 200 * column, -700 + 200 * row));
    }
    Node& corner = Show(Square(Blue, 60).At(450, 800));
    RunFrames();
    renderer.ForgetShown();
    renderer.DrawChanges();
    const size_t all = renderer.IndicesDrawn();
    // A change after a whole frame draws all of the kept picture; the next, only what lies over it.
    for (const float x : {440.f, 430.f, 420.f}) {
        corner.SetLocalPosition({x, 800});
        RunFrames();
        ASSERT_TRUE(renderer.DrawChanges());
    }
    EXPECT_GT(all, 0);
    EXPECT_LT(renderer.IndicesDrawn(), all / 10);
}

// Pictures drawn again over a text that shares their texture, as a popup's turning rays are beside its title, are
// shaded by the plain shader: only the text takes the full one.
TEST_F(Drawing, PicturesDrawnAgainBesideATextTakeThePlainShader) {
    Renderer& renderer = Renderer::Get();
    Label("Soup", {300, 100});
    Node& square = Show(Square(Red, 100).At(100, 0));
    RunFrames();
    renderer.ForgetShown();
    renderer.DrawChanges();
    ASSERT_EQ(renderer.DrawCalls(), 1);
    for (const float x : {90.f, 80.f}) {
        square.SetLocalPosition({x, 0});
        RunFrames();
        ASSERT_TRUE(renderer.DrawChanges());
    }
    // The square's two triangles, and the text's four letters.
    EXPECT_EQ(renderer.IndicesDrawn(), 6u + 4 * 6);
    EXPECT_EQ(renderer.IndicesDrawnInFull(), 4u * 6);
}

// A picture that comes onto the graphics card is drawn where it is shown, as any change is: the pixels of the pictures
// shown before it stay as they were.
TEST_F(Drawing, APictureThatArrivesIsDrawnOnlyWhereItIsShown) {
    Renderer& renderer = Renderer::Get();
    Show(Square(Green, 1000));
    // The second frame moves the first frame's pictures to a larger atlas. The window's buffer keeps its picture.
    const WindowBuffer kept{.pictureAge = 1};
    for (int frame = 0; frame < 2; ++frame) {
        RunFrames();
        renderer.ForgetShown();
        renderer.DrawChanges(kept);
    }
    Show(View().Size(100).At(300, 600).With<Image>(Sprite(Bitmap(40, 40)), Image::Fit::Stretch, Red));
    RunFrames();
    ASSERT_TRUE(renderer.DrawChanges(kept));
    ASSERT_EQ(renderer.Drawn().size(), 1u);
    const Vec2 side = Screen::ToWindow(OnScreen({100, 100})) - Screen::ToWindow(OnScreen({0, 0}));
    // A pixel is added on each side.
    EXPECT_LE(renderer.Drawn()[0].Width(), std::abs(side.x) + 2 * 2);
    EXPECT_LE(renderer.Drawn()[0].Height(), std::abs(side.y) + 2 * 2);
    EXPECT_EQ(PixelsNotShown(), 0);
}

TEST_F(Drawing, APlayersNameShrinksNoSmallerThanItsLeastSizeAndIsThenCutShort) {
    const std::string words = "Midnight Bakers of Marrow Lane";
    const Vec2 natural = Label(words).InkBounds().Size();
    const auto name = [&](float room) -> Text& {
        Text& text = Label("", {natural.x * room, natural.y});
        text.SetPlain(words);
        text.SetWrapping(false);
        text.SetLeastSize(40);
        return text;
    };
    // Shrunk whole, by steps of 5%.
    Text& shrunk = name(0.9f);
    EXPECT_NEAR(shrunk.SmallestDrawnSize(), 50 * 0.95f * 0.95f * 0.95f, 0.1f);
    EXPECT_NEAR(shrunk.InkBounds().Width(), natural.x * 0.95f * 0.95f * 0.95f, 1);

    Text& cut = name(0.5f);
    EXPECT_FALSE(cut.Overflows());
    EXPECT_GE(cut.SmallestDrawnSize(), 40);
    EXPECT_LE(cut.InkBounds().Width(), natural.x * 0.5f + 1);
    EXPECT_GT(cut.InkBounds().Width(), natural.x * 0.3f);
    EXPECT_EQ(cut.VisibleText(), words);
}

TEST_F(Drawing, BrokenTagsAndPlayersTagsShowAsText) {
    EXPECT_EQ(Label("<color=#ff0000>a</color><size=80%>b</size><sprite=noto/pizza>").VisibleText(), "ab");
    for (const char* broken : {"<color=#zz>a", "a</size>", "<size=1e9>a", "1 < 2 > 0", "<sprite=nothing>", "<"})
        EXPECT_EQ(Label(broken).VisibleText(), broken);

    Text& chat = Label("");
    chat.SetPlain("<size=500>hi");
    EXPECT_EQ(chat.VisibleText(), "<size=500>hi");
}

TEST_F(Drawing, ArabicComesFromAFallbackAndRunsRightToLeft) {
    Text& label = Label("مرحبا");
    EXPECT_FALSE(label.HasMissingGlyphs());
    EXPECT_GT(label.CaretX(0), label.CaretX(4));
    EXPECT_TRUE(Label("\U0010fffd").HasMissingGlyphs());
}

TEST_F(Drawing, InARightToLeftLanguageTheLinesOfATextOfItsLettersBeginAtItsRightHoweverItWasMade) {
    Language::Set("ar");
    // A translation that holds a player's words is set as plain text, at the left of its box. Both lines begin
    // with the same letter.
    const std::string first = "\u0627\u0644\u0641\u0631\u064a\u0642 \u064a\u0628\u062d\u062b",
                      second = "\u0627\u0644\u0641";
    Text& made = Label("", {600, 300});
    made.SetAlignment(Place::Left);
    made.SetPlain(first + "\n" + second);
    RunFrames();
    EXPECT_NEAR(made.InkBounds().min.x, -300, 1) << "the block keeps its place";
    const size_t secondLine = DecodeUtf8(first).size() + 1;
    EXPECT_NEAR(made.Caret(secondLine).x, made.Caret(0).x, 1);
    Language::Set("en");
}

TEST_F(Drawing, AChangeOfLanguageTurnsEveryTextToItsDirectionThoseWhoseWordsItKeepsToo) {
    // A term that both languages write alike, and a player's words of two lines that begin with the same letter.
    Text& term = Label("", {600, 100});
    term.SetAlignment(Place::Left);
    term.SetTerm("12 / 40");
    const std::string first = "\u0627\u0644\u0641\u0631\u064a\u0642 \u064a\u0628\u062d\u062b",
                      second = "\u0627\u0644\u0641";
    Text& words = Label("", {600, 300});
    words.SetAlignment(Place::Left);
    words.SetPlain(first + "\n" + second);
    const size_t secondLine = DecodeUtf8(first).size() + 1;
    const auto linesBeginAtTheRight = [&] { return std::abs(words.Caret(secondLine).x - words.Caret(0).x) < 1; };
    for (const char* language : {"en", "ar", "en", "ar", "en"}) {
        Language::Set(language);
        RunFrames();
        const bool fromRight = language == std::string("ar");
        EXPECT_NEAR(fromRight ? term.InkBounds().max.x : term.InkBounds().min.x, fromRight ? 300 : -300, 1)
            << "the term reads from the " << (fromRight ? "right" : "left") << " in " << language;
        EXPECT_EQ(linesBeginAtTheRight(), fromRight) << "the player's words in " << language;
    }
}

}  // namespace
}  // namespace dm
