#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/game_entry.h"
#include "support/engine_test.h"

namespace Orvane::Test {

// A game with its entry and no procedure, on the cooked content, of which a test may replace any asset.
class FrameworkTest : public EngineTest {
public:
    // Lets the logics, forms and states of a test write down what happens to them.
    static void Note(std::string happening);

protected:
    using Notes = std::vector<std::string>;

    FrameworkTest();
    ~FrameworkTest() override { engine.reset(); }

    // Ends the game and starts another on the same assets and data folder.
    void Restart();
    // These take full asset paths, and must come before the asset's first use.
    void Provide(const std::string& assetPath, std::string_view bytes);
    void ProvideTemplate(const std::string& assetPath, std::string_view yaml);
    void Withhold(const std::string& assetPath);
    // Loads the tables of entities, items and forms, and adds the item and form groups.
    void LoadResourceTables();
    // Long enough for a load to finish and for its events to arrive.
    void Settle() { RunFrames(3); }
    // What was noted since the last call.
    Notes TakeNotes() { return std::exchange(notes_, {}); }

private:
    TempFolder assets_;
    Notes notes_;
};

}  // namespace Orvane::Test
