// The workbook reader on any file (first byte even), or on a zip whose workbook, relations,
// shared strings and first sheet are parts of the input (first byte odd; parts separated by
// a line "--"), so the XML readers are reached as often as the zip reader.

#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "platform/workbook/Workbook.h"

namespace {

std::filesystem::path File() {
    static const std::filesystem::path file = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-workbook-XXXXXX");
        return std::filesystem::path(::mkdtemp(pattern.data())) / "book.xlsx";
    }();
    return file;
}

const char* const kParts[] = {"xl/workbook.xml", "xl/_rels/workbook.xml.rels",
                              "xl/sharedStrings.xml", "xl/worksheets/sheet1.xml"};

void WriteZip(const std::filesystem::path& path, std::string_view rest) {
    std::vector<std::string> parts(1);
    for (size_t at = 0; at <= rest.size();) {
        const size_t end = std::min(rest.find("\n--\n", at), rest.size());
        parts.back() = std::string(rest.substr(at, end - at));
        if (end == rest.size() || parts.size() == std::size(kParts)) break;
        parts.emplace_back();
        at = end + 4;
    }
    std::filesystem::remove(path);
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip) return;
    for (size_t i = 0; i < parts.size(); ++i) {
        zip_source_t* source = zip_source_buffer(zip, parts[i].data(), parts[i].size(), 0);
        if (source && zip_file_add(zip, kParts[i], source, ZIP_FL_OVERWRITE) < 0)
            zip_source_free(source);
    }
    zip_close(zip);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const auto path = File();
    if (input.Byte() % 2) {
        WriteZip(path, input.Rest());
    } else {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << input.Rest();
    }
    std::string error;
    if (auto book = platform::Workbook::Open(path, &error))
        for (const auto& name : book->SheetNames())
            if (const auto* sheet = book->Sheet(name))
                for (int r = 0; r < sheet->RowCount() && r < 64; ++r) sheet->Cell(r, 0);
    platform::WorkbookColumnIndex(std::string(input.Rest().substr(0, 8)));
    return 0;
}
