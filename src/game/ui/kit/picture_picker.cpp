/*
 * Builds a dialog for choosing a picture from a scrolling grid, along with its cells, and passes
 * the parts that change later back through `cell` and `grid`.
 */
#include "game/ui/kit/picture_picker.hpp"

#include "engine/scene/node.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "game/ui/kit/kit.hpp"

namespace dm::kit {

// Clears the selection too, so a cell that is given another picture doesn't keep the ring of the
// last one.
void PictureCell::SetImg(int number, const Sprite& sprite) {
    index = number;
    if (image) image->sprite = sprite;
    DeSelect();
}

void PictureCell::Select() {
    if (select) select->SetActive(true);
}

void PictureCell::DeSelect() {
    if (select) select->SetActive(false);
}

View PictureCellView(View&& view, PictureCell& cell) {
    View tappable = Tappable(std::move(view).Children(Plate(look::Well()).Stretch(), Icon({}, 150).Into(cell.image),
        Plate(look::Ring(Tone::Teal, 12)).Stretch().Hidden().Into(cell.select)));
    // Read after `Tappable`, which makes the view a button. The `dm::` is needed because plain
    // `Button` here means the kit's function.
    cell.btn = tappable.GetNode().Get<dm::Button>();
    return tappable;
}

View PicturePicker(std::string title, Action onClose, const PictureGrid& grid, View&& button) {
    View scroller = Scroller(Grid(4, {.gap = Gap::Small}).Into(grid.content)).Size(820, 820);
    // Has to come before `scroller` is moved into the dialog. The loading panel below covers the
    // same 820 square and starts hidden.
    grid.scrollView = scroller.GetNode().Get<ScrollView>();
    return Dialog(std::move(title), {.onClose = std::move(onClose), .tone = Tone::Gold},
        View("Grid").Size(820, 820).Children(std::move(scroller), Plate(look::Card())
                                                                      .Stretch()
                                                                      .Hidden()
                                                                      .Into(grid.loadingPanel)
                                                                      .Children(Icon("noto/hourglass-not-done", 160))),
        std::move(button));
}

}  // namespace dm::kit
