#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "platform/base/log.h"
#include "platform/framework/config.h"

// Whatever the text, parsing ends, and every key that it took reads as a finite number and can be removed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    using namespace Orvane;
    const Log::Listener quiet([](Log::Level, std::string_view) {});
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    Config config;
    config.ParseData(text);
    for (std::string_view line : Split(text, '\n')) {
        const std::string_view key = Trim(Split(line, '\t').front());
        if (!std::isfinite(config.GetFloat(key, 0))) std::abort();
        config.RemoveConfig(key);
    }
    if (config.Count() != 0) std::abort();
    return 0;
}
