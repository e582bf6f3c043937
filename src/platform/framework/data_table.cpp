/*
 * Gives each table its identity, a row type plus a name that may be empty, and keeps the game's
 * tables under it. Add refuses a second table of the same identity. The lookups by row type in the
 * header rely on the match in Find when they cast its result to DataTable<Row>.
 */
#include "platform/framework/data_table.h"

#include "platform/framework/data_reading.h"

namespace Orvane {

DataTableBase::DataTableBase(const std::type_info& rowType, std::string_view rowClassName, std::string_view name)
    : rowType_(rowType), name_(name), fullName_(name.empty() ? rowClassName : Format("{0}.{1}", rowClassName, name)) {}

void DataTableBase::ReadData(const std::string& assetName, int priority, const Parcel& userData, Parser parse) {
    ReadDataAsset<LoadDataTableSuccessEventArgs, LoadDataTableFailureEventArgs>("data table", this, assetName, priority,
                                                                                userData, std::move(parse));
}

DataTableBase& DataTables::Add(std::unique_ptr<DataTableBase> table) {
    if (Find(table->RowType(), table->Name()))
        throw FrameworkException("Already exist data table '{0}'.", table->FullName());
    // The vector holds pointers, so the reference stays good while more tables are added.
    return *tables_.emplace_back(std::move(table));
}

DataTableBase* DataTables::Find(const std::type_info& rowType, std::string_view name) const {
    for (const auto& table : tables_)
        if (table->RowType() == rowType && table->Name() == name) return table.get();
    return nullptr;
}

// A null table, which is Find's answer for an unknown one, matches no entry and gives false.
bool DataTables::Destroy(const DataTableBase* table) {
    return std::erase_if(tables_, [table](const auto& other) { return other.get() == table; }) > 0;
}

}  // namespace Orvane
