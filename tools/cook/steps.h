#pragma once

// The steps of the cook, in the order in which they run. A running Engine reads what earlier steps have written.
namespace Orvane::Cook {

class Kitchen;

// content/materials/PATH.yaml into Res/PATH.mat.
void CookMaterials(const Kitchen& kitchen);
// The pages that the game opens in a browser, into Pages/.
void CookWebPages(const Kitchen& kitchen);
// Copies each typeface with its licence, and bakes the glyphs of every character that the game's texts use.
void CookFonts(const Kitchen& kitchen);
// Recipes into Sounds/<name>.wav and Music/<name>.wav.
void CookSounds(const Kitchen& kitchen);
// The texts by word id, each of which must be there in both languages.
void CookWords(const Kitchen& kitchen);
// Templates and scenes. They name every other kind of asset, so they come late.
void CookTemplates(const Kitchen& kitchen);

}  // namespace Orvane::Cook
