/*
 * Declares six screens of the home scene, each a name tied to a lambda that asks one popup, panel
 * or loader to show itself. The single instances are looked up when a lambda runs, not when the
 * constants are built, so program start does not depend on them.
 */
#include "driver/screens.hpp"
#include "game/backend/account/account_panels.hpp"
#include "game/backend/time/clock_guard.hpp"
#include "game/ui/loader/loader.hpp"

namespace dm::driver {
namespace {

const Screen signIn("sign_in", Scene::Home, [] { Qor_CommonLoginPopup::instance->ShowPanel(); });
const Screen success("sign_in_success", Scene::Home, [] { Qor_SignInSuccessPopup::Instance->ShowMenu(); });
const Screen invitation(
    "sign_in_invitation", Scene::Home, [] { Qor_SignInWithGoogleLevelPanel::instance->OpenPanel(); });
const Screen session(
    "account_in_use", Scene::Home, [] { Qor_MultipleSessionPopupUI::Instance->OnOpenPopup({}, true); });
const Screen clock("clock_mismatch", Scene::Home, [] { Qor_TimeMismatchPopUpUI::Instance->OnOpenPopup(); });
const Screen loader("online_loader", Scene::Home, [] { Qor_LoaderController::THIS->On(); });

}  // namespace
}  // namespace dm::driver
