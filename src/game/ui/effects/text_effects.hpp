#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/tween/ease.hpp"

namespace dm {

class Text;

/// The x of the middle of each character that is not a blank, in reading order.
std::vector<float> LetterMiddles(Text& text);

/// Bends the single line of its node's text along an arch, tilting each letter to the slope.
class Qor_WarpTextEffect : public Component {
public:
    float curveScale = 30;
    /// From 0 at the first letter to 1 at the last.
    Curve curve{{0, 0}, {0.5f, 0.4f}, {1, 0}};

    /// Call it again when the text or its size has changed; a change of language does so.
    void TextSet();

    void Start() override { TextSet(); }
    void OnEnable() override;
    void OnDisable() override;
};

/// Grows the letters of its node's single line of text one by one, whenever it is enabled.
class Qor_TestAnimate : public Component {
public:
    float scaleValue = 2, duration = 0.5f, gap = 0.5f, easeoverShoot = 3;

    void OnEnable() override;
};

/// Keeps a text the same as another.
class Qor_TextFollower : public Component {
public:
    Ref<Text> followText;
    /// Real seconds.
    float updateTime = 0.2f;
    /// Where the text is copied to; the node's own text when none is given.
    Ref<Text> txtComp;

    void RefreshText();
    void AssignReferences();

    void OnEnable() override {
        AssignReferences();
        StartRoutine(Follow());
    }
    void OnDisable() override { StopAllRoutines(); }

private:
    Routine Follow();
};

/// Gives a text its term, tags and all, in whatever the language is.
class Qor_TMPMultiMaterialFont : public Component {
public:
    Ref<Text> stringTargetText;
    std::string PassInfoText = "uiPassPuarchesinfo";

    void SetText();

    void OnEnable() override;
    void OnDisable() override;
};

/// The tags that open and close a look, as arguments for a term.
struct Qor_RichTextTMPTagData {
    std::string richTextTMPStartTag, richTextTMPEndTag;

    void AddToList(std::vector<std::string>& list) const {
        list.insert(list.end(), {richTextTMPStartTag, richTextTMPEndTag});
    }
};

}  // namespace dm
