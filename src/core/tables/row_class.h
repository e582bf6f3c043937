#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/tables/data_row.h"
#include "platform/framework/data_table.h"

namespace Orvane {

inline constexpr std::string_view DataRowClassPrefixName = "Orvane.DR";

// A row class as it is known at run time: what it takes to build its table from no more than the table's name.
struct RowClass {
    std::string_view table;
    std::unique_ptr<DataRow> (*createRow)();
    std::unique_ptr<DataTableBase> (*createTable)(std::string_view name);
    // Takes what the two above made.
    void (*fileRow)(DataTableBase& table, DataRow&& row);

    template <class Row>
    static RowClass Of() {
        return {
            Row::kTable,
            []() -> std::unique_ptr<DataRow> { return std::make_unique<Row>(); },
            [](std::string_view name) -> std::unique_ptr<DataTableBase> {
                return std::make_unique<DataTable<Row>>(std::string(DataRowClassPrefixName).append(Row::kTable), name);
            },
            [](DataTableBase& rows, DataRow&& row) {
                static_cast<DataTable<Row>&>(rows).AddDataRow(static_cast<Row&&>(row));
            },
        };
    }
};

void RegisterRowClass(RowClass rowClass);
// Every registered one, in the order of their tables' names.
const std::vector<RowClass>& RowClasses();
// Null when none is this table's.
const RowClass* FindRowClass(std::string_view table);

// In a .cpp, lets the game and the cook find row classes by their tables' names:
//     [[maybe_unused]] const bool kRegistered = RegisterRows<DRHero, DRTroop>();
template <class... Rows>
bool RegisterRows() {
    (RegisterRowClass(RowClass::Of<Rows>()), ...);
    return true;
}

}  // namespace Orvane
