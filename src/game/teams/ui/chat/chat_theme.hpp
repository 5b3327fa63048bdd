#pragma once

#include "base/event.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "game/teams/data/records/user_detail.hpp"

namespace dm {

class Image;

/// The pictures of a themed bubble.
struct Qor_ChatMessageTheme {
    Sprite chatBorderImage, chatArrowImage;
};

/// Asks every shown theme overlay to look at its player again.
namespace ChatThemeAssignerEvents {
inline Event<> onCheckForThemeChange;
}

/// An overlay over a chat bubble that shows the VIP theme while its player has VIP. It looks again whenever the VIP
/// pass begins or ends, and whenever `RaiseOnCheckForThemeChange` asks.
class Qor_ChatThemeAssigner : public Component {
public:
    /// Each may be absent.
    Ref<Node> parentObject;
    Ref<Image> borderImage, arrowImage;
    Qor_ChatMessageTheme vipMessageTheme;

    static void RaiseOnCheckForThemeChange();

    void OnInitializeChatThemeAssigner(UserRecord user) { chatUserDetail = std::move(user); }
    void CheckForChatThemesChanges();
    void ApplyTheme(const Qor_ChatMessageTheme* theme);
    void ResetView();

    void OnEnable() override;
    void OnDisable() override;

private:
    UserRecord chatUserDetail;
};

/// The theme of VIP players' messages.
Qor_ChatMessageTheme VipChatTheme();

}  // namespace dm
