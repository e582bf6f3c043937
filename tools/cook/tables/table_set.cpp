/*
 * Parses text tables into rows, keeps each with its line number, and answers the lookups that the
 * checks are built on. Add fills the set; afterwards the const methods only read it. Finding,
 * following and writing all go through EntriesOf, so a table that was never added behaves like an
 * empty one. Rows live on the heap under unique_ptr, so pointers to them stay valid while a table
 * grows, but adding a table of the same name again destroys the earlier rows.
 */
#include "cook/tables/table_set.h"

#include "core/tables/row_class.h"
#include "core/tables/text_cells.h"
#include "platform/base/data_node.h"
#include "platform/base/format.h"

namespace Orvane::Cook {
namespace {

// The first cell is not looked at; the second one marks the heading.
bool IsHeading(const std::vector<std::string_view>& cells) { return cells.size() > 1 && cells[1] == "Id"; }

// The game never reads a heading, so a wrong one would mislead whoever edits the table.
void CheckHeading(const std::vector<std::string_view>& cells, const std::vector<Column>& columns) {
    // Counting starts at 1 because cell 0 stands before the first column.
    std::size_t place = 1;
    for (const Column& column : columns) {
        const bool isSkipped = std::holds_alternative<const SkippedCell*>(column.field);
        if (!isSkipped && (place >= cells.size() || cells[place] != column.name))
            throw std::invalid_argument(Format("the heading of cell {0} must be '{1}'", place, column.name));
        // A skipped column may have any heading, but it still takes up a cell, so the place moves
        // on and later columns stay aligned.
        ++place;
    }
}

}  // namespace

void TableSet::Add(const std::string& file, std::string_view text) {
    const std::string name(Split(Split(file, '/').back(), '.').front());
    // The part before the first underscore picks the row class, while the table keeps its full
    // name: "content/tables/Hero_2.txt" is stored as "Hero_2" and read by the class for "Hero".
    const RowClass* type = FindRowClass(Split(name, '_').front());
    if (!type) throw ContentError(Format("{0}: no row class reads a table named '{1}'", file, name));

    Table& table = tables_[name] = {file, {}};
    int number = 0;
    // The try block wraps the body for each line, so a parse error is rethrown as a ContentError
    // that carries the number of the line it came from.
    for (std::string_view line : SplitLines(text)) try {
            // Counted before anything can throw or be skipped, so headings and other lines that
            // are not rows keep the numbers in step with the file.
            ++number;
            // Made even for lines that hold no row, because the heading check asks the row for its
            // columns.
            std::unique_ptr<DataRow> row = type->createRow();
            if (!IsRowLine(line)) {
                if (const auto cells = SplitCells(line); IsHeading(cells)) CheckHeading(cells, row->Columns());
                continue;
            }
            row->ParseDataRow(line);
            // The new row is not stored yet, so a match can only be an earlier one.
            if (FindRow(name, row->Id)) throw std::invalid_argument(Format("an earlier row has the id {0}", row->Id));
            table.entries.push_back({std::move(row), number});
        } catch (const std::invalid_argument& error) {
            throw ContentError(Format("{0}:{1}: {2}", file, number, error.what()));
        }
}

std::string TableSet::ToBytes(std::string_view table) const {
    std::string bytes;
    for (const Entry& entry : EntriesOf(table)) bytes += entry.row->ToRecord();
    return bytes;
}

// Finds the row by address, not by id, since different tables may use the same id. It must
// therefore be given the stored row itself; a copy gets the shorter message at the end, without
// file and line.
void TableSet::Fail(const DataRow& row, std::string_view reason) const {
    for (const auto& [name, table] : tables_)
        for (const Entry& entry : table.entries)
            if (entry.row.get() == &row)
                throw ContentError(Format("{0}:{1}: {2} {3}: {4}", table.file, entry.line, name, row.Id, reason));
    throw ContentError(Format("row {0}: {1}", row.Id, reason));
}

void TableSet::Fail(std::string_view table, std::string_view reason) const {
    throw ContentError(Format("tables/{0}.txt: {1}", table, reason));
}

const std::vector<TableSet::Entry>& TableSet::EntriesOf(std::string_view table) const {
    // Static, so that the reference returned for an unknown table outlives the call.
    static const std::vector<Entry> none;
    const auto found = tables_.find(table);
    return found == tables_.end() ? none : found->second.entries;
}

const DataRow* TableSet::FindRow(std::string_view table, int id) const {
    for (const Entry& entry : EntriesOf(table))
        if (entry.row->Id == id) return entry.row.get();
    return nullptr;
}

const DataRow& TableSet::Follow(const DataRow& row, std::string_view table, int id) const {
    const DataRow* target = FindRow(table, id);
    // The error points to the row that holds the link, where the wrong id is written, not to the
    // table it leads to.
    if (!target) Fail(row, Format("table {0} has no row {1}", table, id));
    return *target;
}

}  // namespace Orvane::Cook
