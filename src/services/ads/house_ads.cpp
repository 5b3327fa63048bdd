#include "services/ads/house_ads.hpp"

#include "base/main_thread.hpp"
#include "base/parse.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/render/screen.hpp"
#include "engine/scene/time.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "services/faults.hpp"
#include "services/sheets/sheet_parts.hpp"

namespace dm {
namespace {

using namespace sheets;

constexpr float SecondsToEarn = 5;
constexpr float BannerShareOfHeight = 0.07f;

struct Pitch {
    const char *picture, *name, *slogan;
    Color top, bottom;
};

constexpr Pitch Pitches[] = {
    {"noto/croissant", "Marrow Lane Bakery", "Warm from the oven since sunrise", Color::Hex(0xa8480f),
        Color::Hex(0x5c2307)},
    {"noto/teapot", "The Copper Kettle", "Forty teas and one very old cat", Color::Hex(0x14756b), Color::Hex(0x083b3a)},
    {"noto/pizza", "Nonna's Oven", "No two slices are quite the same", Color::Hex(0xb32d2d), Color::Hex(0x591320)},
    {"noto/soft-ice-cream", "Polar Parlour", "The coolest corner in town", Color::Hex(0x5145b8), Color::Hex(0x241d63)},
};

const Pitch& PitchOf(int number) {
    return Pitches[number % std::size(Pitches)];
}

View Poster(std::string name, const Pitch& pitch) {
    return Cover(std::move(name), {.fill = pitch.top, .fillBottom = pitch.bottom});
}

/// The ad while it is on screen.
class AdPlayer : public Component {
public:
    AdPlayer(std::shared_ptr<FullScreenAd> ad, bool rewarded) : ad_(std::move(ad)), rewardOwed_(rewarded) {}

    Ref<Text> countdown;

    void Update() override {
        if (rewardOwed_) CountDown();
        if (Input::Get().WasPressed(Key::Back)) Close();
    }

    void Click() { ad_->clicked(); }

    void Close() {
        SetActive(false);
        GetNode().Destroy();
        Engine::Get().Resume();
        ad_->closed();
    }

private:
    void CountDown() {
        watched_ += Time::RealDelta();
        rewardOwed_ = watched_ < SecondsToEarn;
        countdown->SetPlain(
            rewardOwed_ ? fmt::format("Reward in {} s", CeilToInt(SecondsToEarn - watched_)) : "Reward earned");
        if (!rewardOwed_) ad_->earned();
    }

    std::shared_ptr<FullScreenAd> ad_;
    bool rewardOwed_;
    float watched_ = 0;
};

class HouseAd final : public FullScreenAd, public std::enable_shared_from_this<HouseAd> {
public:
    HouseAd(Format format, const Pitch& pitch) : format_(format), pitch_(pitch) {}

    bool CanShow() const override { return !used_; }

    void Show() override {
        const bool reused = std::exchange(used_, true);
        MainThread::Post([self = shared_from_this(), reused] {
            if (reused) return self->failedToShow("The ad has been shown already");
            if (Faults::Get().Take("ad.show")) return self->failedToShow("The ad could not be shown");
            self->Open();
        });
    }

private:
    void Open() {
        View view = Poster("Ad", pitch_);
        AdPlayer& player = view.Add<AdPlayer>(shared_from_this(), format_ == Format::Rewarded);
        Layer().Add(
            view.Children(Heading("", 48, Paper).Size(460, 124).Pin(Place::TopLeft, {48, -64}).Into(player.countdown),
                Choice("Close", false, Call(player, &AdPlayer::Close)).Width(260).Pin(Place::TopRight, {-48, -64}),
                Plate("Halo", {.radius = Shape::Round, .fill = Paper.WithAlpha(0.16f)})
                    .Size(640)
                    .At(0, 260)
                    .Children(Icon(pitch_.picture, 420)),
                Heading(pitch_.name, 96, Paper).Size(960, 130).At(0, -180),
                Label(pitch_.slogan, 50, Paper).Size(960, 80).At(0, -290),
                Choice("Learn more", false, Call(player, &AdPlayer::Click)).Width(460).At(0, -470),
                TestServiceMark(Paper).Size(600, 60).Pin(Place::Bottom, {0, 60})));
        Attempt("", [&] {
            opened();
            paid(AdValue{12'000, "USD"});
        });
        Engine::Get().Suspend(&Layer());
    }

    Format format_;
    const Pitch& pitch_;
    bool used_ = false;
};

class HouseBanner final : public BannerAd, public Object, public std::enable_shared_from_this<HouseBanner> {
public:
    HouseBanner(Vec2 place, std::function<Task<int>()> request) : place_(place), request_(std::move(request)) {}
    ~HouseBanner() override { Remove(); }

    void Load() override { request_().Then(*this, Call(*this, &HouseBanner::OnAnswer)); }
    void Show() override { SetShown(true); }
    void Hide() override { SetShown(false); }
    void SetPosition(Vec2 place) override {
        place_ = place;
        Refresh();
    }
    float HeightInPixels() const override { return Screen::Height() * BannerShareOfHeight; }

private:
    void OnAnswer(const Task<int>& answer) {
        const auto keepAlive = shared_from_this();
        if (answer.IsFaulted()) return failedToLoad(answer.ErrorText());
        Remove();
        Build(PitchOf(answer.Result()));
        loaded();
        Refresh();
    }

    void Build(const Pitch& pitch) {
        strip_ = Layer().Add(Poster("Banner", pitch)
                .Hidden()
                .Children(Icon(pitch.picture, 100).Pin(Place::Left, {36, 0}),
                    Heading(pitch.name, 48, Paper).Size(620, 60).At(-30, 24),
                    Label(pitch.slogan, 32, Paper).Size(620, 44).At(-30, -28),
                    TestServiceMark(Paper).Size(210, 44).Pin(Place::Right, {-24, 0})));
        strip_->SetAsFirstSibling();
        strip_->Add<Button>().onClick.Add(*this, [this] { shared_from_this()->clicked(); });
        unpaid_ = true;
    }

    void SetShown(bool shown) {
        shown_ = shown;
        Refresh();
    }

    void Refresh() {
        if (!strip_) return;
        const float bottom = place_.y * (1 - BannerShareOfHeight);
        strip_->SetAnchors({0, bottom}, {1, bottom + BannerShareOfHeight});
        strip_->SetOffsets({}, {});
        strip_->SetActive(shown_);
        if (shown_ && std::exchange(unpaid_, false))
            MainThread::Post(Guard(*this, [this] { shared_from_this()->paid(AdValue{400, "USD"}); }));
    }

    void Remove() {
        if (strip_) strip_->DestroyNow();
    }

    Vec2 place_;
    std::function<Task<int>()> request_;
    Ref<Node> strip_;
    bool shown_ = true, unpaid_ = false;
};

}  // namespace

std::shared_ptr<FullScreenAd> MakeHouseAd(FullScreenAd::Format format, int number) {
    return std::make_shared<HouseAd>(format, PitchOf(number));
}

std::shared_ptr<BannerAd> MakeHouseBanner(Vec2 place, std::function<Task<int>()> request) {
    return std::make_shared<HouseBanner>(place, std::move(request));
}

}  // namespace dm
