#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Orvane {

// A cell of the text form that no field takes, such as a designer's note.
inline constexpr struct SkippedCell {
} kSkip;

// One cell of a row, with the field that it fills.
struct Column {
    std::string_view name;
    std::variant<const SkippedCell*, int*, float*, bool*, std::string*, std::vector<int>*> field;
};

// The base of the row classes. A row class declares its fields and lists them once with ORVANE_TABLE; that list drives
// both parsers and the cook's writer. The formats are in docs/content/tables.md.
class DataRow {
public:
    virtual ~DataRow() = default;

    // These two set every field. A row that cannot be read throws.
    void ParseDataRow(std::string_view dataRowString);
    void ParseDataRow(std::string_view dataRowBytes, std::size_t startIndex, std::size_t length);
    // The row's record in the binary form, its length in front.
    std::string ToRecord();

    // From cell 1, the id, on.
    virtual std::vector<Column> Columns() = 0;

    int Id = 0;

protected:
    template <class... Fields>
    static std::vector<Column> ListColumns(std::string_view names, Fields&... fields) {
        return NameColumns({Column{{}, &fields}...}, names);
    }

private:
    static std::vector<Column> NameColumns(std::vector<Column> columns, std::string_view names);
};

// In a row class: its table's name, then its cells after the id in file order, each a field or kSkip.
//     struct DRUIGroup : DataRow {
//         std::string Name;
//         int Depth = 0;
//         ORVANE_TABLE("UIGroup", kSkip, Name, Depth);
//     };
#define ORVANE_TABLE(table, ...)                                                                        \
    std::vector<Column> Columns() override { return ListColumns("Id," #__VA_ARGS__, Id, __VA_ARGS__); } \
    static constexpr std::string_view kTable = table

}  // namespace Orvane
