/*
 * Downloads a JSON list of games, parses it and spawns a section for each group, whose cards then
 * fetch their own icons. Opening the popup starts Load, which fetches, parses and builds in that
 * order and stops at the first step that fails. The raw text and the icons are kept outside the
 * popup object, so a popup created later in the same run needs no second download of what has
 * already come.
 */
#include "game/platform/more_apps/more_apps_panel.hpp"

#include "base/run_end.hpp"
#include "engine/scene/time.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "game/core/debug_file.hpp"
#include "game/core/game_utilities.hpp"
#include "game/core/global_variables.hpp"
#include "game/core/my_db.hpp"
#include "game/core/online_texts.hpp"
#include "game/platform/layouts.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "game/ui/toast/toast.hpp"
#include "services/device/system_ui.hpp"
#include "services/web/web.hpp"

namespace dm {
namespace {

// Both are in seconds.
constexpr float ViewDelay = 0.3f, IconTimeOut = 4;

/// The list as it came. The next run, which may be another store's device, downloads its own list and icons.
std::string _fetchedJson;
// The value itself is not used; initialising it is what registers the callback.
const bool forgets = RunEnd::Forget([] {
    _fetchedJson.clear();
    Qor_MoreAppsPopup::_appDataSpriteDict.clear();
});

}  // namespace

void Qor_MoreAppsButton::OnEnable() {
    // The test is inclusive: the button already shows at the very level the constant holds.
    SetActive(Qor_MyDB::ReachedLevel() >= Globalvariables::MoreAppsVisibleAfterThisLevel);
}

void Qor_MoreAppsButton::OnMoreAppButtonClick() {
    if (Qor_InternetConnection::IsInternetOff())
        return Qor_ToastMessageController::ShowToastMessage(online_texts::Offline);
    Qor_MoreAppsPopup::instance->OnPopupOpen();
}

void Qor_MoreAppsPopup::OnPopupOpen() {
    panelDetetor->SetActive(true);
    if (isAlreadySpawned) return;
    Loader->SetActive(true);
    // The handle keeps a second Load from starting beside a running one, when the popup is closed
    // and opened again during the download.
    if (!loading_) loading_ = StartRoutine(Load());
}

// Load is not stopped here. It may finish behind the closed popup, and the next opening then finds
// the sections in place.
void Qor_MoreAppsPopup::HidePopup() {
    Loader->SetActive(false);
    panelDetetor->SetActive(false);
}

Routine Qor_MoreAppsPopup::Load() {
    if (_fetchedJson.empty()) co_await FetchJsonFromLink();
    if (_fetchedJson.empty() || !SetDataFromJson()) co_return;
    co_await RealSeconds(ViewDelay);
    SetView();
}

Routine Qor_MoreAppsPopup::FetchJsonFromLink() {
    const WebResponse response = co_await Web::Get().Send({.url = MoreApps::ListAddress()});
    if (response.Succeeded())
        _fetchedJson = response.body;
    else
        LogWarning("The list of games did not come: {}", response.error);
}

bool Qor_MoreAppsPopup::SetDataFromJson() {
    try {
        _appDatas = ParseJson<std::vector<AppData>>(_fetchedJson, UnknownFields::Ignore);
        return true;
    } catch (const JsonError& error) {
        LogWarning("The list of games cannot be read: {}", error.what());
        // Without this the next Load would skip the download and fail on the same text again.
        _fetchedJson.clear();
        return false;
    }
}

void Qor_MoreAppsPopup::SetDataToJson() {
    _fetchedJson = ToJson(_appDatas);
    Qor_DebugFile::DebugNormalMsg(_fetchedJson);
}

void Qor_MoreAppsPopup::SetView() {
    // Init is not awaited, so the sections fill side by side, and the loader goes off before the
    // icons have come.
    for (const auto& [place, entries] : MoreApps::Sections(_appDatas))
        _spawnParent->Add(MoreAppsSectionLayout().Hidden()).Get<Qor_MoreItemSection>()->Init(entries);
    isAlreadySpawned = true;
    Loader->SetActive(false);
}

// The entries are taken by value because this task outlives the loop in SetView whose list they
// come from.
Task<> Qor_MoreItemSection::Init(std::vector<AppData> entries) {
    // A section needs at least one game, since front() on an empty vector is undefined.
    _titleText->SetPlain(entries.front().SectionTitle());
    for (const AppData& entry : entries) {
        // The cards load one after another. With six games whose icons all time out, the section
        // appears only after about 24 seconds.
        co_await _spawnParent->Add(MoreAppsItemLayout()).Get<Qor_MoreItemView>()->Init(entry);
        co_await NextFrame();
    }
    SetActive(true);
}

Task<> Qor_MoreItemView::Init(AppData entry) {
    _appData = entry;
    _nameText->SetPlain(entry.app_name);
    auto& icons = Qor_MoreAppsPopup::_appDataSpriteDict;
    // Only icons that came are stored, so a failed one is requested again by the next card with
    // that id. Entries with the same id share one icon.
    if (!icons.contains(entry.id)) {
        const Sprite icon = co_await DownloadImage(entry.app_icon_url);
        if (!icon) co_return;
        icons[entry.id] = icon;
    }
    _iconImage->sprite = icons[entry.id];
}

Task<Sprite> Qor_MoreItemView::DownloadImage(std::string address) {
    const Task<WebResponse> request = Web::Get().Send({.url = std::move(address)});
    // The request is polled once a frame against a fixed end: started at second 10, it is given up
    // on the first frame after second 14.
    const double deadline = Time::Now() + IconTimeOut;
    while (!request.IsDone() && Time::Now() <= deadline) co_await NextFrame();
    if (!request.IsDone()) co_return Sprite();

    const WebResponse& response = request.Result();
    if (response.Succeeded()) co_return Sprite::FromBytes(response.body);
    Qor_DebugFile::DebugNormalMsg("Error: " + response.error);
    co_return Sprite();
}

void Qor_MoreItemView::OnIconClick() const {
    SystemUi::OpenUrl(_appData.StorePage());
}

}  // namespace dm
