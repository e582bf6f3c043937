#pragma once

#include "core/game_entry.h"

namespace Orvane {

// A component of which a game has one: the first to be created. A later one destroys its own object.
template <class Self>
class SceneSingleton : public Component {
public:
    // That of the start scene, or else a new one.
    static Self& instance() { return GameEntry::Get<Self>(); }

protected:
    bool IsInstance() const { return isInstance_; }

private:
    void OnCreate() final {
        Ref<Self>& first = Service<Ref<Self>>();
        if (!first) first = static_cast<Self*>(this);
        isInstance_ = first.Get() == this;
        if (isInstance_) return;
        SetEnabled(false);
        Object().Destroy();
    }

    bool isInstance_ = false;
};

}  // namespace Orvane
