/*
 * Plays the player's part against the local services: ads, consent, billing, sign-in, remote
 * values, analytics, notifications and settings. Where a service asks something, the test starts
 * the operation and keeps its task, answers with `Choose` or a key, and only then awaits the
 * result; awaiting first would leave nobody to answer. Services are reached through their `Get()`,
 * so a test shares them with the game code it drives. What must last beyond a run is checked by
 * building a second object, such as `LocalBilling`, beside the one in use.
 */
#include <cmath>

#include <gmock/gmock.h>

#include "engine/input/input.hpp"
#include "engine/scene/time.hpp"
#include "engine/ui/text_field.hpp"
#include "game/core/game_utilities.hpp"
#include "services/ads/ad_network.hpp"
#include "services/ads/consent_service.hpp"
#include "services/analytics/local_analytics.hpp"
#include "services/billing/local_billing.hpp"
#include "services/cloud/cloud_database.hpp"
#include "services/config/local_remote_config.hpp"
#include "services/device/notifications.hpp"
#include "services/settings.hpp"
#include "services/sheets/sheet.hpp"
#include "services/sign_in/sign_in_service.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Keeps the events of an ad as text, so that one comparison checks both which came and in what
// order.
class StandIns : public ServicesTest {
protected:
    void ShowRewardedAd() {
        // All four listeners are added before `Show`, so no event can come unheard.
        const auto ad = Await(AdNetwork::Get().Load(FullScreenAd::Format::Rewarded, "unit"));
        ad->opened.Add(Forever(), [this] { heard += "opened "; });
        ad->earned.Add(Forever(), [this] { heard += "earned "; });
        ad->closed.Add(Forever(), [this] { heard += "closed "; });
        ad->failedToShow.Add(Forever(), [this] { heard += "failed "; });
        ad->Show();
        // An ad is good for one showing: it must refuse another as soon as `Show` was called,
        // whether it opened or failed.
        EXPECT_FALSE(ad->CanShow());
    }

    std::string heard;
};

TEST_F(StandIns, ARewardedAdSuspendsTheGameAndEarnsOnlyAfterFiveSeconds) {
    // Four seconds fall short of the five that earn the reward, nine go past them, so only the
    // second round expects `earned `, and before `closed `.
    for (const auto& [watched, expected] : {std::pair{4.f, "opened closed "}, {9.f, "opened earned closed "}}) {
        ShowRewardedAd();
        Run(watched);
        EXPECT_TRUE(engine.IsSuspended());
        Choose("Close");
        EXPECT_FALSE(engine.IsSuspended());
        // Taking the text also empties it, so the next ad is compared without the events of this
        // one.
        EXPECT_EQ(std::exchange(heard, {}), expected);
    }
    // With the fault armed the failure must be the only event. No close will follow it, so the
    // game must not be left suspended.
    Faults::Get().Arm("ad.show");
    ShowRewardedAd();
    Run(1);
    EXPECT_EQ(heard, "failed ");
    EXPECT_FALSE(engine.IsSuspended());
}

TEST_F(StandIns, ConsentIsAskedOnceAndEitherAnswerAllowsAds) {
    ConsentService& consent = ConsentService::Get();
    // The task is kept, not awaited, as it can finish only after the choice below.
    const Task<> form = consent.ShowFormIfRequired();
    Choose("Decline");
    Await(form);
    EXPECT_TRUE(consent.CanRequestAds());
    // No `Choose` goes with these two calls: once there is an answer, even a refusal, they must
    // finish without another.
    Await(consent.ShowPrivacyOptionsForm());
    Await(consent.ShowFormIfRequired());
}

