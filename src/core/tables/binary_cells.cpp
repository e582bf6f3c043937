/*
 * Turns ints, floats, bools, strings and int arrays into bytes and back, low byte first on every
 * machine. Lone ints and string lengths take one to five bytes of seven bits each, while floats,
 * array counts and array elements take fixed four-byte words. All reads pass through Take, which
 * checks the bounds and moves the reader on, so each WriteCell must lay out its bytes just as the
 * matching Read consumes them.
 */
#include "core/tables/binary_cells.h"

#include <bit>
#include <stdexcept>

#include "core/tables/text_cells.h"
#include "platform/framework/framework_exception.h"

namespace Orvane {
namespace {

constexpr int kGroupBits = 7;
constexpr std::uint32_t kMoreFollows = 1 << kGroupBits;
constexpr int kMostGroups = 5;
constexpr std::size_t kWordSize = 4;

void WriteWord(std::string& bytes, std::uint32_t word) {
    for (std::size_t place = 0; place < kWordSize; ++place) bytes.push_back(static_cast<char>(word >> 8 * place));
}

}  // namespace

void CellReader::Read(int& value) { value = Read7BitEncodedInt32(); }

void CellReader::Read(float& value) { value = std::bit_cast<float>(ReadWord()); }

void CellReader::Read(bool& value) { value = Take(1)[0] != 0; }

// A negative length or count turns into one that no file can hold.
void CellReader::Read(std::string& value) { value = WellFormedText(Take(Read7BitEncodedInt32())); }

// The lowest seven bits come first: the bytes AC 02 give 0x2C, then 2 << 7, together 300.
int CellReader::Read7BitEncodedInt32() {
    std::uint32_t value = 0;
    for (int group = 0; group < kMostGroups; ++group) {
        // Without the unsigned cast a byte from 0x80 up could turn negative and set all the higher
        // bits.
        const std::uint32_t byte = static_cast<unsigned char>(Take(1)[0]);
        value |= (byte & ~kMoreFollows) << group * kGroupBits;
        if (!(byte & kMoreFollows)) return static_cast<int>(value);
    }
    throw FrameworkException("7 bit encoded int is invalid.");
}

std::vector<int> CellReader::ReadInt32Array() {
    std::vector<int> values;
    const int count = static_cast<int>(ReadWord());
    // Taking all the words at once tests the count against the bytes at hand before the vector
    // grows.
    CellReader words(Take(count * kWordSize));
    while (!words.Rest().empty()) values.push_back(static_cast<int>(words.ReadWord()));
    return values;
}

std::string_view CellReader::Take(std::size_t count) {
    // The test must come first: substr would quietly shorten the view, and remove_prefix past the
    // end is undefined.
    if (count > rest_.size()) throw std::out_of_range("the data ends too soon");
    const std::string_view taken = rest_.substr(0, count);
    rest_.remove_prefix(count);
    return taken;
}

std::uint32_t CellReader::ReadWord() {
    std::uint32_t word = 0;
    int shift = 0;
    for (const unsigned char byte : Take(kWordSize)) {
        word |= std::uint32_t{byte} << shift;
        shift += 8;
    }
    return word;
}

void WriteCell(std::string& bytes, int value) {
    auto rest = static_cast<std::uint32_t>(value);
    // The unsigned copy lets the shift end for negative values too, which take all five bytes.
    for (; rest >= kMoreFollows; rest >>= kGroupBits) bytes.push_back(static_cast<char>(rest | kMoreFollows));
    bytes.push_back(static_cast<char>(rest));
}

void WriteCell(std::string& bytes, float value) { WriteWord(bytes, std::bit_cast<std::uint32_t>(value)); }

void WriteCell(std::string& bytes, bool value) { bytes.push_back(value); }

void WriteCell(std::string& bytes, const std::string& value) {
    WriteCell(bytes, static_cast<int>(value.size()));
    bytes += value;
}

void WriteCell(std::string& bytes, const std::vector<int>& values) {
    WriteWord(bytes, values.size());
    for (const int value : values) WriteWord(bytes, value);
}

}  // namespace Orvane
