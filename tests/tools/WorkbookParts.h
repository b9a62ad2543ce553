#pragma once

// Copies of the shipped workbook with parts of its XML changed, for tests of the importer on
// what a designer's program might save: a cell's XML replaced, or any text of a part.

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <string>

namespace tallyfold::testing {

// The part of a sheet by its place in the shipped workbook.
inline std::string SheetPart(const std::string& sheet) {
    const char* order[] = {"Data Stats", "Rate Unlock Card", "Main Quest", "Combat"};
    for (int i = 0; i < 4; ++i)
        if (sheet == order[i]) return "xl/worksheets/sheet" + std::to_string(i + 1) + ".xml";
    ADD_FAILURE() << "no such sheet " << sheet;
    return {};
}

// Replaces `part` of the package with `edit(text)`.
template <class Edit>
void EditPart(const std::filesystem::path& xlsx, const std::string& part, Edit&& edit) {
    int err = 0;
    zip_t* zip = zip_open(xlsx.c_str(), 0, &err);
    ASSERT_NE(zip, nullptr);
    zip_stat_t st;
    ASSERT_EQ(zip_stat(zip, part.c_str(), 0, &st), 0) << part;
    std::string text(static_cast<size_t>(st.size), '\0');
    zip_file_t* f = zip_fopen(zip, part.c_str(), 0);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(zip_fread(f, text.data(), st.size), static_cast<zip_int64_t>(st.size));
    zip_fclose(f);
    // Owned by the package from here; kept alive until it is closed.
    static thread_local std::string edited;
    edited = edit(text);
    zip_source_t* source = zip_source_buffer(zip, edited.data(), edited.size(), 0);
    ASSERT_GE(zip_file_add(zip, part.c_str(), source, ZIP_FL_OVERWRITE), 0);
    ASSERT_EQ(zip_close(zip), 0);
}

// Replaces the XML of the cell `ref` ("F34") of a sheet with `cellXml`: "" removes the cell,
// "{ref}" in it stands for the reference.
inline void ReplaceCell(const std::filesystem::path& xlsx, const std::string& sheet,
                        const std::string& ref, std::string cellXml) {
    for (size_t at; (at = cellXml.find("{ref}")) != std::string::npos;) cellXml.replace(at, 5, ref);
    EditPart(xlsx, SheetPart(sheet), [&](const std::string& text) {
        const std::string open = "<c r=\"" + ref + "\"";
        size_t start = text.find(open + " ");
        if (start == std::string::npos) start = text.find(open + ">");
        const size_t end = start == std::string::npos ? start : text.find("</c>", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "no cell " << sheet << "!" << ref;
            return text;
        }
        return text.substr(0, start) + cellXml + text.substr(end + 4);
    });
}

// Removes the row `row` (numbered from 1) of a sheet, every cell of it.
inline void RemoveRow(const std::filesystem::path& xlsx, const std::string& sheet, int row) {
    EditPart(xlsx, SheetPart(sheet), [&](const std::string& text) {
        const size_t start = text.find("<row r=\"" + std::to_string(row) + "\"");
        const size_t end = start == std::string::npos ? start : text.find("</row>", start);
        if (end == std::string::npos) {
            ADD_FAILURE() << "no row " << row << " in " << sheet;
            return text;
        }
        return text.substr(0, start) + text.substr(end + 6);
    });
}

// A cell holding a number, a text.
inline std::string NumberCell(const std::string& value) {
    return "<c r=\"{ref}\"><v>" + value + "</v></c>";
}
inline std::string TextCell(const std::string& text) {
    return "<c r=\"{ref}\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}

}  // namespace tallyfold::testing