TEST_F(StandIns, AnOrderStaysPendingUntilItIsConfirmed) {
    // The quantity is set before the purchase and read back below from the bought order itself.
    Settings::Get().Set("StorePurchaseQuantity", "3");
    const Task<StoreOrder> cancelled = Billing::Get().Purchase("Coinbundle_1");
    // The first purchase is still open, so a second must fail with an error of its own and leave
    // the first to be cancelled as usual.
    EXPECT_THAT(ErrorOf(Billing::Get().Purchase("Coinbundle_1")), HasSubstr("under way"));
    Choose("Cancel");
    EXPECT_THROW(Await(cancelled), PurchaseCancelled);
    EXPECT_TRUE(Billing::Get().PendingOrders().empty());

    const Task<StoreOrder> bought = Billing::Get().Purchase("Coinbundle_1");
    Choose("Buy");
    EXPECT_EQ(Qor_GameUtilities::GetPurchaseQuantity(Await(bought)), 3);

    // A new `LocalBilling` has only what was stored to go by. The order it finds, with the same
    // receipt, shows that a purchase outlives the run until `Confirm` is called with its id.
    LocalBilling nextRun;
    // An assertion that ends the test, since the next line reads the first element.
    ASSERT_EQ(nextRun.PendingOrders().size(), 1u);
    EXPECT_EQ(nextRun.PendingOrders()[0].receipt, bought.Result().receipt);
    nextRun.Confirm(bought.Result().id);
    EXPECT_TRUE(nextRun.PendingOrders().empty());
}

TEST_F(StandIns, SignInNeedsANameAndTheBackKeyCancels) {
    const Task<SignInAccount> signIn = SignInService::Get().SignIn(SignInProvider::Google);
    Run(0.1f);
    // Enter without a name must not submit. The run before it lets the sheet appear, the one after
    // it lets the key be handled.
    Input::Get().PressKey(Key::Enter);
    Run(0.1f);
    EXPECT_FALSE(signIn.IsDone());
    Choose("Entry");
    // The spaces and the capital are there to be removed: ` Anna ` must come out as `anna` in the
    // address.
    Input::Get().Type(" Anna ");
    Choose("Continue");
    EXPECT_EQ(Await(signIn).email, "anna@example.test");

    const Task<SignInAccount> second = SignInService::Get().SignIn(SignInProvider::Apple);
    Run(0.1f);
    // Going back makes the task fail rather than return an account, and the game must run on
    // afterwards.
    Input::Get().PressKey(Key::Back);
    EXPECT_THAT(ErrorOf(second), HasSubstr("cancelled"));
    EXPECT_FALSE(engine.IsSuspended());
}

TEST_F(StandIns, OnlyTheFocusedLineOfASheetShowsItsCaret) {
    const Task<sheets::Answer> answer =
        sheets::Ask({.title = "Account", .accept = "Continue", .entry = sheets::Entry{}, .password = sheets::Entry{}});
    // `carets` uses what `Find` returns without a check, so the sheet must be there before its
    // first call.
    RunUntil([] { return bool(World::Get().Root().Find("Sheet")); });
    // Gives one flag for each text field, the account's before the password's.
    const auto carets = [] {
        std::vector<bool> shown;
        for (const Ref<TextField>& field : World::Get().Root().Find("Sheet")->GetAllInChildren<TextField>())
            shown.push_back(field->caret->IsActiveSelf());
        return shown;
    };
    // The focused caret blinks; look within its lit part of the second.
    RunUntil([&] { return std::fmod(Time::RealNow(), 1.0) < 0.3; });
    EXPECT_THAT(carets(), ElementsAre(true, false));
    // The tab moves the focus to the second field. The blink has gone on meanwhile, so its lit
    // part is waited for again.
    Input::Get().Type("anna\t");
    Run(0.1f);
    RunUntil([&] { return std::fmod(Time::RealNow(), 1.0) < 0.3; });
    EXPECT_THAT(carets(), ElementsAre(false, true));
    Input::Get().PressKey(Key::Back);
    Run(0.1f);
    EXPECT_FALSE(Await(answer).accepted);
}

