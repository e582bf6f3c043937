// Where the armies start, as the battle's first view shows them under the HUD.
#include <set>

#include "battle/control/camera_control.h"
#include "battle/control/level_manager.h"
#include "battle/control/spawn_grid.h"
#include "data/managers/data_division.h"
#include "hud_test.h"
#include "platform/base/format.h"
#include "platform/engine/rect_transform.h"
#include "platform/engine/render/camera.h"
#include "platform/engine/render/sprite_renderer.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/screen.h"

namespace Orvane::Test {
namespace {

// The screens of a window from its widest shape to its narrowest, one beyond it, one of twice the pixels, and one with
// a notch above and a bar below that the HUD must keep clear of.
struct Shape {
    Vector2 size;
    std::optional<Rect> safeArea;
};
const Shape kShapes[] = {{{750, 1333}}, {{750, 1560}},  {{750, 1750}},
                         {{750, 1833}}, {{1500, 3120}}, {{750, 1624}, Rect{0, 68, 750, 1468}}};

// The parts of the HUD that stay on screen through the battle, in screen pixels.
std::vector<std::pair<std::string, Rect>> HudParts(Drive::Driver& driver) {
    std::vector<std::pair<std::string, Rect>> parts;
    for (const char* name : {"timerPlate", "surviveInfo", "exitBtn", "heroList", "armsSkillBtn"})
        parts.emplace_back(name, driver.Shown(Format("UIBattlingForm/{0}", name)).Rectangle()->WorldBounds());
    return parts;
}

// The marker's picture, in screen pixels.
Rect OnScreen(const SceneObject& marker) {
    const SceneObject& picture = *marker.Find("born_img");
    const Rect world = picture.LocalToWorld().Bounds(*picture.Get<SpriteRenderer>()->LocalBounds());
    const Camera& camera = *Camera::Main();
    return Rect::Between(camera.WorldToScreenPoint(world.Min()), camera.WorldToScreenPoint(world.Max()));
}

TEST_F(HudTest, NoStartPointLiesUnderTheHudOnAnyScreen) {
    std::set<int> maps;
    for (const DivisionData* division : GetData<DataDivision>().GetAllDivisionData().All())
        maps.insert(division->Map.begin(), division->Map.end());
    LevelManager& level = *driver.Until("LevelManager").Get<LevelManager>();
    CameraControl& camera = *Camera::Main()->Object().Get<CameraControl>();
    SceneObject& player = SceneObject::Create("player");

    OpenHud();
    for (const Shape& shape : kShapes) {
        Screen::Set(shape.size, shape.safeArea);
        driver.Wait(0.1f);
        const Rect screen = Rect::Between({}, shape.size);
        const auto hud = HudParts(driver);
        for (int mapId : maps) {
            const MapData& map = *GetData<DataMap>().GetMapData(mapId);
            const Vector2 size(static_cast<float>(map.Size.first), static_cast<float>(map.Size.second));
            const std::vector<Vector2> points = SpawnGrid(size, map.Player, map.SpawnK);
            // As the battle lays its level out, with the view that it opens with, following the player.
            level.ChangeLevelBg(map.Prefab);
            level.SetBornBottom(points, map.BornSprite);
            camera.ChangeCameraState(true);
            camera.SetCameraMoveEdge(size.x, size.y);
            camera.SetTarget(player);
            std::vector<const SceneObject*> markers;
            for (const auto& child : driver.Shown("LevelManager/level_bg/#0").Children())
                if (child->Find("born_img")) markers.push_back(child.get());
            ASSERT_EQ(markers.size(), points.size());

            for (Vector2 start : points) {
                player.SetPosition(start);
                driver.Frame();
                for (const SceneObject* marker : markers) {
                    const Rect drawn = OnScreen(*marker);
                    if (!drawn.Overlaps(screen)) continue;
                    for (const auto& [part, rect] : hud)
                        EXPECT_FALSE(drawn.Overlaps(rect))
                            << map.Name << " on " << shape.size.x << " x " << shape.size.y << ": the start at "
                            << marker->Position().x << ", " << marker->Position().y << " is under " << part
                            << " when the player starts at " << start.x << ", " << start.y;
                }
            }
            camera.ChangeCameraState(false);
        }
    }
}

}  // namespace
}  // namespace Orvane::Test
