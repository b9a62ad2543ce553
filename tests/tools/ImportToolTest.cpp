/*
 * Runs the workbook importer as a separate process on throwaway copies of the shipped assets and
 * compares the assets folder, name by name and byte by byte, with what it held before. The fixture
 * makes a fresh copy, records its contents and prepares a workbook with two changed cells. One
 * test stops the import at its writes, one makes chosen writes fail, and one feeds it damaged
 * workbooks. In all three, an import that does not finish must leave the old contents untouched,
 * and the first two also check that a later import still goes through.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/KillAtEveryWrite.h"
#include "support/ProgramProcess.h"
#include "support/TempDir.h"
#include "tools/WorkbookParts.h"

namespace {

using namespace tallyfold::testing;
using Files = std::map<std::string, std::string>;

// Set by the build. The tests only copy from this folder and point the importer at the copies.
const std::filesystem::path kShipped = TALLYFOLD_SOURCE_ASSETS;

// The files of a folder and their bytes.
Files Contents(const std::filesystem::path& folder) {
    // The map sorts by file name, so two results compare equal whatever order the directory
    // iterator used. A file added, missing or changed makes them differ. Only direct entries are
    // listed, and the copies below are just as flat, since a plain filesystem copy does not go
    // into subfolders.
    Files out;
    for (const auto& e : std::filesystem::directory_iterator(folder))
        out[e.path().filename().string()] = ReadFile(e.path());
    return out;
}

// The tool takes the workbook first and the assets folder second. Entries of `env` have the form
// NAME=value; the empty default gives an ordinary run.
ProcessEnd Import(const std::filesystem::path& work, const std::filesystem::path& workbook,
                  const std::filesystem::path& assets, const std::vector<std::string>& env = {}) {
    return RunProcess(work, TALLYFOLD_IMPORT_PROGRAM, {workbook.string(), assets.string()}, env);
}

class ImportTool : public ::testing::Test {
protected:
    // Must stay the first member: the two paths below are built from it, and members are
    // initialized in the order they are declared.
    TempDir work;
    std::filesystem::path assets = work / "assets";
    // The shipped workbook with a battle's score and a card's attack changed.
    std::filesystem::path edited = work / "edited.xlsx";
    // The contents before any import, the baseline for "nothing changed".
    Files before;

    void SetUp() override {
        std::filesystem::copy(kShipped, assets);
        before = Contents(assets);
        std::filesystem::copy_file(kShipped / "KQ31.xlsx", edited);
        // NumberCell("16") still holds {ref}; ReplaceCell turns it into D30 before putting the
        // cell in the sheet's XML. The new values must differ from the shipped ones, or old and
        // new files could not be told apart.
        ReplaceCell(edited, "Combat", "D30", NumberCell("16"));
        ReplaceCell(edited, "Data Stats", "H2", NumberCell("8"));
    }
};

}  // namespace

TEST_F(ImportTool, AKillAtAnyWriteLeavesTheOldSetOrTheNewWhole) {
    // The import once through, traced, gives the new set and the count of its writes.
    TempDir done;
    // The reference run gets its own folder, so its result does not mix with the fixture's copy.
    std::filesystem::copy(kShipped, done / "assets");
    const std::filesystem::path trace = work / "trace.txt";
    ProcessEnd full =
        Import(work.path(), edited, done / "assets", {"TALLYFOLD_WRITE_TRACE=" + trace.string()});
    // These are assertions that end the test, since the loop below needs a good result to compare
    // with and a true count of writes.
    ASSERT_EQ(full.status, 0) << full.errors;
    const Files after = Contents(done / "assets");
    // If old and new contents were equal, the checks after each kill would pass whichever set was
    // left.
    ASSERT_NE(after, before);
    const long writes = CountLines(trace);
    ASSERT_GE(writes, 5) << "four tables and the exchange";

    // The first callback prepares a folder for one run, the second runs the import there with the
    // setting it is handed, and the third checks the outcome of run k.
    KillProgramAtEveryWrite(
        work.path(), writes, writes + 1,
        [&](const std::filesystem::path& folder) {
            std::filesystem::create_directory(folder);
            std::filesystem::copy(kShipped, folder / "assets");
        },
        [&](const std::filesystem::path& folder, const std::string& setting) {
            return Import(work.path(), edited, folder / "assets", {setting});
        },
        [&](long k, const std::filesystem::path& folder, const ProcessEnd& end) {
            // With 5 writes, run 5 must be killed and still leave the old set, while run 6 lies
            // past the last write, so it must end by itself with the new set.
            EXPECT_EQ(end.killed, k <= writes);
            EXPECT_EQ(Contents(folder / "assets"), k <= writes ? before : after);
            // The next import tidies what the killed one left and goes through.
            ProcessEnd again = Import(work.path(), edited, folder / "assets");
            // This run has no setting, so it is an ordinary import over whatever the killed one
            // left.
            EXPECT_EQ(again.status, 0) << again.errors;
            EXPECT_EQ(Contents(folder / "assets"), after);
            // Contents looks only inside the assets folder, so leftovers next to it need this
            // count; the one entry allowed is the assets folder itself. It is taken after the
            // second import because a killed run may leave some behind.
            size_t entries = 0;
            for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(folder))
                ++entries;
            EXPECT_EQ(entries, 1u) << "nothing left beside the assets folder";
        });
}

TEST_F(ImportTool, AFailedWriteWritesNothingAndSaysSo) {
    // Each value is passed on as it stands, for example TALLYFOLD_FAIL_AT_WRITE=3:flush. Here the
    // process lives on, so it must also report the failure. All four runs share one assets folder,
    // so a change made by one would show in the later ones too.
    for (const char* step : {"1", "3:flush", "4:rename", "5"}) {
        SCOPED_TRACE(step);
        ProcessEnd end =
            Import(work.path(), edited, assets, {std::string("TALLYFOLD_FAIL_AT_WRITE=") + step});
        EXPECT_EQ(end.status, 1);
        EXPECT_NE(end.errors.find("nothing written"), std::string::npos) << end.errors;
        EXPECT_EQ(Contents(assets), before);
    }
    // The same workbook and folder without the setting: the failed runs must not block a later
    // import, and the changed contents prove that the comparisons above had something to detect.
    ProcessEnd end = Import(work.path(), edited, assets);
    EXPECT_EQ(end.status, 0) << end.errors;
    EXPECT_NE(Contents(assets), before);
}

namespace {

// One case of the table below: `kind` labels a failed check, and `apply` edits in place the
// workbook copy whose path it is given.
struct Damage {
    const char* kind;
    // Holds both the closures made by Cell and the lambdas written out in the table.
    std::function<void(const std::filesystem::path&)> apply;
    std::string message;  // a line of the tool's errors after "import-tables: "
};

// Makes the edit without running it. The closure captures by value because it is stored in the
// table and called after this function has returned; `sheet` and `ref` are copied as pointers, so
// pass string literals. An empty `xml` removes the cell.
auto Cell(const char* sheet, const char* ref, std::string xml) {
    return [=](const std::filesystem::path& book) { ReplaceCell(book, sheet, ref, xml); };
}

// Shared by the messages for whole numbers too big for a 32-bit int, such as 99999999999; a text
// or a fraction is refused without naming the range.
const std::string kIntRange = "from -2147483648 to 2147483647";

}  // namespace

// Copies of the shipped workbook, each damaged once in a sheet the game reads: the tool
// refuses it with exit status 1, names the cell and what was expected, and writes nothing.
TEST_F(ImportTool, ADamagedWorkbookIsRefusedByItsCellAndChangesNoFile) {
    // Sheet names with a space are quoted in the messages, as in 'Data Stats'!H5 beside
    // Combat!E34. For a duplicate the later cell is named: A10 is given the ID 3 that A4 already
    // has. The formula saved with a result of 0 must be refused like the one with no result at
    // all, so that the 0 is not taken for the gold.
    const std::vector<Damage> damages{
        {"text for gold", Cell("Combat", "E34", TextCell("lots")),
         "KQ31.xlsx: Combat!E34: Gold must be a whole number; found the text \"lots\""},
        {"a score too big", Cell("Combat", "D35", NumberCell("99999999999")),
         "KQ31.xlsx: Combat!D35: Score must be a whole number " + kIntRange +
             "; found the number 99999999999"},
        {"text for the opponent's play", Cell("Combat", "C36", TextCell("random")),
         "KQ31.xlsx: Combat!C36: DefineWinLose must be a whole number; found the text "
         "\"random\""},
        {"the opponent's play out of range", Cell("Combat", "C37", NumberCell("2")),
         "KQ31.xlsx: Combat!C37: DefineWinLose 2 is neither 0 (strongest on weakest) nor 1 (at "
         "random)"},
        {"an error value", Cell("Combat", "F34", "<c r=\"{ref}\" t=\"e\"><v>#DIV/0!</v></c>"),
         "KQ31.xlsx: Combat!F34: Gem must be a whole number; found the error #DIV/0!"},
        {"a formula without its result", Cell("Combat", "E38", "<c r=\"{ref}\"><f>E37*2</f></c>"),
         "KQ31.xlsx: Combat!E38: Gold must be a whole number; found the formula =E37*2 with no "
         "saved result"},
        {"a formula whose result is to be worked out on opening",
         Cell("Combat", "E39", "<c r=\"{ref}\"><f>E37*2</f><v>0</v></c>"),
         "KQ31.xlsx: Combat!E39: Gold must be a whole number; found the formula =E37*2 with no "
         "saved result"},
        {"a true-or-false value", Cell("Combat", "C40", "<c r=\"{ref}\" t=\"b\"><v>1</v></c>"),
         "KQ31.xlsx: Combat!C40: DefineWinLose must be a whole number; found the value TRUE"},
        {"a battle twice", Cell("Combat", "B35", NumberCell("1")),
         "KQ31.xlsx: Combat!B35: TimePlay 1 appears twice"},
        {"a blank battle row", [](const auto& book) { RemoveRow(book, "Combat", 45); },
         "KQ31.xlsx: Combat!B45:F45: the row is blank; rows 30 to 59 each hold a battle"},
        {"an attack of 1E+30", Cell("Data Stats", "H5", NumberCell("1E+30")),
         "KQ31.xlsx: 'Data Stats'!H5: ATK must be a whole number " + kIntRange +
             "; found the number 1E+30"},
        {"text for an attack", Cell("Data Stats", "H6", TextCell("strong")),
         "KQ31.xlsx: 'Data Stats'!H6: ATK must be a whole number; found the text \"strong\""},
        {"a class formula without its result",
         Cell("Data Stats", "C6", "<c r=\"{ref}\"><f>C5</f></c>"),
         "KQ31.xlsx: 'Data Stats'!C6: Class must be a whole number; found the formula =C5 with "
         "no saved result"},
        {"a rarity out of range", Cell("Data Stats", "F7", NumberCell("7")),
         "KQ31.xlsx: 'Data Stats'!F7: Rarity 7 is outside 0 to 5"},
        {"a fraction of a star", Cell("Data Stats", "G8", NumberCell("2.5")),
         "KQ31.xlsx: 'Data Stats'!G8: Star must be a whole number; found the number 2.5"},
        {"a blank name", Cell("Data Stats", "D9", ""),
         "KQ31.xlsx: 'Data Stats'!D9: NameCard is empty"},
        {"an ID twice", Cell("Data Stats", "A10", TextCell("3")),
         "KQ31.xlsx: 'Data Stats'!A10: the ID is already used by 'Data Stats'!A4"},
        {"an ID that is no whole number", Cell("Data Stats", "A11", NumberCell("10.5")),
         "KQ31.xlsx: 'Data Stats'!A11: ID \"10.5\" is not the decimal text of a positive "
         "number"},
        {"an error value for a name",
         Cell("Data Stats", "D12", "<c r=\"{ref}\" t=\"e\"><v>#N/A</v></c>"),
         "KQ31.xlsx: 'Data Stats'!D12: NameCard must be a text; found the error #N/A"},
        {"a blank card row", [](const auto& book) { RemoveRow(book, "Data Stats", 20); },
         "KQ31.xlsx: 'Data Stats'!A20:K20: the row is blank; every row after the first holds a "
         "card"},
        {"text for a pack card's stars", Cell("Rate Unlock Card", "E5", TextCell("two")),
         "KQ31.xlsx: 'Rate Unlock Card'!E5: numStar must be a whole number; found the text "
         "\"two\""},
        {"a pack card not in the table", Cell("Rate Unlock Card", "G4", NumberCell("999")),
         "KQ31.xlsx: 'Rate Unlock Card'!G4: IDCard 999 is not in the card table"},
        {"a pack card's rarity out of range", Cell("Rate Unlock Card", "F3", NumberCell("9")),
         "KQ31.xlsx: 'Rate Unlock Card'!F3: rarity 9 is outside 0 to 5"},
        {"an error value for a level",
         Cell("Rate Unlock Card", "A6", "<c r=\"{ref}\" t=\"e\"><v>#N/A</v></c>"),
         "KQ31.xlsx: 'Rate Unlock Card'!A6: level must be a whole number; found the error #N/A"},
        {"a pack fewer than the table has",
         [](const auto& book) { RemoveRow(book, "Rate Unlock Card", 12); },
         "KQ31.xlsx: 'Rate Unlock Card'!A12: no row for scripted pack 10; the table has 10"},
        {"text for a quest's target", Cell("Main Quest", "D3", TextCell("ten")),
         "KQ31.xlsx: 'Main Quest'!D3: TargetProgress must be a whole number; found the text "
         "\"ten\""},
        {"a quest reward of nothing", Cell("Main Quest", "G4", NumberCell("0")),
         "KQ31.xlsx: 'Main Quest'!G4: QuestReward 0 is not above 0"},
        {"a blank reward kind", Cell("Main Quest", "F5", ""),
         "KQ31.xlsx: 'Main Quest'!F5: TypeReward must name the reward (with \"coin\" for gold, "
         "else gems); found a blank cell"},
        {"a quest type out of range", Cell("Main Quest", "C6", NumberCell("9")),
         "KQ31.xlsx: 'Main Quest'!C6: TypeQuest 9 is outside 0 to 4"},
        {"a missing sheet",
         [](const auto& book) {
             // The sheet's name is stored in the workbook part, so the sheet's own XML stays as it
             // was. The 13 is the length of name="Combat" with its quotes.
             EditPart(book, "xl/workbook.xml", [](std::string text) {
                 text.replace(text.find("name=\"Combat\""), 13, "name=\"Battles\"");
                 return text;
             });
         },
         "KQ31.xlsx: no sheet \"Combat\"; the importers read \"Data Stats\", \"Rate Unlock "
         "Card\", \"Main Quest\" and \"Combat\""},
        {"damaged XML",
         [](const auto& book) {
             // Half the text leaves elements unclosed, while the package itself stays a valid zip,
             // so the error must name the part and not the package. Main Quest is third in
             // SheetPart's list, hence sheet3.xml.
             EditPart(book, SheetPart("Main Quest"),
                      [](const std::string& text) { return text.substr(0, text.size() / 2); });
         },
         "KQ31.xlsx: part xl/worksheets/sheet3.xml is not readable XML"},
        {"not a zip", [](const auto& book) { WriteFile(book, "ID,Name\n1,Tin Squire\n"); },
         "KQ31.xlsx: not a workbook (not a zip package)"},
        {"an empty file", [](const auto& book) { WriteFile(book, ""); },
         "KQ31.xlsx: not a workbook (not a zip package)"},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.kind);
        // A new folder and copy for each case keep the damages from adding up.
        TempDir copy;
        // The file name matters, because the expected messages begin with KQ31.xlsx.
        const std::filesystem::path book = copy / "KQ31.xlsx";
        std::filesystem::copy_file(kShipped / "KQ31.xlsx", book);
        d.apply(book);
        ProcessEnd end = Import(copy.path(), book, assets);
        // Expectations rather than assertions, so one failing case does not hide the rest.
        EXPECT_EQ(end.status, 1);
        // The workbook is named by its path when it cannot be opened at all.
        EXPECT_NE(end.errors.find(d.message), std::string::npos) << end.errors;
        EXPECT_NE(end.errors.find("import-tables: nothing written\n"), std::string::npos)
            << end.errors;
        // `assets` is shared by all cases, so it must still match the baseline after each refusal.
        EXPECT_EQ(Contents(assets), before);
    }
}
