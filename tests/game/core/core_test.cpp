/*
 * Exercises the core services in a small scene with a fixed clock and a key-value store of its
 * own: events, balances, timers, the wait for trusted time, purchase receipts, audio and CSV
 * reading. The tests call a service and read its effect from the return value, from SPrefs, from a
 * subscriber or from the scene's audio sources. The hooks and the logging flag, which do not
 * belong to the fixture, are put back by the tests that change them.
 */
#include <gmock/gmock.h>

#include "base/clock.hpp"
#include "engine/scene/time.hpp"
#include "game/core/audio_controller.hpp"
#include "game/core/csv_parser.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_delegates.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/install.hpp"
#include "game/core/my_db.hpp"
#include "game/core/waits.hpp"
#include "services/billing/billing.hpp"
#include "services/store/key_value_store.hpp"
#include "support/engine_test.hpp"

namespace dm {
namespace {

using testing::ElementsAre;

struct Core : EngineTest {
    // The clock and the store are members, so they already exist when InstallCore runs in this
    // body.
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
    /// Owns the test's subscriptions to the game's static events, which outlive the test: they end with it.
    Object listener;
};

TEST_F(Core, AThrowingSubscriberCostsWhatItsEventDecides) {
    using namespace Qor_GameDelegates;
    // The three events get the same throwing subscriber. The first lets the exception out to the
    // raiser, the second swallows it and drops the subscriber, and the third swallows it and keeps
    // the subscriber.
    for (Event<>* event : {&onLevelWin, &onLevelStart, &onLevelModeChange})
        event->Add(listener, [] { throw std::runtime_error("burnt"); });
    EXPECT_THROW(RaiseOnLevelWin(), std::runtime_error);
    RaiseOnLevelStart();
    Raise_OnLevelModeChange();
    EXPECT_FALSE(onLevelStart.HasSubscribers());
    EXPECT_TRUE(onLevelModeChange.HasSubscribers());
}

TEST_F(Core, SpendingIsReportedBeforeTheWriteAndCounted) {
    std::vector<int> heard;
    // The handler reads the balance while it is being told of the spend. From the starting 100
    // plus 50 it still sees 150, not the 120 left afterwards.
    Qor_GameDelegates::onCoinSpend.Add(
        listener, [&](int amount) { heard = {amount, Qor_MyDB::GetRewardData(RewardTypes::Coin)}; });
    Qor_MyDB::AddReward(RewardTypes::Coin, 50);
    Qor_MyDB::AddReward(RewardTypes::Coin, -30);
    Qor_MyDB::Initialize();
    EXPECT_THAT(heard, ElementsAre(30, 150));
    // The earned total includes the starting coins: 100 + 50 = 150, less the 30 spent, leaves 120.
    EXPECT_THAT((std::array{SPrefs::GetInt("Earn_Coin"), SPrefs::GetInt("Spend_Coin"), SPrefs::GetInt("Balance_Coin")}),
        ElementsAre(150, 30, 120));
}

TEST_F(Core, AKindWithoutABalanceIsHeardAndLoggedButNotStored) {
    std::vector<std::array<int, 2>> heard;
    Qor_MyDB::RewardTypeAmountChange.Add(
        listener, [&](const auto& change) { heard.push_back({change.NewAmount, change.PreviousAmount}); });
    std::vector<std::tuple<bool, int, std::string>> balances;
    Qor_MyDB::OnGameBalanceChanceEvent.Add(
        listener, [&](bool rose, int size, const std::string& key) { balances.emplace_back(rose, size, key); });
    Qor_DebugFile::forceEnabled = true;
    // Jackpot has no stored balance, so listeners hear 5 against a previous 0, but no balance
    // event follows and its earned total stays 0. Coin goes from 100 to 60, which is reported as a
    // fall of 40 and counted as spent.
    Qor_MyDB::SaveRewardData(RewardTypes::Jackpot, 5);
    Qor_MyDB::SaveRewardData(RewardTypes::Coin, 60);
    Qor_DebugFile::forceEnabled = false;
    ExpectError("SaveRewardData: Jackpot,5 ,-99999999");
    ExpectError("SaveRewardData: Coin,60 ,-40");
    EXPECT_THAT(heard, ElementsAre(std::array{5, 0}, std::array{60, 100}));
    EXPECT_THAT(balances, ElementsAre(std::tuple(false, 40, "CoinsStorage")));
    EXPECT_THAT((std::array{SPrefs::GetInt("Spend_Coin"), SPrefs::GetInt("Earn_Jackpot")}), ElementsAre(40, 0));
}

TEST_F(Core, ATimerExtendsWhileItRunsAndAnUnreadableOneIsDropped) {
    Qor_MyDB::AddInTimer("T", 30, false);
    // The second half hour is added to the running timer's end, not to the current time: midnight
    // + 30 + 30 minutes gives 01:00:00.
    Qor_MyDB::AddInTimer("T", 30, false);
    EXPECT_EQ(SPrefs::GetString("T"), "03/02/2026 01:00:00");
    clock.Advance(TimeSpan::FromHours(1));
    EXPECT_TRUE(Qor_MyDB::IsTimerExpired("T"));

    SPrefs::SetString("T", "soon");
    // Asking about text that is no date also removes the key, so the damaged value is met only
    // once.
    EXPECT_TRUE(Qor_MyDB::IsTimerNull("T"));
    EXPECT_FALSE(SPrefs::HasKey("T"));
}

// A start polls for the trusted time once a second: first for its controller, then for its first fetch.
TEST_F(Core, TheWaitForTrustedTimeGoesInWholeSeconds) {
    using namespace Qor_GameUtilities;
    // The hooks live outside the fixture, so they are saved here and restored at the end;
    // otherwise the lambdas set below would stay in force for later tests.
    const auto hooks = std::pair(trustedTime, isTrustedTimeFetched);
    const auto waited = [&](float fetchedAt) {
        bool over = false;
        const double start = Time::Now();
        auto& host = Spawn<Component>();
        // The flag is passed as a parameter and not captured: the lambda object dies at the end of
        // this statement, while the coroutine keeps its parameters in its own frame.
        host.StartRoutine([](bool& over) -> Routine {
            co_await WaitForTrustedTime();
            over = true;
        }(over));
        // Stops after 1800 frames, so a wait that never ends fails the test instead of hanging it.
        for (int frame = 0; !over && frame < 60 * 30; ++frame) {
            if (Time::Now() - start >= fetchedAt) isTrustedTimeFetched = [] { return true; };
            RunFrames();
        }
        return Time::Now() - start;
    };
    trustedTime = [] { return std::optional(DateTime::From(2026, 3, 2)); };
    isTrustedTimeFetched = [] { return false; };
    // The fetch is done after 0.3 seconds, but the wait notices it only at its next poll.
    EXPECT_NEAR(waited(0.3f), 1.2, 0.05);
    isTrustedTimeFetched = [] { return false; };
    // A fetch that does not come and, below, a missing controller both end the wait after about
    // ten seconds. In the second case fetchedAt is 0, so the fetch counts as done from the first
    // frame and still does not shorten the wait.
    EXPECT_NEAR(waited(100), 10.2, 0.05);
    trustedTime = {};
    EXPECT_NEAR(waited(0), 10.2, 0.05);
    std::tie(trustedTime, isTrustedTimeFetched) = hooks;
}

TEST_F(Core, AReceiptWithoutAQuantityMeansOne) {
    // The count sits in JSON escaped inside JSON. Thirty digits without the word, the word without
    // digits, and empty text each fall back to 1.
    const std::pair<const char*, int> receipts[] = {
        {R"({"json":"{\\\"quantity\\\":12,}"})", 12}, {"123456789012345678901234567890", 1}, {"quantity", 1}, {"", 1}};
    for (const auto& [receipt, quantity] : receipts)
        EXPECT_EQ(Qor_GameUtilities::GetPurchaseQuantity({.receipt = receipt}), quantity) << receipt;
}

TEST_F(Core, EverySoundHasAClipAndRepeatsFoldOntoOneVoice) {
    // Five requests with no frame between them leave two sources playing in the scene, not one for
    // each request.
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
    // The fade begun here must not go on to stop or quieten the song started after it; a second
    // later that one plays at full volume.
    audio.StopSong();
    audio.SetMusic(Qor_MusicName::GameMusic);
    audio.PlaySong();
    RunSeconds(1);
    EXPECT_TRUE(audio.CurrentMusicSource->IsPlaying());
    EXPECT_EQ(audio.CurrentMusicSource->volume, 1);
}

// The defaults show through when a cell is empty: price stays -1 and days stays empty.
struct SheetRow {
    std::string name;
    int price = -1;
    RewardTypes kind = RewardTypes::None;
    std::vector<int> days;
    DM_RECORD(name, price, kind, days);
};

TEST(Csv, ReadsRecordsByColumnOrById) {
    using namespace Qor_CSVParser;
    // The header matches despite its capital and its mark, the blank line is skipped, and a quoted
    // cell may hold commas, doubled quotes and a backslash-n that becomes a line break. Halves go
    // to the even number: 2.5 gives 2, and 3.5 below gives 4. An enum cell may be a name or a
    // number.
    EXPECT_EQ(ToJson(Deserialize<SheetRow>("Name!,price,kind,days\r\n\n\"a,\"\"b\"\"\\n\",2.5,Hint,\"1,2\"\nc,,4,")),
        R"([{"name":"a,\"b\"\n","price":2,"kind":1,"days":[1,2]},{"name":"c","price":-1,"kind":4,"days":[]}])");
    EXPECT_EQ(DeserializeIdValue<SheetRow>("id,value\nprice ,3.5\nname").price, 4);
    // Refused are empty text, a column named twice, a price that is no number or too big for an
    // int, and an enum name in the wrong case.
    for (const char* bad : {"", "name,name", "price\nfree", "price\n1e30", "kind\nhint"})
        EXPECT_THROW(Deserialize<SheetRow>(bad), std::invalid_argument) << bad;
}

TEST_F(Core, TheCardSheetCallsBackOnlyOnceItIsWhollyRead) {
    auto& parser = Spawn<Qor_CardCollectionDataCSVParser>();
    int calls = 0;
    // With its space, "Card Name" does not match the CardName column, so Broom is ignored and that
    // field stays empty; CardId matches and is kept as text.
    parser.OnParseCSVData("Card Name,CardId\nBroom,7\n", [&] { ++calls; });
    EXPECT_TRUE(parser.csvParseData.isOperationSuccessful);
    EXPECT_EQ(ToJson(parser.collectionDataJSONObjectModel.cardCollectionJSONObjectModels[0]),
        R"({"CollectionId":"","CollectionName":"","CardId":"7","CardName":"","CollectionUnlockLevel":"",)"
        R"("CardGenerationProbability":"","CardSpriteFolderPath":"","CollectionRewardType":"",)"
        R"("CollectionRewardAmount":""})");

    // The two headers differ only in case and so clash. The throw leaves the success flag false
    // and skips the callback; the header-only sheet after it succeeds with no rows, which makes
    // two calls in all.
    EXPECT_THROW(parser.OnParseCSVData("CardId,cardid\n1,2", [&] { ++calls; }), std::invalid_argument);
    EXPECT_FALSE(parser.csvParseData.isOperationSuccessful);
    parser.OnParseCSVData("CardId", [&] { ++calls; });
    EXPECT_TRUE(parser.csvParseData.isOperationSuccessful && parser.csvParseData.modelData.empty());
    EXPECT_EQ(calls, 2);
}

}  // namespace
}  // namespace dm
