/*
 * Maps class names to runtime types and back. Going from name to type, both spellings are first
 * brought to the full name and then cut to the short one that MakeComponent receives.
 */
#include "core/util/type_utility.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

#include "platform/base/format.h"
#include "platform/engine/component.h"

namespace Orvane::TypeUtility {

std::string GetEntitFullTypeName(std::string_view entityTypeName) {
    const std::string prefix = Format("{0}.", NAMESPACE_NAME);
    if (entityTypeName.empty() || entityTypeName.starts_with(prefix)) return std::string(entityTypeName);
    return prefix + std::string(entityTypeName);
}

const std::type_info* GetEntityType(std::string_view entityTypeName) {
    if (entityTypeName.empty()) return nullptr;
    // A throwaway instance is built just to read its dynamic type. The type_info outlives it, so
    // the returned pointer stays valid.
    const std::unique_ptr<Component> sample =
        MakeComponent(GetEntitFullTypeName(entityTypeName).substr(NAMESPACE_NAME.size() + 1));
    const Component* component = sample.get();
    return component ? &typeid(*component) : nullptr;
}

std::string ClassName(const std::type_info& type) {
    // __cxa_demangle allocates with malloc, hence std::free. On failure it gives null and the raw
    // name is used.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                          std::free);
    return std::string(Split(readable ? readable.get() : type.name(), ':').back());
}

}  // namespace Orvane::TypeUtility
