/*
 * Writes small xlsx files into a temporary directory and checks what Workbook::Open, the sheets
 * and the cell-naming helpers give back. The fixture's book comes from libxlsxwriter, while
 * MakeByHand zips literal XML to get inline strings, error cells and formulas with or without a
 * stored result. The failure cases use a missing path, plain text, the fixture's book cut in half
 * and a zip that holds no workbook. The column and cell naming tests depend on their arguments
 * alone and need no file.
 */
#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/workbook/Workbook.h"
#include "support/TempDir.h"

namespace platform {
namespace {

class WorkbookTest : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path file = dir / "book.xlsx";

    // The fixture does not call this itself, so a test that opens `file` must call it first. It
    // returns void because a fatal gtest assertion needs that; a failure here leaves this helper
    // only, and the calling test runs on.
    void Make() {
        lxw_workbook* wb = workbook_new(file.c_str());
        lxw_worksheet* data = workbook_add_worksheet(wb, "Data Stats");
        worksheet_write_string(data, 0, 0, "ID", nullptr);
        // The comma and the quotes must come back as typed, with no quoting or escaping added.
        worksheet_write_string(data, 0, 1, "Name, \"quoted\"", nullptr);
        worksheet_write_number(data, 1, 0, 12, nullptr);
        worksheet_write_number(data, 1, 1, 7.5, nullptr);
        // Column 2 is left out, so a reader that counted the cells in the row instead of using
        // their references would put this text one column too early.
        worksheet_write_string(data, 1, 3, "gap before", nullptr);
        worksheet_write_boolean(data, 1, 4, 1, nullptr);
        worksheet_write_string(data, 4, 27, "far", nullptr);  // AB5, rows 3 and 4 empty
        worksheet_write_string(data, 5, 0, "Ünïcode ✓", nullptr);
        lxw_worksheet* other = workbook_add_worksheet(wb, "Main Quest");
        worksheet_write_string(other, 0, 0, "ID", nullptr);  // shared with the first sheet
        worksheet_write_number(other, 1, 0, -3, nullptr);
        // Closing writes the file and frees the workbook with its sheets, so `wb`, `data` and
        // `other` must not be used after it.
        ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
    }
};

}  // namespace

TEST_F(WorkbookTest, SheetsRowsAndCellsByName) {
    Make();
    std::string error;
    auto book = Workbook::Open(file, &error);
    ASSERT_TRUE(book.has_value()) << error;
    EXPECT_EQ(book->SheetNames(), (std::vector<std::string>{"Data Stats", "Main Quest"}));
    const WorkbookSheet* s = book->Sheet("Data Stats");
    ASSERT_NE(s, nullptr);
    // The count runs to the last used row, index 5, and so includes the two empty rows at 2 and 3.
    EXPECT_EQ(s->RowCount(), 6);
    EXPECT_EQ(s->Cell(0, 0), "ID");
    EXPECT_EQ(s->Cell(0, 1), "Name, \"quoted\"");
    EXPECT_EQ(s->Cell(1, 0), "12");
    EXPECT_EQ(s->Cell(1, 1), "7.5");
    // An empty cell gives no value at all, which keeps it apart from a cell holding empty text.
    EXPECT_FALSE(s->Cell(1, 2).has_value());
    EXPECT_EQ(s->Cell(1, 3), "gap before");
    EXPECT_EQ(s->Cell(1, 4), "TRUE");
    EXPECT_FALSE(s->Cell(2, 0).has_value());
    EXPECT_EQ(s->Cell(4, 27), "far");
    EXPECT_EQ(s->Cell(5, 0), "Ünïcode ✓");
    // A row past the end answers like an empty cell instead of failing.
    EXPECT_FALSE(s->Cell(99, 0).has_value());
    EXPECT_EQ(book->Sheet("Main Quest")->Cell(1, 0), "-3");
    // An unknown sheet name gives null, so callers have to check before they use the result.
    EXPECT_EQ(book->Sheet("Combat"), nullptr);
}

