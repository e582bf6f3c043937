/*
 * Turns recipes into WAV assets. ListOrders gathers one order for each music file and for each
 * entry of the effects files, and CookSounds renders the orders in parallel against one shared set
 * of instruments. The workers only read the orders and the instruments, so both must be complete
 * before the loop starts.
 */
#include "cook/kitchen.h"
#include "cook/sound/recipe.h"
#include "cook/steps.h"
#include "platform/base/format.h"

namespace Orvane::Cook {
namespace {

constexpr std::string_view kInstrumentsSource = "sounds/instruments.yaml";

struct Order {
    std::string asset;
    DataNode recipe;
    int channels;
    std::string sourceText;
};

// The music comes first, since it takes longest.
std::vector<Order> ListOrders(const Kitchen& kitchen) {
    std::vector<Order> orders;
    for (const std::string& source : kitchen.Sources("sounds/music", ".yaml")) {
        const std::string asset = "Music/" + NameBelow("sounds/music", source) + ".wav";
        orders.push_back({asset, kitchen.ReadYaml(source), 2, kitchen.Read(source)});
    }
    for (const std::string& source : kitchen.Sources("sounds/effects", ".yaml")) {
        const DataNode recipes = kitchen.ReadYaml(source);
        const std::string text = kitchen.Read(source);
        for (const DataNode& recipe : recipes.Map()) {
            const std::string asset = "Sounds/" + recipe.key + ".wav";
            // The whole asset path is compared, so an effect may share its name with a piece of
            // music, but not with an effect from another file.
            for (const Order& earlier : orders)
                if (earlier.asset == asset) recipe.Fail(Format("there is already a sound '{0}'", recipe.key));
            orders.push_back({asset, recipe, 1, text});
        }
    }
    return orders;
}

}  // namespace

void CookSounds(const Kitchen& kitchen) {
    const std::vector<Order> orders = ListOrders(kitchen);
    if (orders.empty()) return;
    const DataNode instruments = kitchen.ReadYaml(kInstrumentsSource);
    const std::string instrumentsText = kitchen.Read(kInstrumentsSource);
    ParallelFor(orders.size(), [&](std::size_t index) {
        const Order& order = orders[index];
        // The text compared covers the instruments and the recipe's whole file, so editing one
        // effect changes it for all the effects beside it.
        kitchen.IfChanged(kitchen.AssetPath(order.asset), instrumentsText + order.sourceText,
                          [&] { kitchen.Write(order.asset, RenderRecipe(order.recipe, instruments, order.channels)); });
    });
}

}  // namespace Orvane::Cook
