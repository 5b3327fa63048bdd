/*
 * Builds a dialog around a scrolling grid and six buttons that change it or move through it, to
 * try the grid by hand. Sample assembles the tree and hands the grid Cell as its template;
 * GridItemView then shows one entry in each cell. InfiniteScrollGridSample makes the entries,
 * carries out the buttons' actions and keeps the count label up to date. The opener has to add the
 * tree, flush the layout and set up the grid in that order.
 */
#include "game/ui/scrolling/scroll_grid.hpp"
#include "base/log.hpp"
#include "base/random.hpp"
#include "driver/screens.hpp"
#include "engine/text/text.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "game/ui/kit/kit.hpp"

// A grid of numbered entries, and the buttons that add, remove, clear and jump through them.
namespace dm::driver {
namespace {

// The grid deals in ScrollEntry, so readers get back to this type with a dynamic_cast. `index` is
// the number given at creation and does not change when other entries are removed.
struct TestItemData : ScrollData {
    TestItemData(int index, std::string description) : index(index), description(std::move(description)) {}
    int index;
    std::string description;
};

/// A numbered card that a tap marks, and unmarks.
class GridItemView : public ScrollItem {
public:
    // Filled in by Cell while it builds the view; the methods check each one, so a cell may lack
    // any of them.
    Ref<Text> indexText, descriptionText;
    Ref<Image> backgroundImage;
    Ref<Button> selectButton;
    Color normalColor{1, 1, 1, 1}, selectedColor{1, 0.92156863f, 0.015686275f, 1};
    bool isSelected = false;

    void Awake() override {
        if (selectButton) selectButton->onClick.Add(*this, &GridItemView::OnButtonClicked);
    }
    // The mark belongs to the view and not to the entry, so it is cleared here; otherwise a view
    // used again would show it on another entry.
    void OnDisable() override {
        isSelected = false;
        if (backgroundImage) backgroundImage->color = normalColor;
    }

    void UpdateData(const ScrollEntry& entry) override {
        ScrollItem::UpdateData(entry);
        // An entry of another type gives null here, and the labels keep their old text.
        if (const auto* item = dynamic_cast<const TestItemData*>(entry.get())) {
            if (indexText) indexText->SetText(std::to_string(item->index));
            if (descriptionText) descriptionText->SetText(item->description);
        }
        UpdateVisuals();
    }

    // Turns the mark on or off and recolours the card before reporting the tap, so OnSelect is
    // called for unmarking as well.
    void OnButtonClicked() {
        isSelected = !isSelected;
        UpdateVisuals();
        OnSelect();
    }

private:
    void UpdateVisuals() {
        if (backgroundImage) backgroundImage->color = isSelected ? selectedColor : normalColor;
    }
};

class InfiniteScrollGridSample : public Component {
public:
    Ref<InfiniteScrollGrid> gridScrollView;
    int initialDataCount = 50;
    // Only ever goes up, even after ClearAll: with 50 entries at the start, numbered 0 to 49, the
    // next one added is "Item 50".
    int dataIndexCounter = 0;
    /// How many entries the grid holds.
    Ref<Text> countText;

    void Start() override {
        if (!gridScrollView) return;
        // Registered before the first entries go in, so no selection is missed.
        gridScrollView->AddSelectCallback(*this, &InfiniteScrollGridSample::OnItemSelected);
        std::vector<ScrollEntry> entries;
        for (int i = 0; i < initialDataCount; ++i) entries.push_back(NextItem());
        gridScrollView->InsertDataList(entries);
        ShowCount();
    }

