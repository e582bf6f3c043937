/*
 * Runs the game entry on a private assets folder that begins as a single link to the build's
 * assets. Withhold turns the folders along a path into real ones full of links, then removes the
 * last entry; Provide writes a real file in its place. Notes travel through a Notebook service
 * that points to the fixture's own list.
 */
#include "support/framework_test.h"

#include <filesystem>

#include "cook/kitchen.h"
#include "core/modules/data/data_component.h"
#include "core/modules/item/item_component.h"
#include "core/tables/resource_data.h"
#include "platform/framework/form_module.h"

namespace Orvane::Test {
namespace {

namespace fs = std::filesystem;

// Lets the static Note reach the running fixture; Restart sets the pointer anew for each engine.
struct Notebook {
    std::vector<std::string>* notes = nullptr;
};

// Turns a link to a folder into a folder of links, whose entries can be replaced without touching the build.
void Unfold(const fs::path& link) {
    // A folder unfolded earlier is real by now and is left alone, which keeps the replacements
    // made in it.
    if (!fs::is_symlink(link)) return;
    const fs::path target = fs::read_symlink(link);
    fs::remove(link);
    fs::create_directory(link);
    for (const auto& entry : fs::directory_iterator(target)) fs::create_symlink(entry, link / entry.path().filename());
}

}  // namespace

void FrameworkTest::Note(std::string happening) { Service<Notebook>().notes->push_back(std::move(happening)); }

FrameworkTest::FrameworkTest() {
    // The target is absolute because a relative one would be resolved from the link's own folder.
    fs::create_symlink(fs::absolute(BuildFolder() + "/Assets"), assets_ / "Assets");
    Restart();
}

void FrameworkTest::Restart() {
    engine.emplace(EngineOptions{assets_.Path(), dataFolder.Path(), 1, kStartTime});
    Service<Notebook>().notes = &notes_;
    SceneObject::Create("GameEntry").Add<GameEntry>();
}

void FrameworkTest::Withhold(const std::string& assetPath) {
    fs::path place = assets_.Path();
    // For "Assets/A/b.txt" this unfolds Assets, then A, and stops at b.txt. Only the link to it is
    // removed, and the build keeps its file.
    for (const fs::path& name : fs::path(assetPath)) {
        Unfold(place);
        place /= name;
    }
    fs::remove(place);
}

void FrameworkTest::Provide(const std::string& assetPath, std::string_view bytes) {
    // Without this the write would follow the link and overwrite the build's own asset.
    Withhold(assetPath);
    Cook::WriteFile(assets_ / assetPath, bytes);
}

void FrameworkTest::ProvideTemplate(const std::string& assetPath, std::string_view yaml) {
    Provide(assetPath, Cook::ParseYaml(yaml, "test").ToBytes());
}

void FrameworkTest::LoadResourceTables() {
    DataComponent& data = GameEntry::Data();
    data.AddData<DataAssetsPath>();
    data.AddData<DataPoolParam>();
    data.AddData<DataEntity>();
    const auto& items = data.AddData<DataItem>();
    const auto& forms = data.AddData<DataUI>();
    data.PreLoadAllData();
    // Gives the preload the frames it needs before the tables are loaded and their groups read.
    Settle();
    data.LoadAllData();
    for (const ItemGroupData* group : items.GetAllItemGroupData()) GameEntry::Item().AddItemGroup(group->Name);
    for (const UIGroupData* group : forms.GetAllUIGroupData()) GameEntry::UI().AddUIGroup(group->Name, group->Depth);
}

}  // namespace Orvane::Test
