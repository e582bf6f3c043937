/*
 * Registers the content managers during static initialization, through the initializer of a
 * constant that nothing reads, and holds the shared log line for unknown ids. A new content
 * manager has to join the list below to be registered with them.
 */
#include "data/managers/content_manager.h"

#include "data/managers/data_division.h"
#include "data/managers/data_function.h"
#include "data/managers/data_guide.h"
#include "data/managers/data_hero.h"
#include "data/managers/data_map.h"
#include "data/managers/data_neuts.h"
#include "data/managers/data_portrait.h"
#include "data/managers/data_reward_item.h"
#include "data/managers/data_robot.h"
#include "data/managers/data_skill.h"
#include "data/managers/data_unit.h"
#include "platform/base/log.h"

namespace Orvane {

[[maybe_unused]] static const bool kRegistered =
    RegisterData<DataDivision, DataFunction, DataGuide, DataHero, DataMap, DataNeuts, DataPortrait, DataRewardItem,
                 DataRobot, DataSkill, DataUnit>();

void LogUnknownId(int id) { Log::Info("MyError: 无效的数据id:  {0}", id); }

}  // namespace Orvane
