#pragma once

#include <string>
#include <vector>

#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"
#include "engine/view.hpp"

namespace dm {
class Button;
class Image;
class ScrollView;
}  // namespace dm

/// A popup's grid of pictures, of which the player picks one: the stickers, the team badges.
namespace dm::kit {

/// One picture of the grid, lit while it is the chosen one.
class PictureCell : public Component {
public:
    int index = 0;
    Ref<Button> btn;
    Ref<Image> image;
    /// The light.
    Ref<Node> select;

    /// Shows picture `number`, unlit.
    void SetImg(int number, const Sprite& sprite);
    void Select();
    void DeSelect();
};

/// Lights the cell of `index`, and no other.
template <class Cell>
void LightOnly(const std::vector<Ref<Cell>>& cells, int index) {
    for (const Ref<Cell>& cell : cells) {
        if (!cell) continue;
        cell->index == index ? cell->Select() : cell->DeSelect();
    }
}

/// Wires `cell`, a `PictureCell` on `view`, into a tappable cell of the grid.
View PictureCellView(View&& view, PictureCell& cell);
/// A cell of the grid that holds a `Cell`; the driver knows it by `name`.
template <class Cell>
View PictureCellView(std::string name) {
    View view = View(std::move(name)).Size(180);
    auto& cell = view.Add<Cell>();
    return PictureCellView(std::move(view), cell);
}

/// Where the picker's grid is wired.
struct PictureGrid {
    Ref<Node>& content;
    Ref<ScrollView>& scrollView;
    /// Covers the grid while it is being filled.
    Ref<Node>& loadingPanel;
};

/// The picker's panel: `title`, the grid four across, and `button` under it.
View PicturePicker(std::string title, Action onClose, const PictureGrid& grid, View&& button);

}  // namespace dm::kit
