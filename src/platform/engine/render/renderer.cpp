/*
 * Ties a renderer's life to the Stage: it joins when enabled and leaves when disabled, and a
 * change of bounds ends its standing.
 */
#include "platform/engine/render/renderer.h"

#include "platform/engine/fields.h"
#include "platform/engine/render/give_way.h"
#include "platform/engine/render/stage.h"
#include "platform/engine/scene_object.h"

namespace Orvane {

void Renderer::Read(Fields& fields) {
    // The names are in the order of SortingLayer's values; keep both in step.
    fields.Read("sortingLayer", sortingLayer,
                {"Ground", "GroundDecal", "Shadow", "Default", "BattleBallistic", "Effect", "Cloud", "Bar", "Number",
                 "Overlay"});
    fields.Read("sortingOrder", sortingOrder);
    fields.Read("material", material);
}

void Renderer::OnEnable() {
    giveWay_ = Object().GetInParents<GiveWay>();
    cluster_ = ClusterSeat::Find(Object());
    Service<Stage>().Join(*this);
}

void Renderer::OnDisable() { Service<Stage>().Leave(*this); }

void Renderer::BoundsChanged() {
    // One that does not stand has its bounds read anew in the frame's walk.
    if (standing_ != StandingRenderers::kNone) Service<Stage>().Unstand(*this);
}

}  // namespace Orvane
