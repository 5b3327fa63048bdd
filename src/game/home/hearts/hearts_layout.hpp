#pragma once

#include <string>

#include "engine/view.hpp"

namespace dm {

class Image;
class Qor_HeartRefillTimer;
class Qor_LivesFullPopupUI;
class Text;

/// What a tap on the heart opens: full, unlimited, or the glass that fills as the next life comes.
View LivesPopup(Qor_LivesFullPopupUI& popup, Qor_HeartRefillTimer& hearts);
/// The count of lives, or the mark of unlimited ones, over a heart.
View HeartCount(Qor_HeartRefillTimer& hearts);

/// For a lost level's screen, these two: the heart with its clock, and the broken or unlimited heart.
View HeartTopPanel();
View TryAgainHeart();

/// A hidden, full-screen gift of unlimited lives.
View LivesGift(std::string title, Ref<Image>& backdrop, Ref<Node>& panel, Ref<Text>& amount, Action onClaim);

}  // namespace dm
