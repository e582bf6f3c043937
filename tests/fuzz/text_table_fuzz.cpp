/*
 * Feeds the fuzzer's bytes to FuzzTable as a .txt table.
 */
#include "table_fuzzing.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return Orvane::Test::FuzzTable("Table.txt", data, size);
}
