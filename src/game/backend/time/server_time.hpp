#pragma once

#include "base/date_time.hpp"
#include "engine/scene/component.hpp"

namespace dm {

/// The source of trusted time. It fetches the time from the cloud database or from the Date header of a web address,
/// runs it on the boot clock, and carries it across runs for as long as the device is not restarted.
class Qor_ServerTimeCheckController : public Component {
public:
    static inline Ref<Qor_ServerTimeCheckController> instance;

    /// For testers: takes the device's date for the truth.
    bool IsDeviceTimer = false;

    /// UTC. Until a fetch has succeeded it is an estimate.
    DateTime GetServerDateTime() const;
    bool IsCheckedServerTime() const { return IsServerTimeFetchSuccess == Fetch::Succeeded; }
    /// With success or failure.
    bool IsServerTimeFatchComplete() const { return IsServerTimeFetchSuccess != Fetch::Pending; }
    bool CheckTimeMisMatched() const { return false; }
    bool GetIsDeviceTimer() const;

    /// Starts the fetch that fits the state of the cloud services, unless one has succeeded.
    void Init();
    /// From the cloud database, at most once a second.
    void FetchServerTime();
    /// From the addresses "TimeUrl1" to "TimeUrl4" in turn. One that has failed is not tried again in this run.
    void FetchServerTimeFromGoogle();
    void SetAuthoritativeServerTime(DateTime utc);

    void Awake() override;
    void OnEnable() override;
    void Start() override { Init(); }
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    enum class Fetch { Pending, Succeeded, Failed };

    Routine AskCloud();
    Routine AwaitCloud();
    Routine AskWeb();
    void Succeed(DateTime utc);
    /// Never replaces a success.
    void Fail();
    void Anchor(DateTime utc);
    void SaveCurrentServerSnapshot() const;

    DateTime serverTime;
    /// The boot clock at the moment of `serverTime`.
    int64_t lastTime = 0;
    Fetch IsServerTimeFetchSuccess = Fetch::Pending;
    double NextCheck = 0;
    size_t currentUrlindex = 0;
    RoutineHandle fetch_;
};

}  // namespace dm
