#pragma once

#include <map>
#include <optional>
#include <string>

namespace Orvane {
class LevelControl;
}

namespace Orvane::Drive {

// Watches every battle but the tutorial's, frame by frame, for the figures by which the balance of the game is judged:
// places, length, contact, the size of armies, what falls and why, and the rage skills fired.
class Tally {
public:
    // After each frame.
    void Watch();
    // One line of JSON on the last battle that was watched to its end; empty before there is one.
    const std::string& LastBattle() const { return lastBattle_; }

private:
    struct Army {
        int mainHero = 0;  // its row in the hero table
        bool isPlayer = false;
        int soldiers = 0, peak = 0;
        bool inPoison = false;  // any of its heroes, when last seen
        double lastFight = 0;   // when it last had something to fight
        int place = 0;          // once it has fallen
        bool poisoned = false;  // it fell to the poison alone
    };

    struct Hero {
        int row = 0;  // in the hero table
        bool isPlayer = false;
    };

    void Begin();
    void Observe(const LevelControl& level);
    void NoteContacts(const LevelControl& level);
    void NoteFallen(const LevelControl& level);
    void Finish(const LevelControl& level);

    bool running_ = false;
    double start_ = 0;
    int map_ = 0;  // its row in the map table
    std::optional<double> contact_, playerContact_, playerFell_;
    std::map<int, Army> armies_;      // by side id
    std::map<int, Hero> campHeroes_;  // by camp id, every one that took part
    std::string lastBattle_;
};

}  // namespace Orvane::Drive
