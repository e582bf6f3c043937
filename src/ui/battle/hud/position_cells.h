#pragma once

#include <string>

#include "battle/control/battle_hud.h"
#include "ui/common/cell.h"

namespace Orvane {

// Where a marker sits in a frame whose centre is the origin, and against which edge.
struct EdgePlace {
    enum class Edge { Right, Left, Up, Down };

    Vector2 position;
    Edge edge{};
};

// Just inside the frame, on the line from its centre towards `point`.
EdgePlace PlaceOnEdge(Vector2 point, Vector2 frameSize, Vector2 markerSize);

// Marks a point of the map that is out of view but near: it sits on the edge of the HUD's marker frame, and shows the
// child of "directionalArrow" that is named after that edge, if it has one.
class UIBattlePositionCell : public UICell {
public:
    // Decides anew whether it is shown.
    void RefreshCell(Vector2 worldPos);

protected:
    void OnCreate() override;

    int id = 0;
    RectTransform* parentRT = nullptr;

private:
    void ShowArrow(EdgePlace::Edge edge);

    SceneObject* directionalArrow = nullptr;
};

// A bare marker, for a target of the tutorial.
class UIBattleGuidePositionCell final : public UIBattlePositionCell {
public:
    void ConfigureCell(int id, Vector2 worldPos, PositionType positionType, RectTransform& parentRT);
};

// The marker of a boss or a chest.
class UIBattleInfoPositionCell final : public UIBattlePositionCell {
public:
    void ConfigureCell(int id, Vector2 worldPos, PositionType positionType, RectTransform& parentRT);
};

// The marker of an opponent's army, with its name, colour and health.
class UIBattlePlayerPositionCell final : public UIBattlePositionCell {
public:
    // It stays hidden until it is told where the army is.
    void ConfigureCell(int id, const std::string& playerName, Color color, RectTransform& parentRT);
    void ConfigureCell(Vector2 worldPos, int bloodLimit);
    // Either number may be kHealthUnchanged.
    void RefreshCell(Vector2 worldPos, int currBooldValue, int currbloodLimit);

private:
    void OnCreate() override;

    Label* playerNameText = nullptr;
    Label* playerBloodText = nullptr;
    Slider* playerBloodSlider = nullptr;
    int bloodLimit_ = 0;
};

}  // namespace Orvane
