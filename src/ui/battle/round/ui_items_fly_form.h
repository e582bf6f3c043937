#pragma once

#include <vector>

#include "core/ui/form_params.h"
#include "core/ui/ui_form.h"

namespace Orvane {

class Image;
class Template;
class Tween;

// Flies icons of an item from a point to that item's counter, as its UIItemsFlyParam says, and then closes.
class UIItemsFlyForm final : public UIFormEx {
public:
    // The icons burst apart and are then drawn in; each one's arrival calls back.
    void PlayFlyType1();
    // The icons fly straight, and nothing calls back.
    void PlayFlyType2();
    // One icon hops aside, rests and flies off. No track type asks for this yet.
    void PlayFlyType3();
    // One icon flies straight, and calls back.
    void PlayFlyType4();

    // An offset within a burst's reach.
    static Vector2 RandomPos();

    void Read(Fields& fields) override;

private:
    struct FlyItem {
        SceneObject* item;
        Image* icon;
    };

    void OnInit(const Parcel& userData) override;
    void OnOpen(const Parcel& userData) override;
    void OnClose(bool isShutdown, const Parcel& userData) override;

    void PrepareIcons();
    SceneObject& ShowAtStart(int index);
    Vector2 GetEndPos() const;
    Tween FlyToEnd(SceneObject& icon, float seconds);
    Tween Hop(SceneObject& icon, Vector2 from, Vector2 to, float lift, float seconds);
    void Arrive(int expected);

    const Template* item = nullptr;
    SceneObject* itemRoot = nullptr;
    UIItemsFlyParam uIItemsFlyParam;
    std::vector<FlyItem> flyItems;
    int arrivals_ = 0;
};

}  // namespace Orvane
