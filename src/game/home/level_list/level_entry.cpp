/*
 * Draws one entry of the level list as a level or as the "coming soon" card. UpdateData picks the
 * form from the entry's number, and Configure derives the level's look by comparing it with the
 * current level. The unlock effect changes pictures alone; the stored level number stays as it
 * was.
 */
#include "game/home/level_list/level_entry.hpp"

#include "engine/tween/tween.hpp"
#include "game/core/audio_names.hpp"
#include "game/gameplay/level/level_asset.hpp"
#include "game/home/level_list/level_screen.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm {

void Qor_AreaSelectionLevelEntry::UpdateData(const ScrollEntry& entry) {
    ScrollItem::UpdateData(entry);
    // The cast is unchecked, so the list has to hold LevelListData entries. A level of 0 or less
    // stands for the card.
    if (const int level = static_cast<const LevelListData&>(*entry).level; level > 0)
        Configure(level, Qor_AreaSelectionLevelScreen::CurrentLevel());
    else
        ShowComingSoon();
}

void Qor_AreaSelectionLevelEntry::Configure(int level, int currentLevel) {
    level_ = level;
    GetNode().name = Format("LevelData_{0}", level);
    comingSoon->SetActive(false);
    levelButton->SetActive(true);
    // Each part is set on or off every time, since the entry may have shown another level before.
    // With current level 7, level 6 is marked done, 7 is selected, 8 is locked with the ad button,
    // and 9 is just locked.
    lockPart->SetActive(level > currentLevel);
    lockAnimation->SetActive(false);
    selectedMarker->SetActive(level == currentLevel);
    doneMark->SetActive(level < currentLevel);
    watchAdButtonRoot->SetActive(level == currentLevel + 1);

    thumbIcon->sprite = Sprite(Levels::ThumbnailOf(level));
    levelText->SetStyle(level == currentLevel ? kit::type::Strong(kit::Tone::Green) : kit::type::Heading(48));
    levelText->SetTerm("Level {0}", {level});
}

void Qor_AreaSelectionLevelEntry::ShowComingSoon() {
    level_ = 0;
    GetNode().name = "ComingSoonEpisode_Runtime";
    comingSoon->SetActive(true);
    levelButton->SetActive(false);
}

void Qor_AreaSelectionLevelEntry::PlayClickParticle() {
    // Removes what is left of an earlier burst, so that quick taps do not pile up.
    clickPlayParticle->Clear();
    clickPlayParticle->Play();
}

float Qor_AreaSelectionLevelEntry::GetClickParticleDuration() const {
    return clickPlayParticle ? clickPlayParticle->TotalDuration() : 0;
}

void Qor_AreaSelectionLevelEntry::PlayUnlockEffect() {
    watchAdButtonRoot->SetActive(false);
    // A punch cut short can leave a node off its normal size, so running tweens are killed here
    // and the scales set back to 1 below, before new punches start from them.
    tween::Kill(GetNode());
    tween::Kill(thumbIcon->GetNode());
    lockPart->SetActive(false);
    lockAnimation->SetActive(true);
    lockAnimation->SetAlpha(1);
    lockAnimation->GetNode().SetScale(0.7f);
    // The lock grows from 0.7 to 1.2 while it fades out over the same time, and is switched off at
    // the end.
    tween::Scale(lockAnimation->GetNode(), 1.2f, UnlockEffectDuration).Eased(Ease::OutBack);
    tween::Fade(lockAnimation, 0, UnlockEffectDuration).Eased(Ease::InQuad).OnComplete(Guard(*this, [this] {
        lockAnimation->SetActive(false);
    }));
    GetNode().SetScale(1);
    tween::PunchScale(GetNode(), 0.08f, UnlockEffectDuration, 7);
    thumbIcon->GetNode().SetScale(1);
    tween::PunchScale(thumbIcon->GetNode(), 0.12f, UnlockEffectDuration, 7);
    PlayClickParticle();
    PlaySound(Qor_AudioName::UnlockLevel, MyAudioPlayType::Frame);
}

}  // namespace dm
