/*
 * Bends, pops and copies texts. The two letter effects measure the middles of the letters once and
 * keep them in the text's warp function, which gets four corners at a time and moves them, so a
 * changed text needs the effect set again. The arch and the term are set again when the language
 * changes, while the follower polls its source on a timer.
 */
#include "game/ui/effects/text_effects.hpp"

#include "engine/scene/node.hpp"
#include "engine/scene/time.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/layout.hpp"
#include "game/core/game_delegates.hpp"

namespace dm {
namespace {

using Corners = std::array<Vec2, 4>;

Vec2 MiddleOf(const Corners& corners) {
    return (corners[0] + corners[2]) / 2.f;
}

}  // namespace

// The index passed to `CaretX` counts characters, not bytes: UTF-8 continuation bytes are skipped
// before it advances. A blank gives no middle but still advances it, so "é a" (four bytes) gives
// the middles of characters 0 and 2.
std::vector<float> LetterMiddles(Text& text) {
    std::vector<float> middles;
    size_t index = 0;
    for (const char byte : text.VisibleText()) {
        const bool continuesCharacter = (byte & 0xc0) == 0x80;
        if (continuesCharacter) continue;
        if (byte != ' ') middles.push_back((text.CaretX(index) + text.CaretX(index + 1)) / 2);
        ++index;
    }
    return middles;
}

void Qor_WarpTextEffect::TextSet() {
    LayoutGroup::Flush();
    Text& text = *GetNode().Get<Text>();
    text.warp = {};
    const std::vector<float> middles = LetterMiddles(text);
    // A single middle has no span to place letters along, so the text stays flat, its old warp
    // already cleared.
    if (middles.size() < 2) return;

    text.warp = [ends = std::ranges::minmax(middles), curve = curve, scale = curveScale](Corners& corners) {
        constexpr float Step = 0.001f;
        const auto height = [&](float t) { return curve.Evaluate(t) * scale; };
        const float x = MiddleOf(corners).x, t = InverseLerp(ends.min, ends.max, x);
        // The rise between two points 0.002 apart in `t`, over the same distance in x: letters
        // spanning 200 give a run of 0.4.
        const float slope = std::atan2(height(t + Step) - height(t - Step), (ends.max - ends.min) * 2 * Step);
        const Affine ride = Affine::From({x, height(t)}, Degrees(slope), Vec2(1));
        // Taking x off first makes the letter turn about its own point on the line y = 0, not
        // about the text's origin.
        for (Vec2& corner : corners) corner = ride.Point(corner - Vec2(x, 0));
    };
}

void Qor_WarpTextEffect::OnEnable() {
    Qor_GameDelegates::onMultiLanguageChange.Add(*this, &Qor_WarpTextEffect::TextSet);
}

void Qor_WarpTextEffect::OnDisable() {
    Qor_GameDelegates::onMultiLanguageChange.RemoveAll(*this);
}

void Qor_TestAnimate::OnEnable() {
    Text& text = *GetNode().Get<Text>();
    std::vector<float> middles = LetterMiddles(text);
    text.warp = {};
    if (middles.empty()) return;
    text.warp = Guard(*this, [this, middles = std::move(middles), start = Time::Now()](Corners& corners) {
        const Vec2 middle = MiddleOf(corners);
        // The warp is given no letter index, so the nearest measured middle tells which letter
        // this is.
        const auto letter = std::ranges::min_element(middles, {}, [&](float x) { return std::abs(x - middle.x); });
        // Letter n starts n gaps late, and a negative age is clamped to 0, which keeps it shrunk
        // to its middle. With the defaults the third letter starts after 1 s and reaches twice its
        // size at 1.5 s.
        const float age = static_cast<float>(Time::Now() - start) - gap * static_cast<float>(letter - middles.begin());
        const float scale = scaleValue * Evaluate(Ease::OutBack, Clamp01(age / duration), easeoverShoot);
        for (Vec2& corner : corners) corner = LerpUnclamped(middle, corner, scale);
    });
}

void Qor_TextFollower::RefreshText() {
    if (followText && txtComp) txtComp->SetText(followText->GetText());
}

void Qor_TextFollower::AssignReferences() {
    if (!txtComp) txtComp = GetNode().Get<Text>();
}

Routine Qor_TextFollower::Follow() {
    while (true) {
        RefreshText();
        co_await RealSeconds(updateTime);
    }
}

void Qor_TMPMultiMaterialFont::SetText() {
    stringTargetText->SetTerm(PassInfoText);
}

void Qor_TMPMultiMaterialFont::OnEnable() {
    Qor_GameDelegates::onMultiLanguageChange.Add(*this, &Qor_TMPMultiMaterialFont::SetText);
}

void Qor_TMPMultiMaterialFont::OnDisable() {
    Qor_GameDelegates::onMultiLanguageChange.RemoveAll(*this);
}

}  // namespace dm
