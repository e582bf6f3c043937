/*
 * Fills a row's fields from a text line or a binary record, and writes that record, by walking the
 * list from Columns(). Each column holds a typed pointer, so std::visit picks the matching
 * ParseCell, Read or WriteCell. A kSkip column uses up a cell of the text but has no bytes in the
 * binary form.
 */
#include "core/tables/data_row.h"

#include <stdexcept>

#include "core/tables/binary_cells.h"
#include "core/tables/text_cells.h"
#include "platform/base/format.h"

namespace Orvane {
namespace {

// Calls `use` with the column's field, if it has one.
template <class Use>
void WithField(const Column& column, Use use) {
    std::visit(
        [&](auto* field) {
            if constexpr (!std::is_same_v<decltype(field), const SkippedCell*>) use(*field);
        },
        column.field);
}

}  // namespace

void DataRow::ParseDataRow(std::string_view dataRowString) {
    const std::vector<std::string_view> cells = SplitCells(dataRowString);
    std::size_t place = 1;
    for (const Column& column : Columns()) {
        try {
            WithField(column, [&](auto& field) {
                // Tested only for columns with a field, so a line may lack a skipped cell.
                if (place >= cells.size()) throw std::invalid_argument("the cell is missing");
                ParseCell(cells[place], field);
            });
        } catch (const std::invalid_argument& error) {
            throw std::invalid_argument(Format("{0}: {1}", column.name, error.what()));
        }
        // Skipped columns count as well: for UIGroup, Id is cell 1, the skipped one 2, Name 3 and
        // Depth 4.
        ++place;
    }
}

void DataRow::ParseDataRow(std::string_view dataRowBytes, std::size_t startIndex, std::size_t length) {
    // The inner reader sees this record alone, so a bad cell cannot run on into the next row.
    CellReader reader(CellReader(dataRowBytes.substr(startIndex)).Take(length));
    for (const Column& column : Columns()) WithField(column, [&](auto& field) { reader.Read(field); });
}

std::string DataRow::ToRecord() {
    std::string cells;
    for (const Column& column : Columns()) WithField(column, [&](const auto& field) { WriteCell(cells, field); });
    std::string record;
    WriteCell(record, cells);
    return record;
}

std::vector<Column> DataRow::NameColumns(std::vector<Column> columns, std::string_view names) {
    auto column = columns.begin();
    // The names come from the macro's own argument text, such as "Id,kSkip, Name, Depth", so there
    // is one for each column, with spaces to trim.
    for (std::string_view name : Split(names, ',')) column++->name = Trim(name);
    return columns;
}

}  // namespace Orvane
