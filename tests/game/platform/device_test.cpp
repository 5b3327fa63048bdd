/*
 * Checks how the game deals with its platform: disk space, memory, notifications, permissions,
 * staff gates, the update check and the help and toast documents. Most tests set the state of the
 * device or pass in a document, spawn or call the code concerned, and read the effect from the
 * logged lines, the stored values or the nodes on screen.
 */
#include <gmock/gmock.h>

#include "engine/assets/data.hpp"
#include "game/core/check_staff.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/prefs.hpp"
#include "game/core/scene_controller.hpp"
#include "game/platform/device/memory_checker.hpp"
#include "game/platform/device/storage_check.hpp"
#include "game/platform/faq/faq_panel.hpp"
#include "game/platform/faq/faq_reader.hpp"
#include "game/platform/language/text_tables.hpp"
#include "game/platform/layouts.hpp"
#include "game/platform/notifications/notifications.hpp"
#include "game/platform/notifications/permission_popup.hpp"
#include "game/platform/update/update_checker.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "support/services_test.hpp"

namespace dm {
namespace {

using PlatformTest = ServicesTest;

/// The debug log's lines while it lives, with the log forced on.
struct DebugLines {
    DebugLines() {
        // SetLogSink hands back the sink it replaces. Each line is recorded here and then passed
        // on to that sink, so the earlier listener misses nothing.
        outer = SetLogSink([this](LogLevel level, std::string_view line) {
            lines.emplace_back(line);
            outer(level, line);
        });
        Qor_DebugFile::forceEnabled = true;
    }
    ~DebugLines() {
        Qor_DebugFile::forceEnabled = false;
        // The installed sink refers to this object, so it must be taken out before the object is
        // gone.
        SetLogSink(outer);
    }
    // The sink holds this object's address, and a copy's destructor would put the outer sink back
    // a second time.
    DebugLines(const DebugLines&) = delete;
    DebugLines& operator=(const DebugLines&) = delete;

