/*
 * Reports an exception that Guarded caught as an error, which also raises Log::ErrorCount.
 */
#include "platform/base/guard.h"

#include "platform/base/log.h"

namespace Orvane {

void LogEscapedException(std::string_view where, const std::exception& exception) {
    Log::Error("Exception in {0}: {1}", where, exception.what());
}

}  // namespace Orvane
