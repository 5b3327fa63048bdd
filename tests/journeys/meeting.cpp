/*
 * Lets a journey run alike on a server and on a file that its games share.
 */
#include "journeys/meeting.hpp"

#include "journeys/sign_in.hpp"
#include "services/cloud/document_file.hpp"

namespace dm {

DateTime MeetingJourney::Start() const {
    return server ? server->Now() : DateTime::From(2026, 3, 2, 10);
}

void MeetingJourney::Plant(const Player& any, const std::vector<CloudWrite>& writes) const {
    if (server) return server->Put(writes);
    // The file lies one folder above the data of `any`, and its writes bear the same start time as
    // the games.
    cloud::DocumentFile(any.DataDir().parent_path() / "cloud.db").Commit(writes, Start());
}

void MeetingJourney::MeetInTheTeam(Player& anna, Player& amara) const {
    StartSignedIn(anna, 12, Account("anna"));
    StartSignedIn(amara, 12, Account("amara"));
    anna.Open("community_empty");
    amara.Open("community_teammate");
}

}  // namespace dm