    std::vector<std::string> lines;
    LogSink outer;
};

TEST_F(PlatformTest, ADownloadWaitsUntilThePlayerHasMadeRoom) {
    Node& check = Spawn(StorageCheckLayout());
    int downloads = 0;
    // Free space equal to the 500 asked for is not enough; the download needs at least one more.
    Device::Get().freeDiskMegabytesOverride = 500;
    Qor_DeviceSpaceFullDetector::Instance->CheckDeviceSpaceFull(500, [&] { ++downloads; });
    Run(1);
    Choose("OK");
    Run(1);
    EXPECT_EQ(downloads, 0);

    Device::Get().freeDiskMegabytesOverride = 501;
    // Each OK measures the space again. This time the held download runs within the press, and the
    // popup closes.
    Choose("OK");
    EXPECT_EQ(downloads, 1);
    EXPECT_FALSE(check.GetInChildren<Qor_PopOnOffHelper>()->IsActiveSelf());
}

TEST_F(PlatformTest, NotificationsObeyTheSwitchAndReplaceTheirOwnKind) {
    using Manager = Qor_LocalNotificationManager;
    const auto& waiting = Notifications::Get().Waiting();
    // Sent before the manager exists, as if left from an earlier run; the manager's start must
    // clear it.
    Notifications::Get().Send({.fireTime = clock.UtcNow().AddDays(1)});
    auto& manager = Spawn<Manager>(LoadData<Manager::Catalogue>("platform/notifications"));
    Run();
    EXPECT_TRUE(waiting.empty());

    const DateTime later = clock.UtcNow().AddHours(2);
    // Each kind is scheduled twice under its own number. The second time must replace the first,
    // since one entry per kind is what the count at the end relies on.
    for (const LocalNotificationID id : AllValues<LocalNotificationID>()) {
        manager.AssignNotification(id, later.AddHours(-1), false);
        manager.AssignNotification(id, later, false);
        const Notification& sent = waiting.at(static_cast<int>(id));
        EXPECT_EQ(sent.fireTime, later);
        EXPECT_TRUE(Notifications::Get().Channels().contains(sent.channelId));
    }

    // With the setting at 0 neither call may add an entry.
    SPrefs::SetInt("NotificationSetting", 0);
    manager.AssignNotification(LocalNotificationID::Offer, later, true);
    manager.AssignNotActiveNotification("Hello", "Come back", NotificationChannelId::NotActive, later);
    EXPECT_EQ(waiting.size(), AllValues<LocalNotificationID>().size());
}

TEST_F(PlatformTest, ARefusedPermissionContinuesTheStartSequenceOnce) {
    auto& popup = *Spawn(NotificationPopupLayout({})).Get<Qor_NotificationAllowPopup>();
    int continued = 0;
    popup.NotificationPopupOPen([&] { ++continued; });
    popup.TurnOnClick();
    // Focus is lost, regained and lost again, yet the callback must run exactly once, as a second
    // call would move the start sequence on twice.
    for (const bool focused : {false, true, false}) popup.OnApplicationFocus(focused);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(popup.IsRewardGranted());
}

TEST_F(PlatformTest, ABadHelpDocumentIsLoggedAndHasNoTopics) {
    // The documents include unclosed tags, a different root element and a key without a value. The
    // error is expected inside the loop, so each document has to log its own.
    for (const char* document : {"", "<plist><dict>", "<html/>", "<plist><dict><key>Alone</key></dict></plist>"}) {
        EXPECT_TRUE(Qor_FAQReader(document).plist.Key.empty()) << document;
        ExpectError("Exception importing xml file: ");
    }
}

TEST_F(PlatformTest, TheToastTablePassesOverAnEntryThatLacksTheLanguage) {
    // The key Hi occurs three times: with one language, then nested in b with two, then with no
    // texts. Index 1 does not exist in the first entry, so the search goes on to the second and
    // finds Salut.
    const Qor_ReadXML_ForML table(
        "<a><key>Hi</key><t><l>Hi</l></t><b><key>Hi</key><t><l>Hi</l><l>Salut</l></t></b><key>Hi</key></a>");
    EXPECT_EQ(table.LoadFromXmlFromMultiLanguage("key", "Hi", 1), "Salut");
    // An index below 0 or past the last language gives an empty text instead of a failure.
    for (const int index : {-1, 2}) EXPECT_EQ(table.LoadFromXmlFromMultiLanguage("key", "Hi", index), "");
}

TEST_F(PlatformTest, TheUpdateCheckSaysTwiceThatItBeganWhenTheDeviceIsOnline) {
    DebugLines debug;
    const auto checks = [&](bool online) {
        debug.lines.clear();
        Device::Get().SetOnline(online);
        Spawn<Qor_UpdateChecker>();
        Run();
        // Whole lines are compared, so the text has to match to the letter, spaces and spelling
        // included.
        return std::ranges::count(debug.lines, " AnDriord CHECK ");
    };
    EXPECT_EQ(checks(false), 1);
    EXPECT_EQ(checks(true), 2);
}

TEST_F(PlatformTest, StaffGatesFollowTheDeviceAndTheSceneControllerKeepsTheStoresAnswer) {
    DebugLines debug;
    struct Case {
        Platform platform;
        bool store, tester, staff;
    };
    // The store's answer makes a tester only on Android; iOS with the same answer gets none. The
    // Editor counts as staff without being a tester.
    for (const auto& [platform, store, tester, staff] :
        {Case{Platform::Android, true, true, true}, {Platform::Android, false, false, false},
            {Platform::iOS, true, false, false}, {Platform::Editor, false, false, true}}) {
        Device device({.dataDir = scratch.path / "other", .platform = platform, .tester = store});
        debug.lines.clear();
        // The controller is destroyed at once, but IsTestDevice is static and keeps the answer it
        // found.
        Spawn<Qor_SceneController>().GetNode().Destroy();
        EXPECT_EQ(Qor_SceneController::IsTestDevice, tester) << int(platform);
        EXPECT_THAT(
            debug.lines, testing::Contains(tester ? "Staff Store Directory Exits" : "Staff Store Directory not Exits"));
        EXPECT_EQ(CheckStaff_STORE::IsTester(), tester) << int(platform);
        EXPECT_EQ(CheckStaff_STORE::IsUserFromPelloriSoft(), staff) << int(platform);
        EXPECT_EQ(CheckStaff_STORE::IsTimeChangeAllowed(), staff) << int(platform);
        // This switch refuses a time change even to staff. It is static, so it is set back to true
        // for the next case.
        CheckStaff_STORE::IsAllowedLocalTime_Test = false;
        EXPECT_FALSE(CheckStaff_STORE::IsTimeChangeAllowed());
        CheckStaff_STORE::IsAllowedLocalTime_Test = true;
    }
}

TEST_F(PlatformTest, MemoryIsShortAtAHundredMebibytesAsSinglePrecisionSeesIt) {
    // This is 104857600 bytes, a size at which single-precision numbers lie 8 apart. One byte more
    // rounds back to the limit and still counts as short, while 64 more stays above it.
    constexpr int64_t hundred = 100 << 20;
    for (const auto& [available, short_] :
        std::vector<std::pair<int64_t, bool>>{{0, true}, {hundred, true}, {hundred + 1, true}, {hundred + 64, false}}) {
        Device::Get().availableMemoryOverride = available;
        EXPECT_EQ(Qor_AndroidMemoryChecker::CheckIsNotEnoughtMemory(), short_) << available;
    }
}

TEST_F(PlatformTest, OnlyTheChosenHelpTopicIsWrittenInTheChosenColour) {
    canvas.Add(FaqLayout());
    Run();
    const auto topics = canvas.GetAllInChildren<Qor_FAQSelectionButton>();
    // The presses below use places 0 and 1, so the test stops here if there are fewer topics.
    ASSERT_GE(topics.size(), 2u);
    const auto colours = [&] {
        std::vector<bool> chosen;
        for (const auto& topic : topics) chosen.push_back(topic->text->Style().color == topic->selectColor);
        return chosen;
    };
    // If the two colours were equal, an unchosen topic would look chosen and the counts below
    // would prove nothing.
    EXPECT_NE(topics[0]->selectColor, topics[0]->defaultColor);
    // Topic 1 is pressed twice to show that pressing the chosen topic again does not clear it.
    for (const size_t chosen : {0, 1, 1}) {
        topics[chosen]->OnButton_Clicked();
        EXPECT_EQ(std::ranges::count(colours(), true), 1);
        EXPECT_TRUE(colours()[chosen]);
    }
}

}  // namespace
}  // namespace dm
