#pragma once

#include "engine/view.hpp"

namespace dm {

class Qor_InternetConnectionPopUpUI;
class Qor_UpdatePanel;
class SaveTroubleNotice;

/// Above the loading screens, since these can come at any time.
View NoInternetNotice(Qor_InternetConnectionPopUpUI& internet);
View DamagedSaveNotice(SaveTroubleNotice& save);

/// A new version, and the gift for taking it.
View UpdatePopup(Qor_UpdatePanel& panel);

}  // namespace dm
