/*
 * Parses every table source into one TableSet, runs the checks over that set, and writes the
 * binary tables from the same parsed rows. A failed check throws, so control reaches the first
 * Write only when both groups of checks have returned. The config files are passed on as they were
 * read.
 */
#include "cook/tables/cook_tables.h"

#include "cook/kitchen.h"
#include "cook/tables/content_checks.h"
#include "cook/tables/table_set.h"

namespace Orvane::Cook {

TableSet ReadTables(const Kitchen& kitchen) {
    TableSet tables;
    // The "content/" prefix shows up in the file names of error messages; TableSet::Add cuts it
    // off again when it names the table.
    for (const std::string& source : kitchen.Sources("tables", ".txt"))
        tables.Add("content/" + source, kitchen.Read(source));
    return tables;
}

void CookTables(const Kitchen& kitchen) {
    const TableSet tables = ReadTables(kitchen);
    CheckResourceTables(tables);
    CheckContentTables(tables, kitchen.Read(kConfigSource));

    for (const std::string& source : kitchen.Sources("tables", ".txt")) {
        const std::string name = NameBelow("tables", source);
        kitchen.Write("DataTables/" + name + ".bytes", tables.ToBytes(name));
    }
    for (const char* extension : {".txt", ".json"})
        for (const std::string& source : kitchen.Sources("config", extension))
            kitchen.Write("Configs/" + NameBelow("config", source) + extension, kitchen.Read(source));
}

}  // namespace Orvane::Cook
