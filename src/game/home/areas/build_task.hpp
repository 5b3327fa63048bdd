#pragma once

#include <string>

#include "engine/render/sprite.hpp"
#include "engine/view.hpp"
#include "game/home/areas/area_list.hpp"

namespace dm {

class Text;

/// A card with something to do in an area. One that is shown with `pendingAnimation` is ticked off, and goes.
class Qor_BuildAreaTask : public Component {
public:
    Ref<Image> TaskImage;
    Ref<Text> TaskTitle, BuildCount;
    Ref<Node> ButtonDoIt, CheckMark;
    int taskID = 0, reqBuild = 0;
    bool pendingAnimation = false;

    /// `name` is a term, which may have a place for the id.
    void InitializeGameObject(int id, Sprite picture, const std::string& name, int builds);

    void OnEnable() override;
};

/// Holds the card of the level that is up next, under that of the one it last held if that has been won since.
class AreaTaskBoard : public Component {
public:
    AreaTaskBoard(std::vector<Qor_AreaInfo> areas, Template makeCard)
        : areas_(std::move(areas)), makeCard_(std::move(makeCard)) {}

    void OnEnable() override;

private:
    void AddCard(const Qor_AreaInfo& area, const AreaLevelData& level, bool done);

    std::vector<Qor_AreaInfo> areas_;
    Template makeCard_;
};

}  // namespace dm
