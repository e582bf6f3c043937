/*
 * Pins down the two stored forms of a data table, tab-separated text and length-prefixed binary
 * records, and what each does with broken input. Table parses into its own set of rows, and the
 * asset name chooses the form: names ending in .bytes are read as binary, the others used here as
 * text. A failed parse returns false, warns and keeps the rows read before the bad one.
 */
#include <gmock/gmock.h>

#include "core/tables/data_table_extension.h"
#include "core/tables/row_class.h"
#include "core/tables/text_cells.h"
#include "support/log_watch.h"

namespace Orvane {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// The first cell of a text line is ignored and the second is the Id, so the columns listed in the
// macro start at the third. A kSkip cell takes up a place in the text but leaves no bytes in the
// record.
struct DRSample : DataRow {
    std::string Name;
    float Weight = 0;
    bool Flag = false;
    std::vector<int> List;

    ORVANE_TABLE("Sample", kSkip, Name, Weight, kSkip, Flag, List);
};

// Row 5, with every other cell empty.
const std::string kPlainRecord = "\x0B\x05"s + std::string(10, '\0');

struct Table {
    bool Parse(std::string_view asset, std::string_view data) {
        return DataTableExtension::ParseData(RowClass::Of<DRSample>(), rows, asset, data);
    }
    DataTable<DRSample> rows{"Orvane.DRSample"};
};

TEST(TableFormat, ATextRowCooksToTheStoredBytesAndReadsBack) {
    DRSample row;
    row.ParseDataRow("ignored\t +300 \tnote\t\"\"é \"b\"\t-2.5e0\tnote\t tRUE \t-1, 2\textra");
    const std::string record = row.ToRecord();
    // The record opens with its length, 0x19 or 25: two bytes of Id, six of text with its own
    // length, four of float, one of bool and twelve for the list's count and two items. The Id
    // goes out seven bits at a time, lowest first, so 300 becomes AC 02.
    EXPECT_EQ(record, "\x19\xAC\x02\x05é \"b\0\0\x20\xC0\x01\x02\0\0\0\xFF\xFF\xFF\xFF\x02\0\0\0"s);

    Table table;
    ASSERT_TRUE(table.Parse("Sample.bytes", record));
    const DRSample& read = *table.rows.GetDataRow(300);
    EXPECT_EQ(read.Name, "é \"b");
    EXPECT_EQ(read.Weight, -2.5f);
    EXPECT_TRUE(read.Flag);
    EXPECT_THAT(read.List, ElementsAre(-1, 2));

    row.Id = -1;
    // All 32 bits of -1 are written, which takes five such bytes; substr steps over the length
    // byte.
    EXPECT_EQ(row.ToRecord().substr(1, 5), "\xFF\xFF\xFF\xFF\x0F");
}

TEST(TableFormat, BinaryRowsKeepTheirOrderAndMayBeLongerThanTheirFields) {
    Table table;
    EXPECT_TRUE(table.Parse("Sample.bytes", ""));
    // The length of 0x13, or 19, covers 16 bytes of fields and the three of xyz. The next record
    // is found by that length and not by where the fields ended, so the surplus is passed over.
    ASSERT_TRUE(table.Parse("Sample.bytes", "\x13\xFF\xFF\xFF\xFF\x7F\x01\xFF\0\0\0\0\x02\0\0\0\0xyz"s + kPlainRecord));
    const auto& rows = table.rows.GetAllDataRows();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Id, -1);
    EXPECT_EQ(rows[0]->Name, "\uFFFD");
    EXPECT_TRUE(rows[0]->Flag);
    EXPECT_EQ(rows[1]->Id, 5);
}

TEST(TableFormat, ABrokenRecordFailsTheParseAndKeepsTheRowsBeforeIt) {
    const std::string rowError = "exception 'Can not parse data row bytes for data table 'Orvane.DRSample' with";
    // Each record is parsed after a good row 5, which is why repeating that row is a duplicate.
    // The s suffix keeps the zero bytes, at which a plain literal would be cut short.
    const std::pair<std::string, std::string> cases[] = {
        {kPlainRecord, "exception 'Already exist '5' in data table 'Orvane.DRSample'.'"},
        {"\x80\x80\x80\x80\x80\0"s, "exception '7 bit encoded int is invalid.'"},
        {"\x06\x80\x80\x80\x80\x80\0"s, "exception '7 bit encoded int is invalid.'"},
        {"\x80", "Can not parse dictionary bytes with exception"},
        {"\x02\x06\0"s + kPlainRecord, rowError},             // shorter than its fields
        {"\x0C\x06"s + std::string(10, '\0'), rowError},      // runs past the end
        {"\xFF\xFF\xFF\xFF\x0F"s + kPlainRecord, rowError},   // of negative length
        {"\x06\x06\xFF\xFF\xFF\xFF\x0F", rowError},           // a text of negative length
        {"\x0B\x06\0\0\0\0\0\0\xFF\xFF\xFF\x7F"s, rowError},  // a list of two thousand million
        {"\x0B\x06\0\0\0\0\0\0\0\0\0\x80"s, rowError},        // a negative count
    };
    for (const auto& [record, warning] : cases) {
        Orvane::Test::LogWatch log;
        Table table;
        EXPECT_FALSE(table.Parse("Sample.bytes", kPlainRecord + record));
        EXPECT_EQ(log.TakeWarnings(warning), 1) << testing::PrintToString(record);
        EXPECT_EQ(table.rows.Count(), 1);
    }
}

TEST(TableFormat, TextSkipsCommentsAndBlankLinesAndRefusesBadCells) {
    const std::string twoRows = "\xEF\xBB\xBF# note\r\n\t9\t\ta\t1\t\tfalse\t1\r\r\n\t2\t\tb\t1\t\tFalse\t1\n";
    Table good;
    // Upper-case BYTES doesn't count as the binary ending, so this is read as text. Row 9 stays
    // ahead of row 2, as in the file.
    ASSERT_TRUE(good.Parse("Sample.BYTES", twoRows));
    EXPECT_EQ(good.rows.GetAllDataRows().back()->Name, "b");

    // In turn: no list cell, an Id that isn't whole, a decimal comma, a word other than true or
    // false, an empty list, and an Id one above the largest int. Binary accepts an empty list as a
    // count of 0; text doesn't.
    for (const char* line : {"\t3\t\tc\t1\t\ttrue", "\t3.0\t\tc\t1\t\ttrue\t1", "\t3\t\tc\t1,5\t\ttrue\t1",
                             "\t3\t\tc\t1\t\tyes\t1", "\t3\t\tc\t1\t\ttrue\t", "\t2147483648\t\tc\t1\t\ttrue\t1"}) {
        Orvane::Test::LogWatch log;
        Table table;
        EXPECT_FALSE(table.Parse("Sample.txt", twoRows + line)) << line;
        EXPECT_EQ(log.TakeWarnings("Can not parse data table string with exception 'Can not parse data row string"), 1);
        EXPECT_EQ(table.rows.Count(), 2);
    }
}

}  // namespace
}  // namespace Orvane
