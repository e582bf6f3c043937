#pragma once

#include <string>
#include <string_view>
#include <vector>

// The lines and cells of a table's text form.
namespace Orvane {

inline constexpr char DataSplitSeparators = '\t';
inline constexpr char DataTrimSeparators = '"';

// Every line, the empty ones too, without a leading byte order mark. A line ends at CR, LF or CR LF.
std::vector<std::string_view> SplitLines(std::string_view text);
// Neither empty nor a comment.
bool IsRowLine(std::string_view line);
// Cut at every tab, each without the quotes around it.
std::vector<std::string_view> SplitCells(std::string_view line);

// These throw std::invalid_argument for a cell that is not of the type.
void ParseCell(std::string_view cell, int& value);
void ParseCell(std::string_view cell, float& value);
void ParseCell(std::string_view cell, bool& value);
void ParseCell(std::string_view cell, std::string& value);
void ParseCell(std::string_view cell, std::vector<int>& values);
// "1,2,3"
std::vector<int> ParseInt32Array(std::string_view value);

// The bytes, with a replacement character for each piece that is not UTF-8.
std::string WellFormedText(std::string_view bytes);

}  // namespace Orvane
