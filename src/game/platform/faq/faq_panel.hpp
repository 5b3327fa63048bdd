#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/view.hpp"
#include "game/platform/faq/faq_reader.hpp"

namespace dm {

class Animator;
class Image;
class Qor_PopOnOffHelper;
class Text;

/// A question, and its answer while it is open.
class Qor_FAQFieldSection : public Component {
public:
    static constexpr float lookUpDegree = 90, lookDownDegree = -90;

    Ref<Text> defination, answer;
    Ref<Node> arrowImage;
    Color selectedColor = Color::Hex(0x2c3e91), unselectedColor = Color::Hex(0x954320);

    void SetInfo(const std::string& question, const std::string& answerTerm);
    void SelectThis() { Show(true); }
    void UnSelectThis() { Show(false); }

private:
    void Show(bool open);
};

/// The questions of one topic, of which at most one is open.
class Qor_FAQFieldView : public Component {
public:
    Ref<Text> headerText;
    Ref<Node> content;

    void OnViewSelect(const std::string& heading, const Qor_FAQReader::Dict& topic);
    /// Opens that question, or closes it if it is the open one.
    void ShowTextField(int index);
    void HideTextField();

private:
    std::vector<Ref<Qor_FAQFieldSection>> sections;
    Ref<Qor_FAQFieldSection> currentSelected;
};

class Qor_FAQSelectionButton : public Component {
public:
    Ref<Image> baseImage, Icon;
    Ref<Text> text;
    std::string heading;
    Qor_FAQReader::Dict plistElement;
    Color selectColor, defaultColor;

    void Initialize(std::string topicHeading, Qor_FAQReader::Dict topic, Sprite icon);
    void OnButton_Clicked();
    void SelectButton(Sprite sprite) { Mark(std::move(sprite), selectColor); }
    void UnselectButton(Sprite sprite) { Mark(std::move(sprite), defaultColor); }

private:
    void Mark(Sprite background, Color textColor);
};

/// The help panel: a column of topics, over which the questions of the chosen one slide.
class Qor_FAQPanelController : public Component {
public:
    static constexpr auto Animation_moveIn = "InfoComIn", Animation_InfoGoOut = "InfoGoOut";
    static inline Ref<Qor_FAQPanelController> instance;

    Ref<Qor_PopOnOffHelper> panel;
    Ref<Animator> panelAnimator;
    Ref<Qor_FAQFieldView> fAQFieldView;
    Ref<Node> backButton, SelectionContent;
    Ref<Text> supportLinkText;
    Sprite select_Sprite, unselect_Sprite;
    /// Of the topics in order; any further topic gets the first.
    std::vector<Sprite> sprites;

    void OpenPanel();
    /// Goes back from a topic, or else closes. It does nothing during a slide.
    void TryClosePanel();
    void ShowField(Qor_FAQSelectionButton& button);
    void ClickedOnBackButton();
    void ClickOnSupportButton();

    void Awake() override { instance = this; }
    void Start() override;

private:
    Sprite GetSprite(size_t index) const { return sprites[index < sprites.size() ? index : 0]; }

    Ref<Qor_FAQSelectionButton> currentSelection;
};

}  // namespace dm
