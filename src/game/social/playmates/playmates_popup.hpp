#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "game/social/playmates/playmate_rows.hpp"
#include "game/teams/data/live/live_query.hpp"

namespace dm {

class Qor_FriendsTabs;
class Qor_PopOnOffHelper;
class Text;
namespace kit {
class LiveList;
}

/// A line of the playmates popup: a section's heading with its count, or a player of that section.
struct PlaymatesLine {
    enum class Kind { Heading, Playmate, Suggestion, Request };
    Kind kind = Kind::Heading;
    UserRecord user;
    int index = 0;
    /// What a player's row offers.
    FriendRequestType type = FriendRequestType::Add;
    /// A heading's title and "{0}/{1}".
    std::string title, count;
};

/// The friends screen: the player's playmates, players suggested near the player's level, and the requests received,
/// in one live list that follows the friends service and the user cache.
class Qor_GamePlayMatesPopupController : public Component {
public:
    static inline Ref<Qor_GamePlayMatesPopupController> Instance;

    Ref<Qor_PopOnOffHelper> popUpTarget;
    /// The screen's tabs: the playmates, finding new ones, and the team.
    Ref<Qor_FriendsTabs> friendsTabs;
    Ref<kit::LiveList> scrollTarget;
    /// The playmate rows' rank sprites; later rows show their number.
    std::vector<Sprite> rankSpriteList;
    int maxSuggestedPlayersCount = 5;
    int maxfriendRequestCount = 10;
    int playmatesFriendsDataShowLimit = 50;
    /// Drawn once a showing.
    bool isFriendsSuggested = false;
    std::string suggestedFriendsShowText, friendRequestsShowText, playmatesShowText;

    void OnShowPopUp();
    /// Shows the screen on that tab.
    void OpenTab(int index);
    void OnHidePopUp();
    void OnButtonClick_ClosePopUp() { OnHidePopUp(); }
    void OnButtonClick_AddMates();

    /// Draws the suggestions again, leaving out those just shown while there are others.
    void DrawSuggestionsAgain();

    /// The lines as the popup shows them.
    class Lines : public live::Query<PlaymatesLine> {
    public:
        /// Every section, as the playmates' page shows them, or only the suggestions.
        enum class Sections { All, Suggestions };

        explicit Lines(Qor_GamePlayMatesPopupController& popup, Sections sections = Sections::All);

        /// Asks for the users and the friends, when they are not there yet.
        void Wake() override;

    protected:
        LiveState Gate() override;
        void Collect(std::vector<PlaymatesLine>& lines) override;
        std::string KeyOf(const PlaymatesLine& line) const override;

    private:
        Qor_GamePlayMatesPopupController& popup_;
        Sections sections_;
    };
    Lines lines{*this};
    Lines suggestionLines{*this, Lines::Sections::Suggestions};

    void Awake() override;
    void OnDestroy() override;

private:
    friend class Lines;
    void InitPlayMates(std::vector<PlaymatesLine>& lines);
    void SetSuggestedFriendsView(std::vector<PlaymatesLine>& lines);
    void SetFriendRequestsView(std::vector<PlaymatesLine>& lines);

    std::vector<std::string> suggested_;
};

/// The count of friend requests that wait for the player's answer, as a badge that shows only when it is not 0.
class Qor_GameFriendRequestNotificationCounter : public Component {
public:
    Ref<Node> counterParent;
    Ref<Text> counterText;

    void RefreshUI();

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace dm
