#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

// Classes by their names.
namespace Orvane::TypeUtility {

inline constexpr std::string_view NAMESPACE_NAME = "Orvane";

// "Orvane.EntityHero1" for "EntityHero1". A full name and an empty one stay as they are.
std::string GetEntitFullTypeName(std::string_view entityTypeName);
// By the short or the full name of a class that ORVANE_COMPONENT registers; null for any other.
const std::type_info* GetEntityType(std::string_view entityTypeName);
// Without any namespace.
std::string ClassName(const std::type_info& type);

}  // namespace Orvane::TypeUtility
