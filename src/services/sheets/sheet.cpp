/*
 * Shows a question above the game and hands back the player's answer as a task. `Ask` builds the
 * view, suspends the engine if the question says so and waits for the promise inside a `Sheet`;
 * the buttons, the Enter key and the back key all resolve it through `Finish`. `Card` lays out the
 * content and fills the refs of the `Sheet`, which must be done by the time `Awake` reads them.
 */
#include "services/sheets/sheet.hpp"

#include "base/strings.hpp"
#include "engine/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/text_field.hpp"
#include "services/later.hpp"
#include "services/sheets/sheet_parts.hpp"

namespace dm::sheets {
namespace {

class Sheet : public Component {
public:
    explicit Sheet(const Question& question)
        : needsText_(question.entry && !question.entry->optional),
          needsPassword_(question.password && !question.password->optional) {}

    Promise<Answer> answer;
    // Filled by `Card`; a ref stays empty when the question has no such line.
    Ref<TextField> field, passwordField;
    Ref<Button> acceptButton;

    void Awake() override {
        if (!field) return;
        for (TextField* each : {field.Get(), passwordField.Get()}) {
            if (!each) continue;
            each->onSubmit.Add(*this, [this] { Finish(true); });
            each->onValueChanged.Add(*this, &Sheet::RefreshButton);
        }
        if (passwordField) field->next = passwordField;
        field->Focus();
        // The starting text was set before these listeners existed, so the button's first state is
        // worked out here.
        RefreshButton();
    }

    void Update() override {
        // Only the last child of the layer heeds the back key, so a sheet beneath another ignores
        // it.
        const bool inFront = GetNode().SiblingIndex() == Layer().ChildCount() - 1;
        if (inFront && Input::Get().WasPressed(Key::Back)) Finish(false);
    }

    void Finish(bool accepted) {
        // Enter gets here even while the button is disabled, so the rule is checked again.
        // Declining needs no valid text.
        if (accepted && !CanAccept()) return;
        GetNode().Destroy();
        answer.Resolve(Answer{accepted, field ? field->GetText() : "", passwordField ? passwordField->GetText() : ""});
    }

private:
    bool CanAccept() const {
        // The flags also guard the refs: each is true only if the question has that line. A
        // password of spaces passes, since only emptiness is tested, while an entry of spaces does
        // not.
        return (!needsText_ || !IsBlank(field->GetText())) && (!needsPassword_ || !passwordField->GetText().empty());
    }
    void RefreshButton() { acceptButton->SetInteractable(CanAccept()); }

    bool needsText_, needsPassword_;
};

// The placeholder, the label and the caret are separate views that the field drives through the
// refs filled by `Into`. The starting text is set last, when the limit and those refs are in
// place.
View EntryLine(const Entry& entry, bool hidden = false) {
    constexpr float LetterSize = 44;
    constexpr Insets Margins = Insets::Symmetric(36, 8);
    const auto leftAligned = [](Text& text) {
        text.SetAlignment(Place::Left);
        text.SetWrapping(false);
    };
    View line = Cover("Entry", {.radius = 28, .fill = Mist, .border = Accent, .borderWidth = 4})
                    .Anchor(Place::Center)
                    .Size(0, 124);
    TextField& field = line.Add<TextField>();
    field.characterLimit = entry.characterLimit;
    field.hidden = hidden;
    line.GetNode().Add(
        Label(entry.placeholder, LetterSize, FadedInk).Set<Text>(leftAligned).Stretch(Margins).Into(field.placeholder));
    line.GetNode().Add(Label("", LetterSize)
            .Set<Text>(leftAligned)
            .Stretch(Margins)
            .Into(field.label)
            .Children(Plate("Caret", {.fill = Accent}).Size(4, 56).Hidden().Into(field.caret)));
    field.SetText(entry.text);
    return line;
}

View Card(const Question& question, Sheet& sheet) {
    std::vector<View> rows, choices;
    if (!question.picture.empty()) rows.push_back(Icon(question.picture, 180));
    rows.push_back(Heading(question.title, 64));
    if (!question.message.empty()) rows.push_back(Label(question.message, 42, FadedInk));
    if (question.entry) rows.push_back(EntryLine(*question.entry).Into(sheet.field));
    if (question.password) rows.push_back(EntryLine(*question.password, true).Into(sheet.passwordField));

    if (!question.decline.empty())
        choices.push_back(Choice(question.decline, false, Call(sheet, &Sheet::Finish, false)).Flex());
    choices.push_back(Choice(question.accept, true, Call(sheet, &Sheet::Finish, true)).Flex().Into(sheet.acceptButton));

    return Plate("Card", {.radius = 56, .fill = Paper})
        .Width(1000)
        .Pin(Place::Bottom, {0, 40})
        .With<LayoutGroup>(LayoutGroup::Settings{.gap = 32, .padding = {56, 56, 56, 32}})
        .Children(rows,
            View("Choices")
                .Height(140)
                .With<LayoutGroup>(LayoutGroup::Settings{.direction = LayoutGroup::Direction::Row, .gap = 32})
                .Children(choices),
            TestServiceMark());
}

}  // namespace

// The question is taken by value because it is still used after the waits, when a caller's object
// could be gone.
Task<Answer> Ask(Question question) {
    co_await Later();
    View view = Cover("Sheet", {.fill = Color::Black().WithAlpha(0.6f)});
    Sheet& sheet = view.Add<Sheet>(question);
    // Held here because `Finish` destroys the node, and the promise is a member of the component
    // on it.
    const Task<Answer> answer = sheet.answer.GetTask();
    view.GetNode().Add(Card(question, sheet));
    Layer().Add(std::move(view));

    if (question.suspendsGame) Engine::Get().Suspend(&Layer());
    co_await answer;
    CallIfSet(question.beforeResume, answer.Result().accepted);
    // The same test as for `Suspend`, so that the two calls stay paired.
    if (question.suspendsGame) Engine::Get().Resume();
    // The caller goes on from a later main-thread callback, not in the same run that resumed the
    // engine.
    co_await Later();
    co_return answer.Result();
}

}  // namespace dm::sheets
