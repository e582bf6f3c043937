#pragma once

#include "core/entity/belongings.h"
#include "platform/engine/routine.h"
#include "platform/framework/form_logic.h"

namespace Orvane {

class Canvas;
class CanvasGroup;
class Font;

// The base of every form that is opened by id: it fills the screen, takes pointer input, keeps its canvases in the
// order that the module asks for, and fades in and out. See UIFormLogic for its life.
class UIFormBase : public UIFormLogic {
public:
    static constexpr int DepthFactor = 100;
    static constexpr float FadeTime = 0;

    // The sorting order of its canvas in the template, and now.
    int OriginalDepth() const { return originalDepth_; }
    int Depth() const;

    // Stops its routines and closes it. With no fade time, it is closed when this returns.
    void Close(bool ignoreFade = false);
    // A row of the sound table.
    void PlayUISound(int uiSoundId);

    static void SetMainFont(const Font* mainFont);
    static const Font* MainFont();

protected:
    void OnInit(const Parcel& userData) override;
    void OnOpen(const Parcel& userData) override;
    void OnResume() override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

private:
    void FadeIn();
    Routine CloseCo(float duration);

    Canvas* canvas_ = nullptr;
    CanvasGroup* canvasGroup_ = nullptr;
    int originalDepth_ = 0;
};

// The base of the game's forms: what it subscribes to and shows ends with its close.
class UIFormEx : public UIFormBase, protected Belongings {
protected:
    UIFormEx() : Belongings(static_cast<Component&>(*this)) {}

    void OnClose(bool isShutdown, const Parcel& userData) override;
};

}  // namespace Orvane
