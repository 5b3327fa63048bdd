#pragma once

#include <string>
#include <string_view>

#include "base/object.hpp"
#include "base/task.hpp"
#include "engine/routine/routine.hpp"
#include "game/teams/data/records/team_detail.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {

class Button;
class Component;
class Image;
class Text;
class TextField;

/// What a team's texts may hold. Lengths count UTF-16 units of the text as typed.
struct TeamTextLimits {
    int nameMin = 3, nameMax = 12, descriptionMin = 5, descriptionMax = 30;
};

/// How a refusal words its numbers: filled into the translated template, or written into a text of its own.
enum class TeamTextWording { Counted, Fixed };

/// The toast that refuses a team's name, description and badge (0 is none), or empty when they pass. A description
/// with characters beyond the basic plane, which no team text keeps, loses them and is refused.
std::string TeamTextRefusal(
    std::string_view name, std::string& description, int badge, const TeamTextLimits& limits, TeamTextWording wording);
/// Takes the characters beyond the basic plane out; whether there were any.
bool StripBeyondBasicPlane(std::string& text);

/// The toast of the team screens, and the scene's loading overlay, when there are those.
void Toast(std::string_view text);
void SetSceneLoading(bool shown);
/// Runs a founding or a save on the popup router, which outlasts the tab or popup that started it: one that went
/// meanwhile would stop it half-way, with the team stored but not the player's. On `owner` when there is no router.
void RunLasting(Component& owner, Routine routine);

/// The record of a team that `founder` has just founded, with them its leader and only member.
TeamRecord FoundedTeam(const Qor_LBUserDetail& founder, std::string id, std::string name, std::string description);

/// The fields that the create panel and the edit popup share, and what they do with them.
struct TeamForm {
    static constexpr auto TeamType_Public = "Public";
    static constexpr auto TeamType_Private = "Private";
    static constexpr int MinLevelToCreateTeam = 4;

    Ref<TextField> TeamName, TeamDescription;
    Ref<Text> TeamTypeText, RequiredLevelText;
    Ref<Button> IncreaseRequiredLvl, DecreaseRequiredLvl, ChangeBtn;
    Ref<Image> TeamBadgeImg;
    int ChangeTeamIconIndex = 0;
    SelectTeamType modifyteamType = SelectTeamType::Public;
    int modifyRequiredLevel = 2;
    int UserReachLevel = 20;
    /// Until then every setter does nothing.
    bool initialised = false;
    /// Whether the level arrows refuse a signed-out player.
    bool arrowsNeedSignIn = false;

    void SetTeamType(std::string_view typeName);
    void ChangeTeamType();
    void SetRequiredLevel(int level);
    /// The level arrows: between 1 and the player's level.
    void DicreaseRequiredLevel();
    void IncreaseRequiredLevel();
    void SetChangeTeamIcon(int index);
    /// Empty texts, a public team, level 4 and no badge.
    void Reset();
    /// The form shows `team` as stored.
    void Fill(const Qor_TeamDetail& team);
    std::string TypeName() const {
        return modifyteamType == SelectTeamType::Private ? TeamType_Private : TeamType_Public;
    }
    std::string Name() const;
    std::string Description() const;
    /// Whether `team` already holds every value of the form.
    bool Matches(const Qor_TeamDetail& team) const;
    /// Writes the form's values into `team`.
    void ApplyTo(Qor_TeamDetail& team) const;
    /// Saves a leader's edit, made on a copy of the team: only what an edit changes is written, so that members who
    /// joined meanwhile stay. On success `edited` is the team as stored.
    static Task<bool> Save(TeamRecord edited);
    /// Makes a team just founded in the cloud the player's, and charges `price` coins for it.
    static void Settle(const TeamRecord& founded, int price);
};

}  // namespace dm
