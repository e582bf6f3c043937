#pragma once

namespace Orvane::Cook {

class Kitchen;
class TableSet;

// tables/*.txt to DataTables/*.bytes, once every check has passed, and config/*.txt to Configs/.
void CookTables(const Kitchen& kitchen);

// Every table of the content folder, unchecked.
TableSet ReadTables(const Kitchen& kitchen);

// The checks: what the game expects of the rows, beyond their cells' types. CookTables runs each of them.
void CheckResourceTables(const TableSet& tables);

}  // namespace Orvane::Cook
