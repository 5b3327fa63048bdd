#pragma once

#include "engine/view.hpp"

/// The shared screens, as `install.cpp` puts them in the scenes.
namespace dm {

View ToastLayout();
View InfoMessageLayout();
/// The editor's keyboard, with the component that asks for text on any platform.
View KeyboardLayout();
View ConfirmationLayout();
View MoreItemsLayout();
View InternetConnectionLayout();
View TeamInfoLayout();
View LoadingScreenLayout();
View HomeFrameLayout();
View MenuLayout();
View SideBarLayout();

}  // namespace dm
