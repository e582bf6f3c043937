#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The cells of a table's binary form.
namespace Orvane {

// Reads cells one after another. It throws rather than pass the end, and allocates only for bytes that are there.
class CellReader {
public:
    explicit CellReader(std::string_view bytes) : rest_(bytes) {}

    void Read(int& value);
    void Read(float& value);
    void Read(bool& value);
    void Read(std::string& value);
    void Read(std::vector<int>& values) { values = ReadInt32Array(); }

    int Read7BitEncodedInt32();
    std::vector<int> ReadInt32Array();
    std::string_view Take(std::size_t count);
    std::string_view Rest() const { return rest_; }

private:
    std::uint32_t ReadWord();

    std::string_view rest_;
};

void WriteCell(std::string& bytes, int value);
void WriteCell(std::string& bytes, float value);
void WriteCell(std::string& bytes, bool value);
void WriteCell(std::string& bytes, const std::string& value);
void WriteCell(std::string& bytes, const std::vector<int>& values);

}  // namespace Orvane
