/*
 * Builds the pieces of the device's sheets from engine components and keeps the one layer node
 * that sheets are added to. The text pieces share `Letters`, and the filled ones build on `Plate`:
 * `Cover` stretches it over its parent, and `Choice` turns it into a button.
 */
#include "services/sheets/sheet_parts.hpp"

#include "engine/scene/world.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"

namespace dm::sheets {
namespace {

constexpr float ChoiceHeight = 124;

View Letters(std::string text, const TextStyle& style) {
    View view("Text");
    view.Add<Text>(style).SetPlain(std::move(text));
    return view;
}

}  // namespace

Node& Layer() {
    static Ref<Node> layer;
    // The node is made on the first call and reused while the ref is set.
    if (!layer) {
        layer = World::Get().Add(View("Device").With<Canvas>(Sorting{SortingLayer::System, 0}));
        layer->MakePersistent();
    }
    return *layer;
}

View Label(std::string text, float size, Color color) {
    return Letters(std::move(text), {.size = size, .color = color});
}

View Heading(std::string text, float size, Color color) {
    return Letters(std::move(text), {.font = Font::Display, .size = size, .color = color});
}

View Icon(Sprite sprite, float side) {
    return View("Picture").With<Image>(std::move(sprite), Image::Fit::Contain).Size(side);
}

View Plate(std::string name, const Shape& shape) {
    return View(std::move(name)).With<Image>(Sprite(shape));
}

View Cover(std::string name, const Shape& shape) {
    return Plate(std::move(name), shape).Stretch().Set<Image>([](Image& image) { image.raycastTarget = true; });
}

View Choice(const std::string& label, bool primary, Action onClick) {
    // The label also serves as the node's name.
    View view = Plate(label, {.radius = Shape::Round, .fill = primary ? Accent : Mist})
                    .Height(ChoiceHeight)
                    .Children(Heading(label, 50, primary ? Paper : Accent).Stretch(12));
    // This is the image that `Plate` put on the node. The handlers below capture it by reference,
    // which works because the button that calls them sits on the same node.
    Image& face = *view.GetNode().Get<Image>();
    face.raycastTarget = true;
    Button& button = view.Add<Button>();
    button.onClick.Add(button, std::move(onClick));
    // Pressing changes the brightness and disabling the saturation, so neither handler undoes the
    // other's effect.
    button.onPressedChanged.Add(face, [&face](bool pressed) { face.material.brightness = pressed ? 0.85f : 1; });
    button.onInteractableChanged.Add(
        face, [&face](bool interactable) { face.material.saturation = interactable ? 1 : 0; });
    return view;
}

View TestServiceMark(Color color) {
    return Label("Test service", 32, color);
}

}  // namespace dm::sheets
