#pragma once

#include "data/managers/content_manager.h"
#include "data/tables/battle_views.h"

namespace Orvane {

// The heroes that robots field in each division, and their nicknames. The configuration must load before it.
class DataRobot final : public TableManager<DRRobotInfo, DRRobotName> {
public:
    const RobotInfoData* GetRobotInfoData(int divisionId) const { return infos_.Find(divisionId); }
    const RobotNameData* GetRobotNameData(int id) const { return names_.Find(id); }
    // May repeat. Null when there are no names.
    const RobotNameData* GetRandomRobotNameData() const;
    const Views<RobotInfoData>& GetAllRobotInfoData() const { return infos_; }
    const Views<RobotNameData>& GetAllRobotNameData() const { return names_; }

private:
    void OnLoad() override;
    void OnUnload() override {}  // the tables and views stay

    Views<RobotInfoData> infos_;
    Views<RobotNameData> names_;
};

}  // namespace Orvane
