#pragma once

#include <string>
#include <vector>

#include "platform/base/math.h"
#include "platform/engine/component.h"

namespace Orvane {

class RectTransform;
struct MapData;

// The layout of the level scene: the map's background, the four poison clouds that close in on it, and the measures
// of the armies' formations.
class LevelManager final : public Component {
public:
    // Replaces the background with a copy of that template, whose clouds become the border.
    void ChangeLevelBg(const std::string& levelMapName);
    void SetBornBottom(const std::vector<Vector2>& list, const std::string& spriteName);

    // The clouds move on frame time, whatever the battle's speed or pause.
    void SetDrugCloudRule(const MapData& map);
    void StopDrugCloudTween();
    // Half the width and height of what the poison leaves free.
    Vector2 GetDrugCloudPos() const;
    // How much of the map's height that is: 1 at the start.
    float GetCurrentdrugRate() const;

    SceneObject* GetOurBase() const { return ourBase; }
    SceneObject* GetEnemyBase() const { return enemyBase; }
    SceneObject* GetDefaultTargetPoint() const { return defaultTargetPoint; }
    void ChangeLevelEdge(float left, float right, float top, float bottom);

    void Read(Fields& fields) override;

    // The places on an army's first ring of soldiers, which its camps share.
    int _baseCircleNum = 12, _baseCircleNumFor5Camp = 15;
    float _heroCircleRadius = 1.5f;  // inside the first ring
    float _unitDiameter = 0.6f;
    float _heroCenterDistance = 0.8f;

private:
    void OnCreate() override;
    RectTransform* FindCloud(std::string_view name) const;

    SceneObject *levelBg = nullptr, *levelEdge = nullptr;
    SceneObject *ourBase = nullptr, *enemyBase = nullptr, *defaultTargetPoint = nullptr;
    SceneObject* levelBgGO = nullptr;
    RectTransform *upClouds = nullptr, *leftClouds = nullptr, *downClouds = nullptr, *rightClouds = nullptr;
};

}  // namespace Orvane
