#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/tables/data_row.h"

namespace Orvane::Cook {

// The tables of the content folder, each row with the line it stands on, for the checks to look through. Whatever is
// wrong throws a ContentError with file, line and reason.
class TableSet {
public:
    // The table is named by its file: "tables/Hero.txt".
    void Add(const std::string& file, std::string_view text);
    bool Has(std::string_view table) const { return tables_.contains(table); }
    // The binary form.
    std::string ToBytes(std::string_view table) const;

    // In file order. A table that has no file has no rows.
    template <class Row>
    std::vector<const Row*> Rows() const {
        std::vector<const Row*> rows;
        for (const Entry& entry : EntriesOf(Row::kTable)) rows.push_back(static_cast<const Row*>(entry.row.get()));
        return rows;
    }
    // Null when there is no such row.
    template <class Row>
    const Row* Find(int id) const {
        return static_cast<const Row*>(FindRow(Row::kTable, id));
    }

    [[noreturn]] void Fail(const DataRow& row, std::string_view reason) const;
    // For what no single row is to blame.
    [[noreturn]] void Fail(std::string_view table, std::string_view reason) const;
    void Require(const DataRow& row, bool holds, std::string_view reason) const {
        if (!holds) Fail(row, reason);
    }
    // The row of Target's table that `row` names by `id`.
    template <class Target>
    const Target& Follow(const DataRow& row, int id) const {
        return static_cast<const Target&>(Follow(row, Target::kTable, id));
    }

private:
    struct Entry {
        std::unique_ptr<DataRow> row;
        int line;
    };
    struct Table {
        std::string file;
        std::vector<Entry> entries;
    };

    const std::vector<Entry>& EntriesOf(std::string_view table) const;
    const DataRow* FindRow(std::string_view table, int id) const;
    const DataRow& Follow(const DataRow& row, std::string_view table, int id) const;

    std::map<std::string, Table, std::less<>> tables_;
};

}  // namespace Orvane::Cook
