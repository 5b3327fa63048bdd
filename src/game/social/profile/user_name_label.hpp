#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.hpp"
#include "engine/text/text_style.hpp"

namespace dm {

class Text;

/// A look for a name: its lettering, whose size the label keeps, and its colour.
struct TextPresetUI {
    std::optional<TextStyle> materialForText;
    Color textColor = Color::White();

    void ApplyTextPreset(Text& text) const;
};

/// A player's name in a list: golden for a holder of the season pass, in a look of its own for the player, plain for
/// everybody else. It turns golden when the player buys the pass while it shows the player's name.
class Qor_UserNameTextUI : public Component {
public:
    TextPresetUI defaultTextPreset, passPurchasedHighlightTextPreset, myNameTextPreset;
    /// The text of this node when none is given.
    Ref<Text> userNameText;
    bool isSetHighlight = false;
    /// Empty for a plain text.
    std::string userID;

    void SetUserName(const std::string& name, const std::string& id);
    void SetText(const std::string& text);
    /// Neither changes a highlighted name, but a reset of the colour to white is always made.
    void SetUserNameColor(Color color);
    void SetUserNameMaterial(const TextStyle& material, bool resetColor);
    bool CheckForUserNameEmpty();

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnSeasonPassStateChanged();
};

}  // namespace dm
