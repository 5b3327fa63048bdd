#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/ambient.hpp"
#include "base/event.hpp"
#include "base/math.hpp"
#include "base/task.hpp"

namespace dm {

/// What an impression earned.
struct AdValue {
    int64_t micros = 0;
    std::string currency;
};

/// A loaded ad that can be shown once. The game is suspended from `opened` to `closed`, so work that a handler posts
/// runs after the close. A handler may drop the ad.
class FullScreenAd {
public:
    enum class Format { Rewarded, Interstitial, AppOpen };

    virtual ~FullScreenAd() = default;

    virtual bool CanShow() const = 0;
    /// Leads to `opened` and `closed`, or to `failedToShow`, in a later frame.
    virtual void Show() = 0;

    Event<> opened, clicked, closed;
    /// Once, for a rewarded ad that was watched for long enough.
    Event<> earned;
    Event<AdValue> paid;
    Event<std::string> failedToShow;
};

/// A strip of the screen's width. It is on screen while it is both loaded and shown, and goes when it is dropped.
class BannerAd {
public:
    virtual ~BannerAd() = default;

    /// Leads to `loaded` or `failedToLoad` in a later frame.
    virtual void Load() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// One of `Place`, or any other fraction of the screen.
    virtual void SetPosition(Vec2 place) = 0;
    virtual float HeightInPixels() const = 0;

    Event<> loaded, clicked;
    Event<AdValue> paid;
    Event<std::string> failedToLoad;
};

/// The main ad network. Everything is raised on the main thread.
class AdNetwork : public Ambient<AdNetwork> {
public:
    virtual ~AdNetwork() = default;

    virtual void SetTestDevices(std::vector<std::string> deviceIds) = 0;
    virtual Task<> Initialize() = 0;
    /// The task's error is the load error.
    virtual Task<std::shared_ptr<FullScreenAd>> Load(FullScreenAd::Format format, std::string unitId) = 0;
    /// Shown, but not yet loaded.
    virtual std::shared_ptr<BannerAd> CreateBanner(std::string unitId, Vec2 place) = 0;
    /// A page of the network's state, for testers; done when it is closed.
    virtual Task<> OpenInspector() = 0;
};

}  // namespace dm
