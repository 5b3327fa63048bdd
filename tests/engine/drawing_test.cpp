#include "engine/render/renderer.hpp"
#include "engine/render/screen.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "support/ui_test.hpp"

namespace dm {
namespace {

constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

struct Drawing : UiTest {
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

    Text& Label(const std::string& text, Vec2 size = {}) {
        Text& label = *Show(View().Size(size).With<Text>(TextStyle{.size = 50})).Get<Text>();
        label.SetText(text);
        return label;
    }
};

TEST_F(Drawing, SortingBeatsTreeOrderAndAGroupSortsAsOne) {
    Show(Square(Red).With<Canvas>(Sorting{SortingLayer::UI, 1}));
    Show(Square(Green, 800));
    Spawn(View().With<SortingGroup>().Children(
        View().Scaled(8).With<SpriteRenderer>(Shape{.fill = Blue}, Sorting{SortingLayer::System, 9})));
    EXPECT_EQ(ColorsAt({{0, 0}, {300, 0}, {480, 0}}), "RGB");
}

TEST_F(Drawing, ClipsFillsAndFades) {
    Show(View().Size(400).At(0, 600).With<ClipMask>(200).Children(Square(Red, 900)));
    Show(Square(Green).Set<Image>(
        [](Image& image) { std::tie(image.fill, image.fillAmount) = std::pair(Image::Fill::Radial, 0.25f); }));
    Show(Square(Blue).At(0, -600).With<CanvasGroup>(0.5f));
    EXPECT_EQ(ColorsAt({{0, 780}, {180, 780}, {100, 100}, {-100, 100}, {0, -600}}), "R.G..");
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

}  // namespace
}  // namespace dm
