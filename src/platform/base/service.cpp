#include "platform/base/service.h"

#include <stdexcept>

namespace Orvane {
namespace {

ServiceScope* current = nullptr;

}  // namespace

ServiceScope::ServiceScope() {
    if (current) throw std::logic_error("Another game is still running in this process.");
    current = this;
}

ServiceScope::~ServiceScope() {
    // A service's destructor may bring another one back to life.
    while (!destroyers_.empty()) {
        const auto destroy = destroyers_.back();
        destroyers_.pop_back();
        destroy();
    }
    current = nullptr;
}

ServiceScope& ServiceScope::Current() {
    if (!current) throw std::logic_error("No game is running.");
    return *current;
}

}  // namespace Orvane
