#include "engine/ui/text_field.hpp"

#include "base/strings.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/node.hpp"
#include "engine/scene/time.hpp"
#include "engine/text/text.hpp"
#include "engine/window.hpp"

namespace dm {
namespace {

Ref<TextField> focused;
/// The frame whose typing a field has taken, so that a field that gains the focus in it does not take it again.
int typingTaken = -1;

}  // namespace

std::string TextField::GetText() const {
    return EncodeUtf8(text_);
}

void TextField::SetText(std::string_view text) {
    if (text == GetText()) return;
    text_.clear();
    caretIndex_ = 0;
    Insert(text);
}

bool TextField::IsFocused() const {
    return focused == this;
}

void TextField::Focus() {
    if (focused && !IsFocused()) focused->Blur();
    focused = this;
    caretIndex_ = text_.size();
}

void TextField::Blur() {
    if (!IsFocused()) return;
    focused = nullptr;
    caret->SetActive(false);
}

void TextField::Update() {
    if (!IsFocused()) return;
    const Input& input = Input::Get();
    if (std::exchange(typingTaken, Time::FrameCount()) != Time::FrameCount()) {
        if (!input.TypedText().empty()) Take(input.TypedText());
        for (const Key key : input.Keys())
            if (focused) focused->Edit(key);
    }
    if (!IsFocused()) return;
    for (const Touch& touch : input.Touches()) {
        if (touch.phase == TouchPhase::Began && !GetNode().WorldRect().Contains(Camera::ScreenToWorld(touch.position)))
            Blur();
    }
    caret->SetActive(IsFocused() && std::fmod(Time::RealNow(), 1.0) < 0.6);
    // A text that wraps puts the caret on the line of its letter, as far from the middle of the lines as that is.
    const Vec2 at = label->Caret(caretIndex_);
    const float middle = (label->Caret(0).y + label->Caret(text_.size()).y) / 2;
    caret->SetLocalPosition({at.x, label->GetNode().LocalRect().Center().y + at.y - middle});
}

void TextField::Take(std::string_view typed) {
    const size_t tab = typed.find('\t');
    if (tab != 0) Insert(typed.substr(0, tab));
    if (tab == std::string_view::npos) return;
    const Ref<TextField> after = next ? next : Following();
    if (!after) return;
    after->Focus();
    after->Take(typed.substr(tab + 1));
}

Ref<TextField> TextField::Following() const {
    // The nearest part of the tree that holds a field shown after this one: the form's next line, not a field of
    // another screen.
    for (const Node* part = GetNode().Parent(); part; part = part->Parent()) {
        bool passed = false;
        for (const Ref<TextField>& field : part->GetAllInChildren<TextField>()) {
            if (passed && field->IsActiveInHierarchy()) return field;
            passed = passed || field == this;
        }
    }
    return {};
}

void TextField::Insert(std::string_view text) {
    for (const char32_t character : DecodeUtf8(text)) {
        if (character < U' ') continue;
        if (characterLimit > 0 && Utf16Length(EncodeUtf8(text_ + character)) > characterLimit) break;
        text_.insert(caretIndex_++, 1, character);
    }
    Changed();
}

void TextField::Edit(Key key) {
    switch (key) {
        case Key::Left: caretIndex_ -= caretIndex_ > 0; break;
        case Key::Right: caretIndex_ += caretIndex_ < text_.size(); break;
        case Key::Backspace:
            if (caretIndex_ == 0) break;
            --caretIndex_;
            [[fallthrough]];
        case Key::Delete:
            text_.erase(caretIndex_, 1);
            Changed();
            break;
        case Key::Copy: Clipboard::Set(GetText()); break;
        case Key::Enter: onSubmit(GetText()); [[fallthrough]];
        case Key::Back: Blur(); break;
    }
}

void TextField::Changed() {
    label->SetPlain(hidden ? EncodeUtf8(std::u32string(text_.size(), U'\u2022')) : GetText());
    placeholder->SetActive(text_.empty());
    onValueChanged(GetText());
}

}  // namespace dm
