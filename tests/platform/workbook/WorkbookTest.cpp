#include <gtest/gtest.h>
#include <xlsxwriter.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/TempDir.h"
#include "platform/workbook/Workbook.h"

namespace platform {
namespace {

class WorkbookTest : public ::testing::Test {
protected:
    TempDir dir;
    std::filesystem::path file = dir / "book.xlsx";

    void Make() {
        lxw_workbook* wb = workbook_new(file.c_str());
        lxw_worksheet* data = workbook_add_worksheet(wb, "Data Stats");
        worksheet_write_string(data, 0, 0, "ID", nullptr);
        worksheet_write_string(data, 0, 1, "Name, \"quoted\"", nullptr);
        worksheet_write_number(data, 1, 0, 12, nullptr);
        worksheet_write_number(data, 1, 1, 7.5, nullptr);
        worksheet_write_string(data, 1, 3, "gap before", nullptr);
        worksheet_write_boolean(data, 1, 4, 1, nullptr);
        worksheet_write_string(data, 4, 27, "far", nullptr);  // AB5, rows 3 and 4 empty
        worksheet_write_string(data, 5, 0, "Ünïcode ✓", nullptr);
        lxw_worksheet* other = workbook_add_worksheet(wb, "Main Quest");
        worksheet_write_string(other, 0, 0, "ID", nullptr);  // shared with the first sheet
        worksheet_write_number(other, 1, 0, -3, nullptr);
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
    EXPECT_EQ(s->RowCount(), 6);
    EXPECT_EQ(s->Cell(0, 0), "ID");
    EXPECT_EQ(s->Cell(0, 1), "Name, \"quoted\"");
    EXPECT_EQ(s->Cell(1, 0), "12");
    EXPECT_EQ(s->Cell(1, 1), "7.5");
    EXPECT_FALSE(s->Cell(1, 2).has_value());
    EXPECT_EQ(s->Cell(1, 3), "gap before");
    EXPECT_EQ(s->Cell(1, 4), "TRUE");
    EXPECT_FALSE(s->Cell(2, 0).has_value());
    EXPECT_EQ(s->Cell(4, 27), "far");
    EXPECT_EQ(s->Cell(5, 0), "Ünïcode ✓");
    EXPECT_FALSE(s->Cell(99, 0).has_value());
    EXPECT_EQ(book->Sheet("Main Quest")->Cell(1, 0), "-3");
    EXPECT_EQ(book->Sheet("Combat"), nullptr);
}

TEST_F(WorkbookTest, MissingDamagedAndForeignFilesAreClearErrors) {
    std::string error;
    EXPECT_FALSE(Workbook::Open(dir / "absent.xlsx", &error).has_value());
    EXPECT_NE(error.find("no such file"), std::string::npos) << error;

    std::ofstream(dir / "text.xlsx") << "just some text, not a workbook";
    EXPECT_FALSE(Workbook::Open(dir / "text.xlsx", &error).has_value());
    EXPECT_NE(error.find("not a workbook"), std::string::npos) << error;

    Make();
    auto size = std::filesystem::file_size(file);
    std::filesystem::resize_file(file, size / 2);
    EXPECT_FALSE(Workbook::Open(file, &error).has_value());
    EXPECT_FALSE(error.empty());

    // A zip package that holds no workbook.
    std::filesystem::path zipFile = dir / "other.xlsx";
    int err = 0;
    zip_t* z = zip_open(zipFile.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_NE(z, nullptr);
    const char text[] = "hello";
    zip_source_t* src = zip_source_buffer(z, text, sizeof text - 1, 0);
    zip_file_add(z, "readme.txt", src, ZIP_FL_OVERWRITE);
    ASSERT_EQ(zip_close(z), 0);
    EXPECT_FALSE(Workbook::Open(zipFile, &error).has_value());
    EXPECT_NE(error.find("no xl/workbook.xml"), std::string::npos) << error;
}

TEST(WorkbookColumns, LettersToIndices) {
    EXPECT_EQ(WorkbookColumnIndex("A1"), 0);
    EXPECT_EQ(WorkbookColumnIndex("L7"), 11);
    EXPECT_EQ(WorkbookColumnIndex("Z9"), 25);
    EXPECT_EQ(WorkbookColumnIndex("AA1"), 26);
    EXPECT_EQ(WorkbookColumnIndex("AB5"), 27);
    EXPECT_EQ(WorkbookColumnIndex("12"), -1);
}

}  // namespace platform
