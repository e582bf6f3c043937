#pragma once

namespace Orvane {

// The id of a table's row, given as a number or by its name in the table's enumeration.
template <class Enum>
struct RowId {
    RowId(int id) : value(id) {}
    RowId(Enum id) : value(static_cast<int>(id)) {}

    int value;
};

enum class EnumEntity;
enum class EnumItem;
enum class EnumUIForm;

}  // namespace Orvane
