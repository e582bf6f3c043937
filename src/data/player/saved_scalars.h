#pragma once

#include <cstdint>
#include <string>

#include "core/util/date_time.h"
#include "platform/base/big_integer.h"
#include "platform/outside/save_value.h"

// The stored form of the record's plain values. Read leaves the value alone and gives false when what is stored is not
// of its type.
namespace Orvane::Saved {

SaveValue Write(bool value);
SaveValue Write(int value);
SaveValue Write(std::int64_t value);
SaveValue Write(float value);  // null unless it is finite
SaveValue Write(const std::string& value);
SaveValue Write(const BigInteger& value);
SaveValue Write(DateTime value);

bool Read(const SaveValue& stored, bool& value);
bool Read(const SaveValue& stored, int& value);
bool Read(const SaveValue& stored, std::int64_t& value);
bool Read(const SaveValue& stored, float& value);
bool Read(const SaveValue& stored, std::string& value);
bool Read(const SaveValue& stored, BigInteger& value);
bool Read(const SaveValue& stored, DateTime& value);

}  // namespace Orvane::Saved
