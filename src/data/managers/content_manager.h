#pragma once

#include "core/modules/data/data_component.h"
#include "core/tables/table_manager.h"

// What the managers of the content tables share. Reach one with `GetData<DataHero>()`. A lookup by id gives null when
// there is no such view; lists and maps are in row order.
namespace Orvane {

void LogUnknownId(int id);

template <class View>
const View* LoggedIfMissing(const View* view, int id) {
    if (!view) LogUnknownId(id);
    return view;
}

}  // namespace Orvane
