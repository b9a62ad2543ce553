// The CSV splitter and the record filler on any text.

#include <exception>

#include "FuzzInput.h"
#include "framework/common/CSVParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const char separator = input.Byte() % 2 ? ';' : ',';
    const auto rows = CSVParser::ParseCSV(input.Rest(), separator);
    try {
        if (!rows.empty()) CSVParser::HeaderMap(rows.front());
    } catch (const std::exception&) {
        // A repeated header is refused by throwing.
    }
    for (const auto& row : rows)
        for (const auto& cell : row) CSVParser::KeyForm(cell);
    return 0;
}
