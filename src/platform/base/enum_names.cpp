/*
 * Splits an enum's declared members into names and values: "Stop = 1, Matching" gives 1 and 2.
 */
#include "platform/base/enum_names.h"

#include "platform/base/format.h"

namespace Orvane {

std::vector<EnumMember> ReadEnumDeclaration(std::string_view declaration) {
    std::vector<EnumMember> members;
    int next = 0;
    for (std::string_view member : Split(declaration, ',')) {
        const std::vector<std::string_view> sides = Split(member, '=');
        if (sides.size() > 1) next = ParseNumber<int>(sides[1]).value();
        // A trailing comma leaves an empty piece, which is skipped. The names are views into the
        // declaration.
        if (!Trim(sides[0]).empty()) members.push_back({Trim(sides[0]), next++});
    }
    return members;
}

}  // namespace Orvane
