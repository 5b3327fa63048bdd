#pragma once

#include <memory>
#include <string>

#include "engine/routine/routine.hpp"
#include "game/ads/provider/ad_unit.hpp"
#include "game/backend/analytics/byte_brew_events.hpp"
#include "services/ads/ad_network.hpp"

namespace dm {

class Qor_AdsProvider;

/// What the four formats share: a unit id, timers, and the analytics record of an ad's life.
class AdFormat : public Object {
protected:
    AdFormat(Qor_AdsProvider& provider, AdType type, AdUnit unit)
        : provider_(provider), unit_(std::move(unit)), type_(type) {}

    RoutineHandle After(float realSeconds, Action action) const;
    /// Reports it, if so.
    static bool IsShortOfMemory(const std::string& doing);

    void AddByteBrewEvent(AdResultType result, const std::string& button) const;
    static void CountInSession(std::string_view kind);
    // These two keep their totals on iOS only.
    static void CountImpression();
    static void CountReward();

    Qor_AdsProvider& provider_;
    AdUnit unit_;
    bool loading_ = false;

private:
    AdType type_;
};

/// A format that holds one full-screen ad at a time, and shows it once.
class FullScreenFormat : public AdFormat {
public:
    bool IsShowing() const { return showing_; }
    bool IsLoading() const { return loading_; }

protected:
    FullScreenFormat(Qor_AdsProvider& provider, AdType type, AdUnit unit, AdStatus& status)
        : AdFormat(provider, type, std::move(unit)), status_(status) {}

    bool HasAd() const { return ad_ && ad_->CanShow(); }
    /// Drops the present ad and asks for another.
    void Request(FullScreenAd::Format format);
    void Show();
    void Record(AdResultType result) const { AddByteBrewEvent(result, Placement()); }

    virtual std::string Placement() const = 0;
    virtual void OnLoaded() = 0;
    virtual void OnLoadFailed() = 0;
    virtual void OnOpened() = 0;
    virtual void OnEarned() {}
    virtual void OnClicked() {}
    // By these two the ad has been dropped.
    virtual void OnClosed() = 0;
    virtual void OnShowFailed(const std::string& error) = 0;

private:
    void Keep(std::shared_ptr<FullScreenAd> ad);
    void EndShow(AdStatus outcome);

    AdStatus& status_;
    std::shared_ptr<FullScreenAd> ad_;
    bool showing_ = false;
};

/// Tells the player why there is no rewarded ad.
void ToastNoAd();

}  // namespace dm
