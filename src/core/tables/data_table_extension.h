#pragma once

#include <string_view>

namespace Orvane {

class DataTableBase;
class DataTables;
class Parcel;
struct RowClass;

// Turns a table's name into a loaded table.
namespace DataTableExtension {

// Creates the table and starts to read its binary asset; the success or failure event carries `userData`. "Hero_Extra"
// is a second table of DRHero, named Extra. A name that fits no row class only gets a warning.
void LoadDataTable(DataTables& tables, std::string_view dataTableName, const Parcel& userData);

// These add the rows of an asset to a table of that row class. At the first bad row they warn and give false; the rows
// before it stay. ParseData takes the binary form for an asset name that ends in ".bytes", else the text form.
bool ParseData(const RowClass& rowClass, DataTableBase& table, std::string_view assetName, std::string_view data);
bool ParseBytes(const RowClass& rowClass, DataTableBase& table, std::string_view bytes);
bool ParseText(const RowClass& rowClass, DataTableBase& table, std::string_view text);

}  // namespace DataTableExtension
}  // namespace Orvane
