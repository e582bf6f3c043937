/*
 * Keeps the registered row classes in one vector sorted by table name, which lookups scan from the
 * front.
 */
#include "core/tables/row_class.h"

#include <algorithm>

namespace Orvane {
namespace {

// Filled before main, and only read from then on.
std::vector<RowClass>& Registry() {
    // Built on first use, so static initializers in other files can register in whatever order
    // they run.
    static std::vector<RowClass> classes;
    return classes;
}

}  // namespace

void RegisterRowClass(RowClass rowClass) {
    std::vector<RowClass>& classes = Registry();
    // A duplicate name goes in after the earlier one, so FindRowClass returns whichever was
    // registered first.
    const auto isLater = [&](const RowClass& other) { return other.table > rowClass.table; };
    classes.insert(std::find_if(classes.begin(), classes.end(), isLater), rowClass);
}

const std::vector<RowClass>& RowClasses() { return Registry(); }

const RowClass* FindRowClass(std::string_view table) {
    for (const RowClass& rowClass : Registry())
        if (rowClass.table == table) return &rowClass;
    return nullptr;
}

}  // namespace Orvane
