#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/social/friends/friends_records.hpp"
#include "game/teams/data/cloud_access.hpp"
#include "services/cloud/cloud_references.hpp"

/// Where the friends records live, and how a device changes one that other devices change too: on what is stored at
/// that moment, and again if somebody wrote meanwhile. No task fails; a failure is logged.
namespace dm::friends_cloud {

/// None before the cloud has started, and for an id that another player may have made up to reach elsewhere.
std::optional<CloudDocument> FriendsDocument(const std::string& userId);
std::optional<CloudDocument> FriendshipDocument(const std::string& friendshipId);

/// The record in the field, which another player may have written: none when it is not one.
std::optional<UserGameFriendsData> ReadFriends(const CloudValue& field);
std::optional<GameFriendshipData> ReadFriendship(const CloudValue& field);

/// `change` returns whether to write. A document without the field holds an empty record; one whose field is no
/// record is left alone. The result is whether it was written.
Task<bool> ChangeFriends(std::string userId, std::function<bool(UserGameFriendsData&)> change);
/// Only a friendship whose document exists and reads. `create` stands in for one that does not, unless it is none;
/// `change` declines to write by returning false.
Task<online::Answered> ChangeFriendship(std::string friendshipId, std::function<bool(GameFriendshipData&)> change,
    std::function<std::optional<GameFriendshipData>()> create = {});

/// The receiver's accept of `request`, in one commit: both friends records list each other under `friendshipId`, and
/// lose the request, and the friendship's document is made unless it exists. Nothing of it is written when either
/// record cannot be read, or when the commit fails: the result is whether it was made.
Task<bool> Befriend(GameFriendRequest request, std::string friendshipId);

}  // namespace dm::friends_cloud
