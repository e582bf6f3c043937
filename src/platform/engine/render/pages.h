#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// How the cook stores the pages that all atlases share. Paths are below Assets/GameMain/.
namespace Orvane::Pages {

// A node with the pages' `width`, `height` and `count`.
inline constexpr std::string_view kIndexPath = "Res/Atlas/Pages/index";
// The atlas that the cook adds of its own accord, and the one sprite in it.
inline constexpr std::string_view kBuiltInAtlas = "BuiltIn", kWhiteSprite = "white";
// Pages are drawn at up to this many halvings, so sprites lie on a grid of 2^n pixels, with as many to spare around.
inline constexpr int kHalvings = 2;

std::string PathOf(int page);

// Pixels as runs, which suits flat colours and unpacks about as fast as it is read.
std::string Pack(std::span<const std::uint32_t> pixels);
// Four bytes a pixel; false unless the runs fill `pixels` exactly.
bool Unpack(std::string_view bytes, std::span<std::uint8_t> pixels);

}  // namespace Orvane::Pages
