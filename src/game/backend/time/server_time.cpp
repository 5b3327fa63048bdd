/*
 * Keeps a UTC clock that changes to the device's date do not move. It holds an anchor, a time
 * together with the monotonic tick count at which it was set, and reads the present as the anchor
 * plus the ticks since. `Awake` restores an anchor from the last run, then `Init` picks a source.
 * The cloud and web fetches share one routine handle, so starting one stops the other, and they
 * report through `Succeed` or `Fail`. The clock is saved on success, on pause and on quit.
 */
#include "game/backend/time/server_time.hpp"

#include "base/clock.hpp"
#include "base/format.hpp"
#include "base/parse.hpp"
#include "engine/scene/time.hpp"
#include "game/backend/firebase_init.hpp"
#include "game/core/check_staff.hpp"
#include "game/core/game_clock.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/my_db.hpp"
#include "services/cloud/cloud_database.hpp"
#include "services/settings.hpp"
#include "services/web/web.hpp"

namespace dm {
namespace {

using Controller = Qor_ServerTimeCheckController;

constexpr auto TimestampField = "myTimestamp";
constexpr double SecondsBetweenFetches = 1;

// Addresses left blank are dropped, so the list may be shorter than four or empty. `Init` tests
// for the empty case.
std::vector<std::string> GoogleUrl() {
    std::vector<std::string> urls = {
        Setting("TimeUrl1"), Setting("TimeUrl2"), Setting("TimeUrl3"), Setting("TimeUrl4")};
    std::erase(urls, "");
    return urls;
}

// Adds the ticks that have passed since the save: saved at count 1000 and read at 4000, the stored
// time moves on by 3000 ticks. A saved count above the present one means the counter has
// restarted, so the device's clock is used instead, as it is when a value is missing or out of
// range. The result only sets the anchor; the fetch still counts as pending.
DateTime RestoreEstimatedServerTimeAtStartup() {
    const auto utc = ParseLong(SPrefs::GetString(Qor_DBKeys::LastFetchedServerUtcTicks));
    const auto monotonic = ParseLong(SPrefs::GetString(Qor_DBKeys::LastFetchedDeviceMonotonicTicks));
    const int64_t now = Qor_MonotonicTime::GetTicks();
    const bool usable = utc && monotonic && *utc >= 0 && DateTime{*utc} < DateTime::From(10000, 1, 1) &&
                        *monotonic >= 0 && *monotonic <= now;
    return usable ? DateTime{*utc + (now - *monotonic)} : Clock::Get().UtcNow();
}

Task<DateTime> ReadCloudClock() {
    const CloudDocument document = CloudDatabase::Get().Collection("TestTime").Document("TimeStore");
    // The server fills in the timestamp when it stores the document, so the time has to be written
    // first and then read back.
    co_await document.Set({{TimestampField, CloudValue::ServerTimestamp()}});
    const CloudSnapshot stamped = co_await document.Get();
    const DateTime* time = stamped[TimestampField].As<DateTime>();
    if (!time) throw std::runtime_error("The time document holds no time");
    co_return *time;
}

}  // namespace

void Controller::Awake() {
    // Comes before the instance check, so a second controller also has a usable time.
    Anchor(RestoreEstimatedServerTimeAtStartup());
    if (instance) return;
    instance = this;
    Qor_GameUtilities::trustedTime = [] {
        return instance ? std::optional(instance->GetServerDateTime()) : std::nullopt;
    };
    // This is true after a failed fetch as well, when the time handed out may still be the
    // estimate.
    Qor_GameUtilities::isTrustedTimeFetched = [] { return instance && instance->IsServerTimeFatchComplete(); };
}

void Controller::OnEnable() {
    Qor_FirebaseInit::AddFirebaseInitAction(*this, &Controller::Init);
}

void Controller::OnDisable() {
    Qor_FirebaseInit::RemoveFirebaseInitAction(*this, &Controller::Init);
}

void Controller::OnApplicationPause(bool paused) {
    // A mobile system may end a paused app without a quit event, so the clock is saved here too.
    if (paused) SaveCurrentServerSnapshot();
}

void Controller::OnApplicationQuit() {
    SaveCurrentServerSnapshot();
    StopAllRoutines();
}

DateTime Controller::GetServerDateTime() const {
    return serverTime + TimeSpan{Qor_MonotonicTime::GetTicks() - lastTime};
}

bool Controller::GetIsDeviceTimer() const {
    return IsDeviceTimer && CheckStaff_STORE::IsTester();
}

// Runs from `Start` and again when the cloud services come up. With the cloud ready it asks the
// cloud; with no web address it starts the cloud; otherwise it asks the web in the meantime.
// Offline it starts nothing and the fetch stays pending.
void Controller::Init() {
    if (Qor_InternetConnection::IsInternetOff() || IsCheckedServerTime()) return;
    if (Qor_FirebaseInit::IsFirebaseInitDone())
        FetchServerTime();
    else if (GoogleUrl().empty())
        StartRoutine(AwaitCloud());
    else
        FetchServerTimeFromGoogle();
}

void Controller::FetchServerTime() {
    // After a fetch at 10.0 s, calls before 11.0 s do nothing; a later one stops the running
    // routine and starts over. The web fetch respects this time but does not move it.
    if (NextCheck > Time::Now() || IsCheckedServerTime()) return;
    NextCheck = Time::Now() + SecondsBetweenFetches;
    RestartRoutine(fetch_, AskCloud());
}

void Controller::FetchServerTimeFromGoogle() {
    if (NextCheck <= Time::Now()) RestartRoutine(fetch_, AskWeb());
}

// A tester's device clock is accepted without any request. Otherwise the database is brought up if
// need be, and the routine waits for a connection. Initialisation can complete without yielding a
// database, hence the second check, which ends in failure.
Routine Controller::AskCloud() {
    if (GetIsDeviceTimer()) co_return Succeed(Clock::Get().UtcNow());
    if (!Qor_FirebaseInit::db()) {
        co_await Seconds(0.3f);
        Qor_FirebaseInit::InitFirebaseNotSync();
        co_await Until(Qor_FirebaseInit::IsFirebaseInitCompleted);
    }
    co_await Until([] { return !Qor_InternetConnection::IsInternetOff(); });
    if (!Qor_FirebaseInit::db()) co_return Fail();

    // The answer is taken even if a later fetch has stopped this routine, so a slow cloud is not asked for ever.
    ReadCloudClock().Then(
        *this, [this](const Task<DateTime>& time) { time.IsFaulted() ? Fail() : Succeed(time.Result()); });
}

// With no address to ask, the cloud alone tells the time, so it is started at once rather than after the cloud
// fetch's pause. Its start runs `Init` again, which fetches.
Routine Controller::AwaitCloud() {
    Qor_FirebaseInit::InitFirebaseNotSync();
    co_await Until(Qor_FirebaseInit::IsFirebaseInitCompleted);
    // Completed does not mean successful, so a failed start is recorded here.
    if (!Qor_FirebaseInit::IsFirebaseInitDone()) Fail();
}

Routine Controller::AskWeb() {
    // The index is a member, so a restarted routine goes on from the address it had reached. Once
    // the list is used up, the loop is skipped and the fetch fails at once.
    for (const std::vector<std::string> urls = GoogleUrl(); currentUrlindex < urls.size(); ++currentUrlindex) {
        // Only the Date header is wanted, so a HEAD request spares the body.
        WebResponse response =
            co_await Web::Get().Send({.url = urls[currentUrlindex], .method = WebRequest::Method::Head});
        const std::optional<DateTime> date = DateTime::Parse(response.headers["date"]);
        if (response.Succeeded() && date) co_return Succeed(*date);
    }
    Fail();
}

// A success also replaces an earlier failure, so a late answer from the cloud still counts.
void Controller::Succeed(DateTime utc) {
    SetAuthoritativeServerTime(utc);
    IsServerTimeFetchSuccess = Fetch::Succeeded;
}

void Controller::Fail() {
    if (!IsCheckedServerTime()) IsServerTimeFetchSuccess = Fetch::Failed;
}

void Controller::SetAuthoritativeServerTime(DateTime utc) {
    Anchor(utc);
    SaveCurrentServerSnapshot();
}

// The two fields form a pair and must be set together, or every later reading is off by the gap
// between them.
void Controller::Anchor(DateTime utc) {
    serverTime = utc;
    lastTime = Qor_MonotonicTime::GetTicks();
}

void Controller::SaveCurrentServerSnapshot() const {
    // Saves the present reading, not the old anchor, beside the tick count of the same moment,
    // which is the pair the restore expects.
    SPrefs::SetString(Qor_DBKeys::LastFetchedServerUtcTicks, ToText(GetServerDateTime().ticks));
    SPrefs::SetString(Qor_DBKeys::LastFetchedDeviceMonotonicTicks, ToText(Qor_MonotonicTime::GetTicks()));
}

}  // namespace dm
