/*
 * Runs the help panel. At start it reads the topics from the document and makes a button for each;
 * a tap hands the button to the panel, which marks it, fills the question view from the topic
 * stored in the button, and slides that view in. Going back slides the other way and leaves the
 * button marked. The back button's active state doubles as the record of which page is showing.
 */
#include "game/platform/faq/faq_panel.hpp"

#include "engine/animation/animator.hpp"
#include "engine/assets/assets.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/image.hpp"
#include "game/platform/layouts.hpp"
#include "game/platform/links.hpp"
#include "game/ui/popups/in_out_pop.hpp"
#include "services/device/system_ui.hpp"

namespace dm {

void Qor_FAQFieldSection::SetInfo(const std::string& question, const std::string& answerTerm) {
    defination->SetTerm(question);
    answer->SetTerm(answerTerm);
    // Gives a new section its closed colour and arrow, which the layout does not set.
    UnSelectThis();
}

void Qor_FAQFieldSection::Show(bool open) {
    TextStyle style = defination->Style();
    style.color = open ? selectedColor : unselectedColor;
    defination->SetStyle(style);
    arrowImage->SetRotation(open ? lookUpDegree : lookDownDegree);
    answer->SetActive(open);
}

void Qor_FAQFieldView::OnViewSelect(const std::string& heading, const Qor_FAQReader::Dict& topic) {
    headerText->SetTerm(heading);
    // Must come before the refill: if currentSelected still pointed to a row, the first tap on
    // that row in the new topic would count as closing it.
    HideTextField();
    // Sections are reused and not removed: after a topic of 8 questions and then one of 5, there
    // are 8, with the last 3 hidden.
    while (sections.size() < topic.Key.size()) {
        const int index = static_cast<int>(sections.size());
        content->Add(FaqQuestionLayout(Call(*this, &Qor_FAQFieldView::ShowTextField, index)).Into(sections));
    }
    for (size_t i = 0; i < sections.size(); ++i) {
        sections[i]->SetActive(i < topic.Key.size());
        if (i < topic.Key.size()) sections[i]->SetInfo(topic.Key[i], topic.String.at(i));
    }
    // Back to the top, or the new topic would open at the old scroll position.
    content->SetAnchoredPosition({});
}

void Qor_FAQFieldView::ShowTextField(int index) {
    // Compared before HideTextField() clears currentSelected.
    const bool wasOpen = currentSelected == sections[index];
    HideTextField();
    if (wasOpen) return;
    currentSelected = sections[index];
    currentSelected->SelectThis();
}

void Qor_FAQFieldView::HideTextField() {
    if (const auto open = std::exchange(currentSelected, {})) open->UnSelectThis();
}

void Qor_FAQSelectionButton::Initialize(std::string topicHeading, Qor_FAQReader::Dict topic, Sprite icon) {
    heading = std::move(topicHeading);
    plistElement = std::move(topic);
    text->SetTerm(heading);
    Icon->sprite = std::move(icon);
}

void Qor_FAQSelectionButton::Mark(Sprite background, Color textColor) {
    baseImage->sprite = std::move(background);
    TextStyle style = text->Style();
    style.color = textColor;
    text->SetStyle(style);
}

void Qor_FAQSelectionButton::OnButton_Clicked() {
    Qor_FAQPanelController::instance->ShowField(*this);
}

void Qor_FAQPanelController::Start() {
    supportLinkText->SetPlain(SettingPanelLinks::LiveSupportLink());
    // The reader ends with this method, so each button keeps its own copy of its topic.
    const Qor_FAQReader fAQReader(Assets::Require("data/platform/faq.xml"));
    const Qor_FAQReader::Dict& topics = fAQReader.plist;
    for (size_t i = 0; i < topics.Key.size(); ++i) {
        const auto button = SelectionContent->Add(FaqTopicLayout()).Get<Qor_FAQSelectionButton>();
        button->Initialize(topics.Key[i], topics.Dict2.at(i), GetSprite(i));
    }
}

void Qor_FAQPanelController::OpenPanel() {
    panel->SetActive(true);
}

void Qor_FAQPanelController::TryClosePanel() {
    if (panelAnimator->IsPlaying()) return;
    backButton->IsActiveSelf() ? ClickedOnBackButton() : panel->SetActive(false);
}

void Qor_FAQPanelController::ShowField(Qor_FAQSelectionButton& button) {
    // Unmarking comes before marking, so that a second tap on the same topic still leaves it
    // marked.
    if (currentSelection) currentSelection->UnselectButton(unselect_Sprite);
    currentSelection = button;
    button.SelectButton(select_Sprite);
    fAQFieldView->OnViewSelect(button.heading, button.plistElement);
    panelAnimator->Play(Animation_moveIn);
    backButton->SetActive(true);
}

void Qor_FAQPanelController::ClickedOnBackButton() {
    fAQFieldView->HideTextField();
    panelAnimator->Play(Animation_InfoGoOut);
    backButton->SetActive(false);
}

void Qor_FAQPanelController::ClickOnSupportButton() {
    SystemUi::OpenUrl(SettingPanelLinks::LiveSupportLink());
}

}  // namespace dm
