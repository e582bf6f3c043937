/*
 * Copies the content of each HTML source under `pages` unchanged into an asset under `Pages/`.
 */
#include "cook/kitchen.h"
#include "cook/steps.h"
#include "platform/base/format.h"

namespace Orvane::Cook {

void CookWebPages(const Kitchen& kitchen) {
    for (const std::string& source : kitchen.Sources("pages", ".html"))
        kitchen.Write(Format("Pages/{0}.html", NameBelow("pages", source)), kitchen.Read(source));
}

}  // namespace Orvane::Cook
