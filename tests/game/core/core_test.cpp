#include <gmock/gmock.h>

#include "base/clock.hpp"
#include "game/core/audio_controller.hpp"
#include "game/core/csv_parser.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/install.hpp"
#include "game/core/my_db.hpp"
#include "services/billing/billing.hpp"
#include "services/store/key_value_store.hpp"
#include "support/engine_test.hpp"

namespace dm {
namespace {

using testing::ElementsAre;

struct Core : EngineTest {
    Core() {
        InstallCore(Spawn(View()));
        RunFrames();
    }

    static int Playing() {
        return static_cast<int>(std::ranges::count_if(World::Get().Root().GetAllInChildren<AudioSource>(),
            [](const auto& source) { return source->IsPlaying(); }));
    }

    Clock clock{DateTime::From(2026, 3, 2)};
    KeyValueStore store;
};

TEST_F(Core, AThrowingSubscriberCostsWhatItsEventDecides) {
    using namespace Qor_GameDelegates;
    for (Event<>* event : {&onLevelWin, &onLevelStart, &onLevelModeChange})
        event->Add(Forever(), [] { throw std::runtime_error("burnt"); });
    EXPECT_THROW(RaiseOnLevelWin(), std::runtime_error);
    RaiseOnLevelStart();
    Raise_OnLevelModeChange();
    EXPECT_FALSE(onLevelStart.HasSubscribers());
    EXPECT_TRUE(onLevelModeChange.HasSubscribers());
}

TEST_F(Core, SpendingIsReportedBeforeTheWriteAndCounted) {
    std::vector<int> heard;
    Qor_GameDelegates::onCoinSpend.Add(
        Forever(), [&](int amount) { heard = {amount, Qor_MyDB::GetRewardData(RewardTypes::Coin)}; });
    Qor_MyDB::AddReward(RewardTypes::Coin, 50);
    Qor_MyDB::AddReward(RewardTypes::Coin, -30);
    Qor_MyDB::Initialize();
    EXPECT_THAT(heard, ElementsAre(30, 150));
    EXPECT_THAT((std::array{SPrefs::GetInt("Earn_Coin"), SPrefs::GetInt("Spend_Coin"), SPrefs::GetInt("Balance_Coin")}),
        ElementsAre(150, 30, 120));
}

TEST_F(Core, ATimerExtendsWhileItRunsAndAnUnreadableOneIsDropped) {
    Qor_MyDB::AddInTimer("T", 30, false);
    Qor_MyDB::AddInTimer("T", 30, false);
    EXPECT_EQ(SPrefs::GetString("T"), "03/02/2026 01:00:00");
    clock.Advance(TimeSpan::FromHours(1));
    EXPECT_TRUE(Qor_MyDB::IsTimerExpired("T"));

    SPrefs::SetString("T", "soon");
    EXPECT_TRUE(Qor_MyDB::IsTimerNull("T"));
    EXPECT_FALSE(SPrefs::HasKey("T"));
}

TEST_F(Core, AReceiptWithoutAQuantityMeansOne) {
    const std::pair<const char*, int> receipts[] = {
        {R"({"json":"{\\\"quantity\\\":12,}"})", 12}, {"123456789012345678901234567890", 1}, {"quantity", 1}, {"", 1}};
    for (const auto& [receipt, quantity] : receipts)
        EXPECT_EQ(Qor_GameUtilities::GetPurchaseQuantity({.receipt = receipt}), quantity) << receipt;
}

TEST_F(Core, EverySoundHasAClipAndRepeatsFoldOntoOneVoice) {
    for (int repeat = 0; repeat < 5; ++repeat) PlaySound(Qor_AudioName::CoinCollect, MyAudioPlayType::Frame);
    EXPECT_EQ(Playing(), 2);
    for (const auto name : AllValues<Qor_AudioName>()) PlaySound(name);
    for (const auto name : AllValues<Qor_PlayAreaAudioName>()) PlaySound(name);

    Qor_AudioController::instance->StopAllSound();
    Qor_AudioController::instance->SetSfxVolume(0);
    PlaySound(Qor_AudioName::ButtonTap);
    EXPECT_EQ(Playing(), 0);
}

TEST_F(Core, ASongThatStartsDuringAFadeOutGoesOn) {
    Qor_AudioController& audio = *Qor_AudioController::instance;
    audio.SetMusic(Qor_MusicName::MainTheme);
    audio.PlaySong();
    audio.StopSong();
    audio.SetMusic(Qor_MusicName::GameMusic);
    audio.PlaySong();
    RunSeconds(1);
    EXPECT_TRUE(audio.CurrentMusicSource->IsPlaying());
    EXPECT_EQ(audio.CurrentMusicSource->volume, 1);
}

struct SheetRow {
    std::string name;
    int price = -1;
    RewardTypes kind = RewardTypes::None;
    std::vector<int> days;
    DM_RECORD(name, price, kind, days);
};

TEST(Csv, ReadsRecordsByColumnOrById) {
    using namespace Qor_CSVParser;
    EXPECT_EQ(ToJson(Deserialize<SheetRow>("Name!,price,kind,days\r\n\n\"a,\"\"b\"\"\\n\",2.5,Hint,\"1,2\"\nc,,4,")),
        R"([{"name":"a,\"b\"\n","price":2,"kind":1,"days":[1,2]},{"name":"c","price":-1,"kind":4,"days":[]}])");
    EXPECT_EQ(DeserializeIdValue<SheetRow>("id,value\nprice ,3.5\nname").price, 4);
    for (const char* bad : {"", "name,name", "price\nfree", "price\n1e30", "kind\nhint"})
        EXPECT_THROW(Deserialize<SheetRow>(bad), std::invalid_argument) << bad;
}

}  // namespace
}  // namespace dm
