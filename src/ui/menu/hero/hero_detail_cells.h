#pragma once

#include "data/player/data_player.h"
#include "ui/common/cell.h"

// The rows of the hero detail popup and of the new-hero reveal.
namespace Orvane {

struct SkillData;

// An attribute's icon and value, and what the next level adds to an owned hero's.
class UIHeroAttributeCell final : public UICell {
public:
    void ConfigureCell(int heroId, HeroAttribute attribute, bool isUnlock);

private:
    void RefreshUI();

    int heroId_ = 0;
    HeroAttribute attribute_{};
    bool isUnlock_ = false;
};

// A skill's icon, with a description that a tap opens and closes.
class UIHeroShowSkillCell : public UIOneShowCell {
public:
    void ConfigureCell(int skillId);

protected:
    // Drops what an earlier showing bound. Null for an unknown skill.
    const SkillData* Show(int skillId, int level);
    virtual void OnSkillBtnClick();
};

// Adds the skill's name, its level for this hero, the hero level at which it next rises, and a red point on a level
// that has not been looked at.
class UIHeroSkillCell final : public UIHeroShowSkillCell {
public:
    void ConfigureCell(const HeroData& heroData, int skillId);

private:
    void OnSkillBtnClick() override;
    int Level() const;

    int heroId_ = 0, skillId_ = 0;
};

}  // namespace Orvane
