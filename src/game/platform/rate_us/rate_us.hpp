#pragma once

#include <vector>

#include "base/event.hpp"
#include "engine/view.hpp"

namespace dm {

class Button;
class Image;
class Qor_PopOnOffHelper;

/// Asks how the player likes the game: a good rating leads to the store's review, a poor one to support.
class Qor_RateUs : public Component {
public:
    static constexpr int Stars = 5, LeastGoodStars = 4;
    /// The key that is 1 once the start sequence has had a review taken by the store.
    static constexpr auto InAppRatingIsDone = "InAppRatingIsDone";
    static inline Ref<Qor_RateUs> instance;

    Ref<Qor_PopOnOffHelper> PanelAnimationHelper;
    std::vector<Ref<Image>> stars;
    Ref<Button> submitButton;

    /// `onClose` runs however the panel is left.
    void OpenPanel(Action onClose = {});
    void CloseMenuWithoutActionButton();
    void ChooseStars(int count);
    void Submit();
    /// The review inside the game is tried once; after that, and when it fails, the store's page opens.
    void GoodRating();
    void PoorRating();

    static void OpenRateUsLink();
    static void OpenLiveSupport();
    static void ResetKeysForTest();

    void Awake() override;

private:
    static void SetTimeForOpenRateUs();
    Routine SetUpReviewManager();
    void FinishGoodRating();

    Action closeAction;
    int chosenStars_ = 0;
    RoutineHandle review_;
};

/// A button to the store's page, which can also make sure that a review is possible.
class Qor_RateUsTab : public Component {
public:
    Action actionToCallOnAnimationOver;

    void RateUsClick();
    /// Opens the rate-us panel if the store cannot take a review.
    Routine InitReview();

private:
    bool running = false;
};

/// Raises its two events a frame apart; it asks nothing of the store.
class Qor_InAppReviewHandler : public Component {
public:
    Event<> ReviewLoadStart, ReviewLoadFinished;

    void StartSetUp();

private:
    Routine SetUpReviewManager();
};

}  // namespace dm
