#pragma once

#include "platform/framework/procedures.h"

namespace Orvane {

struct SceneData;

// Clears what is loaded, loads the scene that the previous procedure asked for, and enters the procedure that the
// scene's row names. When the row, the scene or the procedure cannot be had, the game ends with a message.
class ProcedureLoadingScene final : public ProcedureBase {
public:
    // The state machine's data that holds the id of the scene to load.
    static constexpr const char* kNextSceneId = "NextSceneId";

    void OnEnter(ProcedureOwner& procedureOwner) override;
    void OnUpdate(ProcedureOwner& procedureOwner, float elapseSeconds, float realElapseSeconds) override;
    void OnLeave(ProcedureOwner& procedureOwner, bool isShutdown) override;

private:
    static constexpr int kNoScene = -1;

    template <class Event, class Handler>
    void OnOwn(Handler handler);
    void WatchLoad();

    bool loadSceneCompleted = false;
    const SceneData* sceneData = nullptr;
    int loadingSceneId = kNoScene;
};

}  // namespace Orvane
