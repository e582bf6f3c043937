#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/tables/data_table_extension.h"
#include "core/tables/row_class.h"
#include "platform/base/log.h"

namespace Orvane::Test {

// The first byte picks the row class, and the rest is the asset. A parse must warn exactly when it fails.
inline int FuzzTable(std::string_view assetName, const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    int warnings = 0;
    const Log::Listener listener([&](Log::Level, std::string_view) { ++warnings; });
    const RowClass& rowClass = RowClasses()[data[0] % RowClasses().size()];
    const std::string_view asset(reinterpret_cast<const char*>(data) + 1, size - 1);
    const bool parsed = DataTableExtension::ParseData(rowClass, *rowClass.createTable(""), assetName, asset);
    if (warnings != (parsed ? 0 : 1)) std::abort();
    return 0;
}

}  // namespace Orvane::Test
