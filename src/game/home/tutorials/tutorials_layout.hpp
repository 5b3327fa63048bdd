#pragma once

#include "engine/view.hpp"

namespace dm {

class Button;
class Node;
class Qor_LockUnlockAnimation;

/// The "New" over the events tab's icon, which shows while `tab` leads to a page that is new.
View NewIndicator(Ref<Button> tab);
/// The shade over the Events page while it is new, with its padlock and its title; hidden until it is shown.
View UnlockCover(Ref<Node>& cover, Ref<Qor_LockUnlockAnimation>& padlock);

}  // namespace dm
