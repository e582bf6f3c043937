/*
 * Finds the row class for a table's name, creates the table, and gives ReadData a callback that
 * parses the contents. Both forms go through AddRow, which parses into a new row and then files it
 * in the table. Errors travel up from there as exceptions until ParseBytes or ParseText turns them
 * into a warning and a false result.
 */
#include "core/tables/data_table_extension.h"

#include "core/assets/asset_utility.h"
#include "core/tables/binary_cells.h"
#include "core/tables/row_class.h"
#include "core/tables/text_cells.h"
#include "platform/base/log.h"

namespace Orvane::DataTableExtension {
namespace {

constexpr int kLoadPriority = 100;

// `failure` wraps any error of `parse` that is not the framework's own.
template <class Parse>
void AddRow(const RowClass& rowClass, DataTableBase& table, std::string_view failure, Parse parse) {
    const std::unique_ptr<DataRow> row = rowClass.createRow();
    try {
        parse(*row);
    } catch (const FrameworkException&) {
        // Passed on as it is, so an error such as an invalid 7 bit int keeps its own message.
        throw;
    } catch (const std::exception& error) {
        throw FrameworkException(failure, table.FullName(), error.what());
    }
    // Filed only after the whole row has parsed, so a half-filled row never enters the table.
    rowClass.fileRow(table, std::move(*row));
}

}  // namespace

void LoadDataTable(DataTables& tables, std::string_view dataTableName, const Parcel& userData) {
    const std::vector<std::string_view> names = Split(dataTableName, '_');
    // "Hero" and "Hero_Extra" pass, but a name with two underscores splits into three parts and is
    // refused.
    if (dataTableName.empty() || names.size() > 2) return Log::Warning("Data table name is invalid.");
    const RowClass* rowClass = FindRowClass(names[0]);
    if (!rowClass)
        return Log::Warning("Can not get data row type with class name '{0}'.",
                            std::string(DataRowClassPrefixName).append(names[0]));

    DataTableBase& table = tables.Add(rowClass->createTable(names.size() > 1 ? names[1] : ""));
    const std::string asset = AssetUtility::GetDataTableAsset(dataTableName, true);
    // The callback holds its own copy of the asset name, in case it runs after this function has
    // returned. The table is held by reference and must still exist then.
    table.ReadData(asset, kLoadPriority, userData, [rowClass, &table, asset](std::string_view data) {
        return ParseData(*rowClass, table, asset, data);
    });
}

bool ParseData(const RowClass& rowClass, DataTableBase& table, std::string_view assetName, std::string_view data) {
    // The ending is compared with case, so ".BYTES" would be read as text.
    return assetName.ends_with(".bytes") ? ParseBytes(rowClass, table, data) : ParseText(rowClass, table, data);
}

bool ParseBytes(const RowClass& rowClass, DataTableBase& table, std::string_view bytes) {
    try {
        for (CellReader reader(bytes); !reader.Rest().empty();) {
            const int length = reader.Read7BitEncodedInt32();
            AddRow(rowClass, table, "Can not parse data row bytes for data table '{0}' with exception '{1}'.",
                   [&](DataRow& row) { row.ParseDataRow(reader.Rest(), 0, length); });
            // ParseDataRow worked on its own view of the bytes, so this reader still stands at the
            // start of the record and has to step over it. A length beyond the data has already
            // thrown by now.
            reader.Take(length);
        }
        return true;
    } catch (const std::exception& error) {
        Log::Warning("Can not parse dictionary bytes with exception '{0}'.", error.what());
        return false;
    }
}

bool ParseText(const RowClass& rowClass, DataTableBase& table, std::string_view text) {
    try {
        for (std::string_view line : SplitLines(text))
            if (IsRowLine(line))
                AddRow(rowClass, table, "Can not parse data row string for data table '{0}' with exception '{1}'.",
                       [line](DataRow& row) { row.ParseDataRow(line); });
        return true;
    } catch (const std::exception& error) {
        Log::Warning("Can not parse data table string with exception '{0}'.", error.what());
        return false;
    }
}

}  // namespace Orvane::DataTableExtension
