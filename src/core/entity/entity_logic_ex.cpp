#include "core/entity/entity_logic_ex.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string_view>

#include "platform/base/log.h"
#include "platform/engine/animator.h"

namespace Orvane {
namespace {

// "[Entity 12]". Every number that flies off a hit is an entity shown so, hundreds in a busy frame: written in place,
// the name costs under a hundred instructions where formatting it cost six hundred, and nothing is allocated.
struct NameOf {
    explicit NameOf(int id) {
        const std::string_view prefix = "[Entity ";
        char* end = std::copy(prefix.begin(), prefix.end(), text.data());
        end = std::to_chars(end, text.data() + text.size() - 1, id).ptr;
        *end++ = ']';
        length = static_cast<std::size_t>(end - text.data());
    }
    operator std::string_view() const { return {text.data(), length}; }

    std::array<char, 24> text;
    std::size_t length;
};

}  // namespace

void EntityLogicWithData::OnInit(const Parcel& userData) {
    EntityLogic::OnInit(userData);
    animation_ = Object().Get<Animator>();
}

void EntityLogicWithData::OnShow(const Parcel& userData) {
    EntityLogic::OnShow(userData);
    entityData_ = userData.Hold<EntityData>();
    if (!entityData_) return Log::Error("Entity data is invalid.");
    SetName(NameOf(Id()));
    Object().SetLocalPosition(entityData_->Position.XY());
    Object().SetLocalRotation(entityData_->Rotation);
    Object().SetLocalScale(entityData_->Scale.XY());
}

void EntityLogicWithData::OnHide(bool isShutdown, const Parcel& userData) {
    EntityLogic::OnHide(isShutdown, userData);
    entityData_ = nullptr;
}

void EntityLogicEx::OnHide(bool isShutdown, const Parcel& userData) {
    EntityLogicWithData::OnHide(isShutdown, userData);
    ReleaseBelongings();
}

void ItemLogicEx::OnHide(bool isShutdown, const Parcel& userData) {
    ItemLogic::OnHide(isShutdown, userData);
    ReleaseBelongings();
}

}  // namespace Orvane