TEST_F(WorkbookTest, MissingDamagedAndForeignFilesAreClearErrors) {
    std::string error;
    EXPECT_FALSE(Workbook::Open(dir / "absent.xlsx", &error).has_value());
    EXPECT_NE(error.find("no such file"), std::string::npos) << error;

    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before Open reads it.
    std::ofstream(dir / "text.xlsx") << "just some text, not a workbook";
    EXPECT_FALSE(Workbook::Open(dir / "text.xlsx", &error).has_value());
    EXPECT_NE(error.find("not a workbook"), std::string::npos) << error;

    Make();
    auto size = std::filesystem::file_size(file);
    // A zip keeps its directory of entries at the end, so the cut removes the directory while the
    // start of the file still looks like a zip.
    std::filesystem::resize_file(file, size / 2);
    EXPECT_FALSE(Workbook::Open(file, &error).has_value());
    EXPECT_FALSE(error.empty());

    // A zip package that holds no workbook.
    std::filesystem::path zipFile = dir / "other.xlsx";
    int err = 0;
    zip_t* z = zip_open(zipFile.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    const char text[] = "hello";
    // The length leaves out the terminating zero, giving 5 bytes. The last argument, 0, tells
    // libzip not to free the buffer, so `text` has to live until zip_close has read it.
    zip_source_t* src = zip_source_buffer(z, text, sizeof text - 1, 0);
    zip_file_add(z, "readme.txt", src, ZIP_FL_OVERWRITE);
    ASSERT_EQ(zip_close(z), 0);
    EXPECT_FALSE(Workbook::Open(zipFile, &error).has_value());
    EXPECT_NE(error.find("no xl/workbook.xml"), std::string::npos) << error;
}

// Letters act as base 26 digits with A as 1, less one at the end: AB is 1 x 26 + 2 - 1 = 27. The
// row number plays no part, and a reference without letters gives -1.
TEST(WorkbookColumns, LettersToIndices) {
    EXPECT_EQ(WorkbookColumnIndex("A1"), 0);
    EXPECT_EQ(WorkbookColumnIndex("L7"), 11);
    EXPECT_EQ(WorkbookColumnIndex("Z9"), 25);
    EXPECT_EQ(WorkbookColumnIndex("AA1"), 26);
    EXPECT_EQ(WorkbookColumnIndex("AB5"), 27);
    EXPECT_EQ(WorkbookColumnIndex("12"), -1);
}

TEST(WorkbookColumns, CellsAreNamedAsASpreadsheetShowsThem) {
    EXPECT_EQ(WorkbookColumnName(0), "A");
    EXPECT_EQ(WorkbookColumnName(25), "Z");
    EXPECT_EQ(WorkbookColumnName(26), "AA");
    // The last column an xlsx sheet can have: X, F, D is 24 x 676 + 6 x 26 + 4 - 1 = 16383.
    EXPECT_EQ(WorkbookColumnName(16383), "XFD");
    // The arguments are zero-based row, then column, while the name puts the column first and
    // counts rows from 1: row 33, column 5 is F34.
    EXPECT_EQ(WorkbookCellName("Combat", 33, 5), "Combat!F34");
    EXPECT_EQ(WorkbookCellName("Data Stats", 4, 7), "'Data Stats'!H5");
    // A sheet name with a space or an apostrophe is put in single quotes, and an apostrophe inside
    // it is doubled.
    EXPECT_EQ(WorkbookCellName("Bob's", 0, 0), "'Bob''s'!A1");
    // The order is first row, first column, last row, last column, with both ends included.
    EXPECT_EQ(WorkbookRangeName("Combat", 29, 1, 58, 1), "Combat!B30:B59");
}

namespace {

// A package of one sheet written by hand, as other spreadsheet programs save one: `cells` is
// the XML of row 1, `calc` the workbook's calculation setting.
void MakeByHand(const std::filesystem::path& file, const std::string& cells,
                const std::string& calc) {
    // The parts form a chain: sheet S carries rId1, and the relationships map rId1 to a path
    // relative to xl/. Changing one id or path breaks the lookup of the sheet.
    const std::string parts[][2] = {
        {"xl/workbook.xml",
         "<workbook xmlns:r=\"r\"><sheets><sheet name=\"S\" r:id=\"rId1\"/></sheets>" + calc +
             "</workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/>"
         "</Relationships>"},
        {"xl/worksheets/sheet1.xml",
         "<worksheet><sheetData><row r=\"1\">" + cells + "</row></sheetData></worksheet>"},
    };
    int err = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    // Binding by reference matters: the zip sources point into these strings without copying them,
    // and `parts` outlives the zip_close that reads them.
    for (const auto& [name, text] : parts) {
        zip_source_t* src = zip_source_buffer(z, text.data(), text.size(), 0);
        ASSERT_GE(zip_file_add(z, name.c_str(), src, ZIP_FL_OVERWRITE), 0);
    }
    ASSERT_EQ(zip_close(z), 0);
}

}  // namespace

TEST(WorkbookCells, EachCellSaysWhatItHolds) {
    TempDir dir;
    using Kind = WorkbookCell::Kind;
    // A1 to D1 hold plain values of each type, E1 to G1 formulas with a stored result, and H1 a
    // formula with none.
    const std::string cells =
        R"(<c r="A1"><v>12</v></c><c r="B1" t="inlineStr"><is><t>hi</t></is></c>)"
        R"(<c r="C1" t="b"><v>0</v></c><c r="D1" t="e"><v>#DIV/0!</v></c>)"
        R"(<c r="E1"><f>A1*2</f><v>24</v></c><c r="F1" t="str"><f>B1</f><v>hi</v></c>)"
        R"(<c r="G1" t="e"><f>1/0</f><v>#DIV/0!</v></c><c r="H1"><f>A1+1</f></c>)";
    struct Expected {
        int column;
        Kind kind;
        const char* text;
    };
    MakeByHand(dir / "saved.xlsx", cells, "");
    auto book = Workbook::Open(dir / "saved.xlsx", nullptr);
    ASSERT_TRUE(book.has_value());
    const WorkbookSheet& s = *book->Sheet("S");
    // A formula with a stored result reports the kind and text of that result; only H1 falls back
    // to the formula itself, with a leading equals sign.
    for (const Expected& e :
         {Expected{0, Kind::Number, "12"}, Expected{1, Kind::Text, "hi"},
          Expected{2, Kind::Boolean, "FALSE"}, Expected{3, Kind::Error, "#DIV/0!"},
          Expected{4, Kind::Number, "24"}, Expected{5, Kind::Text, "hi"},
          Expected{6, Kind::Error, "#DIV/0!"}, Expected{7, Kind::UncachedFormula, "=A1+1"}}) {
        SCOPED_TRACE(e.column);
        const WorkbookCell* cell = s.At(0, e.column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->kind, e.kind);
        EXPECT_EQ(cell->text, e.text);
    }
    EXPECT_EQ(s.At(0, 8), nullptr);

    // A file that asks for its formulas to be worked out on opening holds no results to trust.
    MakeByHand(dir / "generated.xlsx", cells, R"(<calcPr fullCalcOnLoad="1"/>)");
    book = Workbook::Open(dir / "generated.xlsx", nullptr);
    ASSERT_TRUE(book.has_value());
    // These are E1, F1 and G1, which gave a number, a text and an error when the same cells came
    // without the calcPr setting.
    for (int column : {4, 5, 6}) {
        const WorkbookCell* cell = book->Sheet("S")->At(0, column);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->kind, Kind::UncachedFormula) << column;
    }
    EXPECT_EQ(book->Sheet("S")->At(0, 3)->kind, Kind::Error) << "a typed-in error stays one";
}

}  // namespace platform
