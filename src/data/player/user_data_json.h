#pragma once

#include "data/player/user_data.h"
#include "platform/outside/save_value.h"

// The record's stored form: fields by name, enumerations by number, maps as objects in insertion order, and dates as
// "2026-01-31T18:30:00" with up to seven decimals.
namespace Orvane {

SaveValue ToSaveValue(const UserData& record);

// A new player's record, with each field that is stored replaced whole. A value that is not of its field's type counts
// as absent, with a warning.
UserData ReadUserData(const SaveValue& stored);

}  // namespace Orvane
