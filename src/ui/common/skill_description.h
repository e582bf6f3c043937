#pragma once

#include <string>

namespace Orvane {

struct SkillData;

// The skill's description, with its main value at that skill level picked out in green. A locked skill (level 0) reads
// as at level 1.
std::string DescribeSkill(const SkillData& skill, int level = 1);

}  // namespace Orvane
