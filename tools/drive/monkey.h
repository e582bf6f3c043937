#pragma once

namespace Orvane::Drive {

class Driver;

// Taps, double-taps, drags, scrolls and types at random, from the driver's seed. It fails as soon as the player's
// record holds a count below zero.
void Monkey(Driver& driver, float seconds);

// Finds the way from wherever the game is to the battle page of the main menu, as a player would: it closes popups,
// leaves the battle and does what the tutorial asks. Fails when the time is up, which shows a dead end.
void ReturnToMenu(Driver& driver, float patience);

}  // namespace Orvane::Drive
