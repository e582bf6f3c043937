#pragma once

#include <cstdint>
#include <string>

namespace Orvane {

class BigInteger;
struct BIorF;

// Short texts for large numbers.
namespace IntStringUtility {

// With K, M or B from 1,000 on. For 1,256,000: "1.26M", "1.3M" and "1M".
std::string IntToString(std::int64_t value);
std::string IntToString2(std::int64_t value);
std::string IntToString3(std::int64_t value);
// The number that IntToString3 stands for.
std::int64_t longToUniform(std::int64_t value);

// With k, m, b, t, then A to Z; digits are cut, never rounded. For 12,345: "12.3k" and "12.34k".
std::string BigIntegerToString3(const BigInteger& value);
std::string BigIntegerToString02(const BigInteger& value);

// As BigIntegerToString3 from 1,000 on. Below that, to three digits; or as a whole number, of which any positive
// value shows at least 1.
std::string BIorFToString3(const BIorF& value);
std::string BIorFToString3WithoutFloat(const BIorF& value);

}  // namespace IntStringUtility
}  // namespace Orvane
