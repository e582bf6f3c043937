#pragma once

#include "platform/engine/rect_transform.h"
#include "platform/engine/scene_object.h"
#include "platform/widgets/pointer.h"

namespace Orvane {

class RawImage;
class ScrollView;

// Hides its object when the pointer is pressed outside it.
class UIPopupClose final : public Component, public HoverHandler {
public:
    void OnPointerEnter(const PointerEvent&) override { isPointerInside = true; }
    void OnPointerExit(const PointerEvent&) override { isPointerInside = false; }

private:
    void OnDisable() override { isPointerInside = false; }
    void OnFrame(float seconds) override;

    bool isPointerInside = false;
};

// While `m_OverrideScrolling`, scrolls a view to where the pointer stands in it.
class MouseScroll final : public Component {
public:
    bool clampScroll = true;
    // Margins, as fractions of the view, in which the pointer already counts as at the end.
    float scrollXBuffer = 0, scrollYBuffer = 0;
    bool m_OverrideScrolling = false;
    bool m_HasRightBuffer = false;

    void Init() { m_OverrideScrolling = false; }
    void SetHasRightBuffer(bool rightBuffer) { m_HasRightBuffer = rightBuffer; }

    void Read(Fields& fields) override;

private:
    void OnFrame(float seconds) override;

    Ref<ScrollView> m_ScrollRect;
    Ref<RectTransform> m_ScrollRectTransform;
};

// Slides the picture of the raw image on its object sideways without end.
class UISpeedUpAnim final : public Component {
public:
    // In picture widths a second.
    float moveSpeed = 2;

    void Read(Fields& fields) override;

private:
    void OnCreate() override;
    void OnFrame(float seconds) override;

    Ref<RawImage> rawImage;
};

}  // namespace Orvane
