// orvane-cook CONTENT BUILD: turns the text in the content folder into BUILD/Assets/.
#include <cstdio>
#include <exception>

#include "cook/art/art.h"
#include "cook/kitchen.h"
#include "cook/skeletons.h"
#include "cook/steps.h"
#include "cook/tables/content_checks.h"
#include "cook/tables/cook_tables.h"
#include "platform/engine/engine.h"

using namespace Orvane;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("Usage: orvane-cook CONTENT_FOLDER BUILD_FOLDER\n", stderr);
        // 2 tells a wrong call from a cook that failed, which returns 1.
        return 2;
    }
    try {
        const Cook::Kitchen kitchen(argv[1], argv[2]);
        // Lives until the last step has ended, although no step is handed it. Its data folder lies
        // in the scratch space, apart from the assets.
        const Engine engine({.assetsFolder = argv[2], .dataFolder = kitchen.ScratchPath("data")});
        Cook::Atlases atlases = Cook::ReadArt(kitchen);
        // Must stand between the two calls around it: it adds to the map that ReadArt made, and
        // CookAtlases cooks what the map holds by then.
        Cook::AddSkeletonArt(kitchen, atlases);
        Cook::CookAtlases(kitchen, atlases);
        Cook::CookSkeletons(kitchen);
        Cook::CookMaterials(kitchen);
        Cook::CookWebPages(kitchen);
        Cook::CookFonts(kitchen);
        Cook::CookSounds(kitchen);
        Cook::CookTables(kitchen);
        Cook::CookWords(kitchen);
        Cook::CookTemplates(kitchen);
        Cook::CheckTableArt(Cook::ReadTables(kitchen));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
