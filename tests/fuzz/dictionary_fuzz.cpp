// Any bytes as a dictionary; then as marked-up text, which is what a dictionary's texts become.
#include <cstdint>
#include <cstdlib>

#include "core/localization/json_locallization_helper.h"
#include "platform/base/log.h"
#include "platform/engine/text/markup.h"
#include "platform/framework/localization.h"

using namespace Orvane;

namespace {

// Counts what the reader yields until it says that it is done, so a reader that never ends shows
// up as a hang.
int CountShown(std::string_view text, bool obeyTags) {
    int count = 0;
    for (MarkupReader reader(text, obeyTags); reader.Next();) ++count;
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    bool warned = false;
    const Log::Listener listener([&](Log::Level, std::string_view) { warned = true; });
    Localization localization;
    // Success and a warning must be opposites: the two being equal means either a silent failure
    // or a warning about a good dictionary.
    if (JsonLocallizationHelper::ParseData(localization, text, {}) == warned) std::abort();

    const int literal = CountShown(text, false);
    // Obeying tags can only take characters away, never add them. Once escaped, the text has no
    // working tags left and must show as many characters as when tags are ignored.
    if (CountShown(text, true) > literal || CountShown(EscapeMarkup(text), true) != literal) std::abort();
    return 0;
}
