#pragma once

#include <string>

#include "data/tables/unit_rows.h"

// The views of the combat profiles. Their texts are looked up on every read, so they follow the language.
namespace Orvane {

struct UnitData : DRUnit {
    explicit UnitData(const DRUnit& row);

    const std::string& Name() const;
    const std::string& Description() const;

    int nameWord, descriptionWord;
};

struct EnemyData : DREnemy {
    explicit EnemyData(const DREnemy& row);

    const std::string& Name() const;

    int nameWord;
};

}  // namespace Orvane
