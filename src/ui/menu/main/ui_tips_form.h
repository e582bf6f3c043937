#pragma once

#include "core/ui/ui_form.h"

namespace Orvane {

class Label;
struct TipsEventArgs;

// The toast: shows the text of a TipsEventArgs on a strip that glides up. Those that come meanwhile are dropped.
class UITipsForm final : public UIFormEx {
private:
    void OnInit(const Parcel& userData) override;
    void OnOpen(const Parcel& userData) override;
    void ShowTipContent(const TipsEventArgs& event);
    void HideStrip();

    SceneObject *fullTipsBg = nullptr, *startPoint = nullptr, *endPoint = nullptr;
    Label* tipText = nullptr;
    bool isShowTips = true;  // no toast is in flight
};

}  // namespace Orvane
