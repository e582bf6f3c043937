#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "app/options.h"

namespace Orvane::Drive {
class Driver;
}

namespace Orvane::Bench {

// A real match of the top division, every hero at the top level, played by the driver's autoplay from the battle
// button on. With a map named, seeds are tried from the one given up until one draws that map.
class Match {
public:
    // Takes the game to the first frame of the battle. `options` names an empty data folder.
    Match(Options options, const std::string& mapName);
    ~Match();

    Drive::Driver& GetDriver() { return *driver_; }
    std::uint64_t Seed() const { return *options_.seed; }
    // Plays on, as a player would, until the battle ends or so many frames have passed.
    void Play(int frames);
    bool IsOver() const;
    int UnitsAlive() const;
    long HitsSoFar() const;

private:
    void WriteTopRecord();
    bool StartBattleOn(const std::string& mapName);

    Options options_;
    std::string record_;  // the top record, as it was saved
    std::unique_ptr<Drive::Driver> driver_;
};

}  // namespace Orvane::Bench
