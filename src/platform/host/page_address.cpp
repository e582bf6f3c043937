/*
 * Sorts an address in order: empty, web address, page among the assets, anything else. Web
 * addresses pass unchanged, while a page is turned into an absolute file address with its path
 * percent-encoded.
 */
#include "platform/host/page_address.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/engine/assets.h"

namespace Orvane {
namespace {

bool IsWebAddress(std::string_view address) {
    // The letter is taken as unsigned so that bytes above 127, as in UTF-8, do not count as
    // negative and hence blank.
    const auto isBlankOrControl = [](unsigned char letter) { return letter <= ' ' || letter == '\x7f'; };
    return (address.starts_with("http://") || address.starts_with("https://")) && !address.ends_with("://") &&
           std::none_of(address.begin(), address.end(), isBlankOrControl);
}

std::string FileAddress(const std::string& path) {
    std::string address = "file://";
    for (const unsigned char letter : std::filesystem::absolute(path).string()) {
        // Slashes stay, to keep the folders apart; a space becomes %20 and a percent sign %25.
        const bool plain = std::isalnum(letter) || std::string_view("/.-_").find(letter) != std::string_view::npos;
        address += plain ? std::string(1, letter) : Format("%{0:02X}", static_cast<int>(letter));
    }
    return address;
}

}  // namespace

std::optional<std::string> BrowserAddress(std::string_view address) {
    if (address.empty()) return std::nullopt;
    if (IsWebAddress(address)) return std::string(address);
    const std::string asset = std::string(Assets::kRoot).append(address);
    // The conditions run from left to right, so an address that fails the folder check is never
    // looked up among the assets.
    if (address.starts_with("Pages/") && address.ends_with(".html") && StaysInsideFolder(address) &&
        Assets::Exists(asset))
        return FileAddress(Assets::FilePath(asset));
    Log::Warning("'{0}' is neither a web address nor one of the game's pages, and was not opened", address);
    return std::nullopt;
}

}  // namespace Orvane
