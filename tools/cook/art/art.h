#pragma once

#include <map>
#include <string>
#include <vector>

#include "cook/art/sheet.h"

namespace Orvane::Cook {

class Kitchen;

// Atlases by name. A name may have folders ("Skeleton/soldier"); the game finds it with SpriteAtlas::Named.
using Atlases = std::map<std::string, std::vector<Drawing>>;

// Every folder of content/art/. Other steps may add atlases of their own before they are cooked.
Atlases ReadArt(const Kitchen& kitchen);

// Rasterises the drawings that changed, packs all of them on the shared pages, and writes those and each atlas.
// Drawings that come out alike are stored once.
void CookAtlases(const Kitchen& kitchen, const Atlases& atlases);

}  // namespace Orvane::Cook