    void AddItem() {
        const auto item = NextItem();
        gridScrollView->InsertData(item);
        LogInfo("Added item {0}. Total: {1}", item->index, gridScrollView->GetDataCount());
        ShowCount();
    }
    void RemoveRandomItem() {
        // An empty grid offers no index to draw, so nothing is removed or logged.
        if (gridScrollView->GetDataCount() == 0) return;
        const int index = Random().Range(0, gridScrollView->GetDataCount());
        // RemoveData wants the entry itself, so the drawn position is turned into one first. The
        // position differs from the entry's number once something has been removed: with item 0
        // gone, position 0 holds item 1.
        gridScrollView->RemoveData(gridScrollView->GetData(index));
        LogInfo("Removed item at index {0}. Total: {1}", index, gridScrollView->GetDataCount());
        ShowCount();
    }
    void ClearAll() {
        gridScrollView->Clear();
        LogInfo("Cleared all items");
        ShowCount();
    }
    void MoveToFirst() { gridScrollView->MoveTo(0, InfiniteScrollGrid::MoveToType::MOVE_TO_TOP); }
    void MoveToLast() { gridScrollView->MoveToLastData(); }
    void MoveToRandom() {
        if (gridScrollView->GetDataCount() == 0) return;
        const int index = Random().Range(0, gridScrollView->GetDataCount());
        gridScrollView->MoveTo(index, InfiniteScrollGrid::MoveToType::MOVE_TO_CENTER);
        LogInfo("Moved to item {0}", index);
    }

private:
    std::shared_ptr<TestItemData> NextItem() {
        const int index = dataIndexCounter++;
        return std::make_shared<TestItemData>(index, fmt::format("Item {0}", index));
    }
    void OnItemSelected(const ScrollEntry& entry) {
        // Entries of any other type are passed over silently.
        if (const auto* item = dynamic_cast<const TestItemData*>(entry.get()))
            LogInfo("Selected item: {0} - {1}", item->index, item->description);
    }
    // Nothing updates the label by itself, so each method that changes the entries calls this
    // afterwards.
    void ShowCount() { countText->SetText(fmt::format("Items: {0}", gridScrollView->GetDataCount())); }
};

View Cell() {
    View cell("GridItem");
    // The component is added first, because the Into calls below need its fields to write to. The
    // number's label ends 70 above the bottom edge, which leaves that strip to the description.
    auto& view = cell.Add<GridItemView>();
    return kit::Tappable(std::move(cell))
        .With<Image>(kit::look::Card())
        .Into(view.backgroundImage)
        .Into(view.selectButton)
        .Children(kit::Label("", kit::type::Title(kit::Tone::Teal)).Stretch({.bottom = 70}).Into(view.indexText),
            kit::Label("", kit::type::Body()).DockBottom(70, 10).Into(view.descriptionText));
}

View Sample() {
    using Grid = InfiniteScrollGrid;
    View scroller = Grid::Scroller(Grid::ScrollDirection::Vertical).Size(840, 1000);
    Grid& grid = scroller.Add<Grid>();
    // Passes the function, not a finished view, so the grid can build as many cells as it needs.
    grid.itemTemplate = Cell;
    grid.gridAlignment = Grid::GridAlignment::Left;
    grid.spacing = grid.padding = Vec2(kit::Gap::Small);
    // Sized when the screen opens, before the sample's first entries are laid out.
    scroller.Add<InfiniteScrollGridHelper>().autoSetupOnStart = false;

    View root = kit::Layer("GridSample", kit::PopupSorting);
    auto& sample = root.Add<InfiniteScrollGridSample>();
    // Must be set before Start runs, which returns at once without a grid and would leave it
    // empty.
    sample.gridScrollView = grid;
    // Binds a member function to this sample, so the six buttons differ only in text, action and
    // tone.
    const auto button = [&](const char* term, void (InfiniteScrollGridSample::*action)(), kit::Tone tone) {
        return kit::Button(term, {.tone = tone, .size = {260, 120}, .onClick = Call(sample, action)});
    };
    using enum kit::Tone;
    return root.Children(kit::Shield(kit::color::Shade.WithAlpha(0.78f)),
        kit::Dialog("Grid", {}, std::move(scroller),
            kit::Row({.gap = kit::Gap::Small}, button("Add", &InfiniteScrollGridSample::AddItem, Green),
                button("Remove", &InfiniteScrollGridSample::RemoveRandomItem, Red),
                button("Clear", &InfiniteScrollGridSample::ClearAll, Red)),
            kit::Row({.gap = kit::Gap::Small}, button("First", &InfiniteScrollGridSample::MoveToFirst, Blue),
                button("Last", &InfiniteScrollGridSample::MoveToLast, Blue),
                button("Random", &InfiniteScrollGridSample::MoveToRandom, Blue)),
            kit::Label("", kit::type::Heading()).Height(70).Into(sample.countText)));
}

const Screen sample("scroll_grid_sample", Scene::Home, [] {
    // Flush comes before SetupGrid so that the scroller has its real size when the grid is
    // measured. SetupGrid is called by hand because Sample turned the automatic setup off.
    Node& root = World::Get().Add(Sample());
    LayoutGroup::Flush();
    root.GetInChildren<InfiniteScrollGridHelper>()->SetupGrid();
});

}  // namespace
}  // namespace dm::driver
