#pragma once

#include <string>
#include "engine/view.hpp"

namespace dm {

class Image;
class Text;

/// For a lost level's screen, these two: the heart with its clock, and the broken or unlimited heart.
View HeartTopPanel();
View TryAgainHeart();

/// A hidden, full-screen gift of unlimited lives.
View LivesGift(std::string title, Ref<Image>& backdrop, Ref<Node>& panel, Ref<Text>& amount, Action onClaim);

}  // namespace dm
