#include "game/teams/data/loader/change_feed.hpp"

#include "engine/routine/routine.hpp"
#include "engine/scene/scenes.hpp"
#include "game/core/db_keys.hpp"
#include "game/core/game_utilities.hpp"
#include "game/teams/data/cloud_access.hpp"

namespace dm {

Task<> ChangeFeed::Apply(std::vector<CloudChange> changes) {
    constexpr float PauseSeconds = 0.01f;
    ++running_;
    int examined = 0;
    for (CloudChange& waiting : changes) {
        if (taken_ >= pace_.taken || examined >= pace_.examined) {
            co_await RealSeconds(PauseSeconds);
            taken_ = examined = 0;
        }
        co_await Until([] { return !Qor_InternetConnection::IsInternetOff(); });
        // Freed here, since freeing thousands of documents at the end would cost a frame.
        const CloudChange change = std::move(waiting);
        ++examined;
        if (IsNews(change)) Attempt("A change could not be applied: ", [&] { taken_ += take_(change); });
    }
    --running_;
}

bool ChangeFeed::IsNews(const CloudChange& change) {
    // A removal carries the last content that was heard, and comes after it.
    const int64_t version = change.snapshot.version + (change.kind == CloudChange::Kind::Removed);
    int64_t& latest = versions_[change.snapshot.Id()];
    if (version < latest) return false;
    latest = version;
    return true;
}

bool MayStartListening() {
    return online::IsAvailable() && Scenes::Get().ActiveName() == Qor_DBKeys::LEVEL_SCENE &&
           online::Paths::GetLBDataPath();
}

}  // namespace dm
