/*
 * Fills a skill text's {Main0} with the value for a level, inside rich-text colour tags.
 */
#include "ui/common/skill_description.h"

#include <algorithm>

#include "data/tables/hero_views.h"
#include "platform/base/format.h"

namespace Orvane {

std::string DescribeSkill(const SkillData& skill, int level) {
    if (skill.EffectMainValue.empty()) return skill.Desc;
    const int levels = static_cast<int>(skill.EffectMainValue.size());
    // A level beyond the values takes the last one: with 5 values, level 7 reads index 4.
    const float value = skill.EffectMainValue[std::clamp(level, 1, levels) - 1];
    // A percent sign straight after the placeholder is coloured along with the number.
    const std::string unit = skill.Desc.find("{Main0}%") != std::string::npos ? "%" : "";
    return ReplaceAll(skill.Desc, "{Main0}" + unit, Format("<color=#6aff51>{0}{1}</color>", value, unit));
}

}  // namespace Orvane
