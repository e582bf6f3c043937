/*
 * Maps full class names to factories, so that a name in a scene can become an object. Registration
 * and Name build the string in the same way, so what Name gives is also what MakeData finds.
 */
#include "core/modules/data/data.h"

#include <map>

#include "core/util/type_utility.h"

namespace Orvane {
namespace {

std::string FullName(const std::type_info& type) { return "Orvane.Data." + TypeUtility::ClassName(type); }

// Filled before main, and only read from then on.
std::map<std::string, DataFactory, std::less<>>& Factories() {
    // Made at the first call, so registrations that run before main find it ready in whatever
    // order they come.
    static std::map<std::string, DataFactory, std::less<>> factories;
    return factories;
}

}  // namespace

std::string Data::Name() const { return FullName(typeid(*this)); }

void RegisterDataType(const std::type_info& type, DataFactory factory) { Factories()[FullName(type)] = factory; }

std::unique_ptr<Data> MakeData(std::string_view name) {
    const auto found = Factories().find(name);
    return found == Factories().end() ? nullptr : found->second();
}

}  // namespace Orvane
