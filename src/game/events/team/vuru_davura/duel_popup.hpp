#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "game/events/team/vuru_davura/duel_data.hpp"

namespace dm {

class Animator;
class Button;
class Image;
class Qor_PopOnOffHelper;
class Qor_GameRewardsMainUIObject;
class Qor_ProfilePictureController;
class Text;
class TextField;
namespace kit {
class Progress;
}  // namespace kit

/// The home scene's duel window: both sides with their points and the balance between them, the event's and the
/// duel's time, the prize, and one button that starts, plays or claims, by the duel's state.
class Qor_MeowBattle_PlayerAreaPopup : public Component {
public:
    static inline Ref<Qor_MeowBattle_PlayerAreaPopup> instance;
    static constexpr auto IsEventStartTypeFree = "EventStartTypeFree";
    static constexpr auto WinnerQuote = "You Won the Duel!", LossQuote = "You Loss the Duel!",
                          Initial_StartQuote = "Find An Opponent And Double Your Coins!",
                          AfterJoined_StarQuote = "Use More Level Than your Opponent To win!";

    /// Active while the window is open.
    Ref<Node> Detector;
    Ref<Qor_PopOnOffHelper> detector;
    Ref<Node> CurrentProfileParent, OpponentProfileParent, OpponentNameParent;
    Ref<Qor_ProfilePictureController> CurrentProfile, OpponentProfile;
    /// Stands for the opponent until one is found.
    Ref<Node> UnknownOpponent;
    Ref<Text> CurrentName, OpponentName, CurrentScore, OpponentScore, StartBtnText, QuoteText, _30MinTimerText,
        _priceText;
    Ref<Button> PlayBtn;
    /// The player's share of the points, from the left.
    Ref<kit::Progress> slider;
    /// The event's time left.
    std::vector<Ref<Text>> TimerTextAr;
    Ref<Node> DefaultTimerText, EventMatchTimerTextParent, _priceGO, _coinImage, RewardTag;
    std::vector<Ref<Qor_GameRewardsMainUIObject>> gameRewardMainUIs;
    /// Plays the opponent's search; a state without a name is not played.
    Ref<Animator> panelAnimator;
    std::string defaultAnimationID, opponentFindingAnimationID, opponentFoundAnimationID, opponentMatchStartAnimationID;
    /// Shown to testers only.
    Ref<Node> TestModule;
    Ref<TextField> _scoreInput;

    /// The window, unless it would only offer a start on a day without duels.
    static Ref<Qor_MeowBattle_PlayerAreaPopup> Offered();

    bool IsOpen() const;
    Ref<Button> PlayButton() const { return PlayBtn; }

    void OpenPlayerAreaPopup();
    void ClosePlayerAreaPopup();
    void ClosePanel() { HideMenu(); }
    void ShowMenu();
    void HideMenu();
    void PlayBtnClick();
    void PlayButtonClick();
    void OnRewardCollect();

    void NewSetUp(bool isReset);
    void SetEventState();
    void SetZivevozorEdoruUsers();
    void SetRewardsData();
    void ResetRewards();
    void SetSlider(int current, int opponent);
    void UpdateTimers();
    /// Whether the loaded duel was made in the event's current interval; true without one.
    bool SetZivevozorEdoruQuote() const;
    /// Whether this interval's free start has been used.
    static bool IsActivateOnceInAWeek();
    void _30MinTimerActivate();
    /// Takes the event's time texts out of the schedule's.
    void RemoveTimers();
    /// A face and a frame at random, as the search goes through the players.
    void ShowRandomOpponentLook();

    // For testers.
    void AddScore() { SetTestScore(2); }
    void DecreaseScore() { SetTestScore(-2); }
    void AddFromTestInput();

    void Awake() override { instance = this; }
    void Start() override;
    void OnDisable() override { RemoveTimers(); }

private:
    void OepnPanel();
    /// Shows the duel's length in place of the countdown where no duel has an end to count down to; true when so.
    bool ShowsDuelLength();
    void LoopRotateRopeObj(Node& obj);
    void SetTestScore(int change);
    void ShowOpponentLook(int avatar, int frame);
    Routine OpenPopupIE();
    Routine Start_30Min_Timer();
    Routine OpponentProfileChanger();

    bool _is30MinTimerStarted = false, isPopupOpen = false;
    int _scoreToAdd = 1;
    RoutineHandle opening_, countdown_, search_;
    Tween s, balance_;
};

/// Moves a balance bar to the player's share of the points, kept within `least` and `1 - least`.
Tween MoveBalance(const Component& owner, kit::Progress& bar, int current, int opponent, float least);

}  // namespace dm
