#pragma once

#include "ui/common/cell.h"

namespace Orvane {

class Animator;
enum class EnumEffectType;

// For templates with an animated text. The field `animator` names the child that holds the text. No form uses it yet.
class UIBattleText final : public UICell {
public:
    // There are no effects to choose between.
    void PlayEffect(EnumEffectType /*effectType*/) {}

    void Read(Fields& fields) override;

    Animator* animator = nullptr;
    Label* text = nullptr;

private:
    void OnCreate() override { text = Widgets().FindRichText("text"); }
};

}  // namespace Orvane
