#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math.h"
#include "platform/engine/cluster.h"
#include "platform/engine/component.h"
#include "platform/engine/ease.h"

namespace Orvane {

class Tinted;

// Frame animation: named states whose keys move, turn, scale, tint and switch objects of the same template. The first
// state plays from its start whenever the component is enabled. The format is in docs/content/templates.md.
class Animator : public Component {
public:
    float speed = 1;
    // For what only looks, which nothing reads: far out of the camera's sight it keeps its clock but does not pose, and
    // it poses at once, at its time, when it comes near.
    bool onlyInSight = false;

    // From its start. False when there is no such state.
    bool Play(std::string_view state);
    const std::string& StateName() const { return states_[current_].name; }
    // The time played over the state's length; it goes on past 1, looping or not.
    float NormalizedTime() const { return time_ / states_[current_].length; }

    void Read(Fields& fields) override;

private:
    enum class Property { Position, Scale, Angle, Alpha, Color, Active };

    struct Keyframe {
        float time = 0;
        Color value;  // up to four numbers
        Ease ease = Ease::Linear;
    };
    struct Curve {
        Ref<SceneObject> target;
        Ref<Tinted> tinted;
        Property property{};
        std::vector<Keyframe> keys;
    };
    struct State {
        std::string name;
        float length = 1;
        bool loops = false;
        std::vector<Curve> curves;
    };

    static Curve ReadCurve(SceneObject& target, const DataNode& node);
    static void Apply(const Curve& curve, float time);

    void OnEnable() override;
    void OnFrame(float seconds) override;
    void Pose();
    bool IsFarOutOfSight() const;

    std::vector<State> states_{1};
    int current_ = 0;
    float time_ = 0;
    bool posedItsEnd_ = false;
    std::unique_ptr<ClusterSeat> cluster_;
};

}  // namespace Orvane
