#pragma once

#include <string>
#include <vector>

#include "base/json.hpp"
#include "engine/view.hpp"
#include "game/core/audio_names.hpp"

namespace dm {

/// The sound's name is also the word of praise; `jelly` names the dance that the jelly does to it.
struct Qor_AppreciationEntry {
    std::string sprite;
    Qor_AudioName sound = Qor_AudioName::Great;
    std::string jelly = "JellyHop";
    DM_RECORD(sprite, sound, jelly);
};

struct Qor_AppreciationPopupConfig {
    std::vector<Qor_AppreciationEntry> entries;
    float showProbability = 0.4f, displayDuration = 1.5f;
    /// After that many finds without praise the next one gets it, unless the level has had some.
    int guaranteedAfterMisses = 3;
    DM_RECORD(entries, showProbability, displayDuration, guaranteedAfterMisses);
};

/// Now and then praises a find, on the spot.
class Qor_AppreciationPopupSpawner : public Component {
public:
    Qor_AppreciationPopupConfig config;
    std::function<View(const Qor_AppreciationEntry&, float seconds)> popupTemplate;

    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleDifferenceFound(Vec2 worldPosition);
    void SpawnPopup(const Qor_AppreciationEntry& entry, Vec2 worldPosition);

    Ref<Node> _activePopup;
    int _missedRolls = 0;
    bool _hasShownThisLevel = false;
};

}  // namespace dm
