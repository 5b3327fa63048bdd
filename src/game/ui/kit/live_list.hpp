#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/view.hpp"
#include "game/core/live_rows.hpp"
#include "game/ui/kit/theme.hpp"

namespace dm {
class Image;
class RecyclingList;
class Text;
}  // namespace dm

namespace dm::kit {

/// Shows a `LiveRows`: its rows, recycled, while it is ready, and otherwise the game's words for why not, a loading
/// look, or the screen's own empty text. A change is shown in the next frame, with the rows bound again in place.
class LiveList : public Component {
public:
    Ref<RecyclingList> rows;
    Ref<Node> notice, loading;
    Ref<Image> noticePicture;
    Ref<Text> noticeText;
    /// What an empty list says, and shows.
    std::string emptyText;
    Sprite emptyPicture;
    /// Of a row that is not measured.
    float rowHeight = 200;
    /// A measured row is at least this high.
    float leastRowHeight = 90;
    /// When its end is in view, the list keeps it there as rows come: a chat's newest message stays shown.
    bool followEnd = false;
    /// How far from the end, in lengths of its view, a reader is still brought to it as rows come.
    float followWithin = 0;

    /// Shows `source`, binding row `index` into a cell that may have shown another. With `measure`, each row has the
    /// height that it gives, asked once for each key before the row is shown; without, all are `rowHeight`.
    void Show(LiveRows& source, std::function<void(Node& cell, int index)> bind,
        std::function<float(int index)> measure = {});
    /// The same, handing `bind` the source's row: `list.Show(query, [](Node& cell, const UserRecord& user, int i) {})`.
    template <class Source, class Bind>
    void ShowRecords(Source& source, Bind bind) {
        Show(source, [&source, bind](Node& cell, int index) { bind(cell, source.At(index), index); });
    }

    LiveState State() const { return state_; }
    /// Brings row `index` into view: `place` 0 is the top of the view, 1 its bottom.
    void ScrollTo(int index, float place = 0);
    /// Shows the source's present state at once, rather than in the next frame.
    void Apply();

    void OnEnable() override;
    void LateUpdate() override;

private:
    void OnChanged() { stale_ = true; }
    bool IsNearEnd() const;

    Ref<LiveRows> source_;
    std::function<void(Node&, int)> bind_;
    std::function<float(int)> measure_;
    std::unordered_map<std::string, float> heights_;
    std::vector<float> shownHeights_;
    /// Of a measured list: the rows' keys, and who they are.
    std::vector<std::string> shownKeys_, shownRows_;
    LiveState state_ = LiveState::Loading;
    bool stale_ = false;
};

struct LiveListOptions {
    std::string emptyText = "No records yet. Be the first!";
    Sprite emptyPicture = "noto/trophy";
    float rowHeight = 150;
    float gap = Gap::Small;
    bool followEnd = false;
    float followWithin = 0;
};

/// Holds a `LiveList` over a `RecyclingList` of `makeRow`'s cells, with its notice and loading look; give it a size.
View OnlineList(Template makeRow, const LiveListOptions& options = {});

}  // namespace dm::kit
