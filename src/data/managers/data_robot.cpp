/*
 * Loads the robots' line-ups and nicknames and draws a random nickname.
 */
#include "data/managers/data_robot.h"

#include "platform/base/random.h"
#include "platform/framework/config.h"

namespace Orvane {

const RobotNameData* DataRobot::GetRandomRobotNameData() const {
    return names_.IsEmpty() ? nullptr : names_.All()[Random::Range(0, names_.Size())];
}

void DataRobot::OnLoad() {
    // Each line-up needs the quality weights from the configuration besides its own row.
    infos_.BuildFrom(TakeTable<DRRobotInfo>(), [](const DRRobotInfo& row) {
        return RobotInfoData(row, GameEntry::Config().GetString("robot_quality_weight"));
    });
    names_.BuildFrom(TakeTable<DRRobotName>());
}

}  // namespace Orvane