TEST_F(StandIns, RemoteValuesHoldFromTheirActivationAndAcrossRuns) {
    RemoteConfig& config = RemoteConfig::Get();
    CloudDatabase::Get().Collection("RemoteConfig").Document("Values").Set({{"gap", 90}});
    config.SetDefaults({{"gap", "120"}});
    Await(config.Fetch());
    // Fetching alone changes nothing the game sees: the default holds until `Activate`.
    EXPECT_EQ(config.Value("gap").source, ConfigValue::Source::Default);
    Await(config.Activate());
    EXPECT_EQ(config.Value("gap").source, ConfigValue::Source::Remote);
    // A key with neither a remote value nor a default still gives a value, marked as `Static`.
    EXPECT_EQ(config.Value("other").source, ConfigValue::Source::Static);
    // This new object has fetched nothing and has no defaults, so its 90 can only come from what
    // the activation stored.
    EXPECT_EQ(LocalRemoteConfig().Value("gap").Number(), 90);
}

TEST_F(StandIns, AnalyticsHonourTheSwitchesAndStayBounded) {
    CloudAnalytics& analytics = CloudAnalytics::Get();
    // An event logged while collection is off is dropped, not saved up: it must be missing from
    // the reports even after the switch is turned on.
    analytics.LogEvent("too_early");
    analytics.SetCollectionEnabled(true);
    analytics.LogEvent("kept", {{"n", 1}});
    analytics.SetConsent({});
    analytics.LogEvent("refused");
    EXPECT_THAT(Reports(), ElementsAre(R"(kept{"n":1})"));

    // Consent has to be back first, or nothing would be written and the limit would hold without
    // being tested. Thirty names of 100,000 letters would make 3,000,000 bytes if all were kept.
    analytics.SetConsent({.analyticsStorage = true});
    for (int i = 0; i < 30; ++i) analytics.LogEvent(std::string(100'000, 'x'));
    EXPECT_LE(std::filesystem::file_size(Device::Get().DataDir() / "analytics.jsonl"), AnalyticsFile::MaxBytes);
}

TEST_F(StandIns, ThePermissionHoldsByTheTimeTheGameHasTheFocusBack) {
    struct Watcher : Component {
        // Reads the permission inside the callback, as a check after `Choose` could not tell which
        // came first. Each change of focus overwrites the flag, so it ends true only if the last
        // one found the permission in place.
        void OnApplicationFocus(bool focused) override { permitted = focused && Notifications::Get().IsPermitted(); }
        bool permitted = false;
    };
    const Watcher& watcher = Spawn<Watcher>();
    Notifications& notifications = Notifications::Get();
    notifications.RequestPermission();
    Choose("Allow");
    EXPECT_TRUE(watcher.permitted);

    notifications.RegisterChannel({.id = "Reminders"});
    // Both notifications carry the id 5, so the second replaces the first, and the tap must bring
    // up `Second`.
    notifications.Send({.channelId = "Reminders", .title = "First", .fireTime = clock.UtcNow().AddSeconds(1), .id = 5});
    notifications.Send(
        {.channelId = "Reminders", .title = "Second", .fireTime = clock.UtcNow().AddSeconds(2), .id = 5});
    Choose("Notification");
    EXPECT_EQ(notifications.LastTapped()->title, "Second");
}

TEST_F(StandIns, ABadOverrideCostsOnlyItself) {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before `Settings` reads it. The unknown key is reported by name, and the good one beside it
    // still counts.
    std::ofstream(scratch.path / "settings.json") << R"({"Misspelt": "x", "TimeUrl1": "http://127.0.0.1"})";
    EXPECT_EQ(Settings(scratch.path).Text("TimeUrl1"), "http://127.0.0.1");
    ExpectError("Misspelt");
    // A lone brace is not JSON, so there is no key to blame and the error names the file.
    std::ofstream(scratch.path / "settings.json") << "{";
    EXPECT_EQ(Settings(scratch.path).Text("TimeUrl1"), "");
    ExpectError("settings.json");
}

}  // namespace
}  // namespace dm
