/*
 * Parses the word ids of units and enemies once, at construction, and keeps them as numbers for
 * the text lookups.
 */
#include "data/tables/unit_views.h"

#include "data/tables/cell_values.h"
#include "platform/outside/word_table.h"

namespace Orvane {

UnitData::UnitData(const DRUnit& row)
    : DRUnit(row), nameWord(Cell::Int(row.Name)), descriptionWord(Cell::Int(row.Description)) {}

// Hides the base's field of that name, whose raw id is still there as DRUnit::Name.
const std::string& UnitData::Name() const { return WordTable::GetText(nameWord); }

const std::string& UnitData::Description() const { return WordTable::GetText(descriptionWord); }

EnemyData::EnemyData(const DREnemy& row) : DREnemy(row), nameWord(Cell::Int(row.Name)) {}

const std::string& EnemyData::Name() const { return WordTable::GetText(nameWord); }

}  // namespace Orvane
