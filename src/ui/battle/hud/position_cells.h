#pragma once

#include <climits>
#include <optional>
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
// child of "directionalArrow" that is named after that edge, if it has one. An EdgeMarkers on the frame may slide it
// along that edge, or hide it, so that it does not cover another marker.
class UIBattlePositionCell : public UICell {
public:
    // Decides anew whether it is shown.
    void RefreshCell(Vector2 worldPos);

protected:
    void OnCreate() override;

    int id = 0;
    RectTransform* parentRT = nullptr;

private:
    friend class EdgeMarkers;

    void ShowArrow(EdgePlace::Edge edge);
    bool WantsShowing() const { return gaveWay_ || Object().IsActive(); }

    SceneObject* directionalArrow = nullptr;
    // Where the refresh puts it, before it makes way; and how far its point lies beyond the frame.
    EdgePlace home_;
    float farOff_ = 0;
    // Set by the EdgeMarkers: hidden for the markers around it; where it was in the last frame, if it was shown there;
    // and its place in their order of that frame.
    bool gaveWay_ = false;
    std::optional<EdgePlace> placed_;
    int order_ = INT_MAX;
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
