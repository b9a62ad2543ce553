/*
 * Reads an xlsx workbook, a zip package of XML parts, into sheets of optional cells held as text
 * with a kind. Open goes from the workbook part through its relations to the part of each sheet,
 * with the shared strings loaded before any cell that may point into them. The first problem ends
 * the whole read with a message, so a caller never gets a half-filled workbook. Rows and columns
 * are zero-based in the interface and turned into names such as AB12 by the naming functions.
 */
#include "platform/workbook/Workbook.h"

#include <zip.h>

#include <cctype>
#include <charconv>
#include <map>
#include <memory>
#include <pugixml.hpp>

namespace platform {

namespace {

constexpr zip_uint64_t kMaxPartSize = 64u << 20;  // a larger part is taken as damage

struct ZipCloser {
    // The package is only read, so it is closed by discarding, which writes nothing back.
    void operator()(zip_t* z) const { zip_discard(z); }
};
using Zip = std::unique_ptr<zip_t, ZipCloser>;

// The bytes of one part of the package; nothing when absent. Damage sets error.
std::optional<std::string> ReadPart(zip_t* zip, const std::string& name, std::string& error) {
    zip_stat_t st;
    zip_stat_init(&st);
    // An absent part leaves error untouched; callers tell it from a damaged one by the empty
    // message.
    if (zip_stat(zip, name.c_str(), 0, &st) != 0) return std::nullopt;
    // The stated size is checked before the buffer is allocated; the limit is 64 * 2^20 = 67108864
    // bytes.
    if (!(st.valid & ZIP_STAT_SIZE) || st.size > kMaxPartSize) {
        error = "part " + name + " is too large";
        return std::nullopt;
    }
    zip_file_t* f = zip_fopen(zip, name.c_str(), 0);
    if (!f) {
        error = "cannot open part " + name;
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(st.size), '\0');
    // An empty part skips the read and passes the length check with 0 bytes.
    zip_int64_t n = bytes.empty() ? 0 : zip_fread(f, bytes.data(), st.size);
    zip_fclose(f);
    if (n < 0 || static_cast<zip_uint64_t>(n) != st.size) {
        error = "part " + name + " is damaged";
        return std::nullopt;
    }
    return bytes;
}

bool ParseXml(const std::string& bytes, pugi::xml_document& doc, const std::string& name,
              std::string& error) {
    pugi::xml_parse_result r = doc.load_buffer(bytes.data(), bytes.size());
    if (!r) {
        error = "part " + name + " is not readable XML: " + r.description();
        return false;
    }
    return true;
}

// The text of a string item: its own text, or its runs' texts joined.
std::string ItemText(const pugi::xml_node& si) {
    // A direct text wins over runs. Only children named r are joined, so runs "Hel" and "lo" give
    // "Hello" and other children are left out.
    if (pugi::xml_node t = si.child("t")) return t.text().get();
    std::string out;
    for (pugi::xml_node r : si.children("r")) out += r.child("t").text().get();
    return out;
}

// Turns a relation target into a name within the package: "/xl/a.xml" loses its slash, "xl/a.xml"
// stays, and "worksheets/a.xml" gets "xl/" in front.
std::string ResolveTarget(const std::string& target) {
    if (!target.empty() && target[0] == '/') return target.substr(1);
    if (target.rfind("xl/", 0) == 0) return target;
    return "xl/" + target;
}

}  // namespace

// Reads the leading capitals as a number in base 26 with digits 1 to 26, and ignores what follows.
// "AB12" gives 1, then 1 * 26 + 2 = 28, so index 27. Without leading capitals the result is -1.
int WorkbookColumnIndex(const std::string& ref) {
    int col = 0;
    std::size_t i = 0;
    for (; i < ref.size() && ref[i] >= 'A' && ref[i] <= 'Z'; ++i) {
        col = col * 26 + (ref[i] - 'A' + 1);
        // XFD, the last column, is exactly 16384. Checking inside the loop also keeps a long run
        // of letters from overflowing col.
        if (col > 16384) return -1;
    }
    return i == 0 ? -1 : col - 1;
}

// The inverse of WorkbookColumnIndex. There is no digit for zero, hence the n - 1: column 27
// starts with n = 28, giving B, then n = 1, giving A, so "AB". A negative column gives an empty
// string.
std::string WorkbookColumnName(int column) {
    std::string letters;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters;
}

// A name with anything but letters, digits and underscores is quoted, with inner quotes doubled:
// Bob's becomes 'Bob''s'. An empty name is quoted too.
std::string WorkbookSheetName(const std::string& sheet) {
    bool plain = !sheet.empty();
    // The cast matters because isalnum is undefined for negative char values, which bytes of UTF-8
    // text can be.
    for (char c : sheet)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') plain = false;
    if (plain) return sheet;
    std::string quoted = "'";
    for (char c : sheet) quoted += c == '\'' ? std::string("''") : std::string(1, c);
    return quoted + "'";
}

std::string WorkbookCellName(const std::string& sheet, int row, int column) {
    return WorkbookSheetName(sheet) + "!" + WorkbookColumnName(column) + std::to_string(row + 1);
}

// The sheet is named once, before the first cell: rows 0 to 2 and columns 0 to 27 of Data give
// Data!A1:AB3.
std::string WorkbookRangeName(const std::string& sheet, int firstRow, int firstColumn, int lastRow,
                              int lastColumn) {
    return WorkbookCellName(sheet, firstRow, firstColumn) + ":" + WorkbookColumnName(lastColumn) +
           std::to_string(lastRow + 1);
}

// Rows differ in length, as each is only as long as its last stored cell needs. A place outside
// them and an empty cell both give null. The pointer leads into the sheet and lasts only as long
// as its rows stay unchanged.
const WorkbookCell* WorkbookSheet::At(int row, int column) const {
    if (row < 0 || row >= RowCount() || column < 0) return nullptr;
    const auto& r = rows[static_cast<std::size_t>(row)];
    if (static_cast<std::size_t>(column) >= r.size()) return nullptr;
    const auto& cell = r[static_cast<std::size_t>(column)];
    return cell ? &*cell : nullptr;
}

std::optional<std::string> WorkbookSheet::Cell(int row, int column) const {
    const WorkbookCell* cell = At(row, column);
    if (!cell) return std::nullopt;
    return cell->text;
}

std::optional<Workbook> Workbook::Open(const std::filesystem::path& path, std::string* error) {
    std::string why;
    auto fail = [&](std::string message) -> std::optional<Workbook> {
        if (error) *error = path.string() + ": " + message;
        return std::nullopt;
    };
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return fail("no such file");
    int zerr = 0;
    Zip zip(zip_open(path.c_str(), ZIP_RDONLY, &zerr));
    if (!zip) return fail("not a workbook (not a zip package)");

    auto workbookXml = ReadPart(zip.get(), "xl/workbook.xml", why);
    if (!workbookXml) return fail(why.empty() ? "not a workbook (no xl/workbook.xml)" : why);
    auto relsXml = ReadPart(zip.get(), "xl/_rels/workbook.xml.rels", why);
    if (!relsXml) return fail(why.empty() ? "not a workbook (no workbook relations)" : why);

    pugi::xml_document wb, rels;
    if (!ParseXml(*workbookXml, wb, "xl/workbook.xml", why)) return fail(why);
    if (!ParseXml(*relsXml, rels, "xl/_rels/workbook.xml.rels", why)) return fail(why);
    // A file that asks to be worked out on opening holds no trustworthy formula results.
    const bool resultsStale =
        wb.child("workbook").child("calcPr").attribute("fullCalcOnLoad").as_bool();
    std::map<std::string, std::string> targets;
    for (pugi::xml_node r : rels.child("Relationships").children("Relationship"))
        targets[r.attribute("Id").value()] = ResolveTarget(r.attribute("Target").value());

    std::vector<std::string> shared;
    // A workbook may have no shared strings, so absence is accepted here and only a message in why
    // ends the read.
    auto sharedXml = ReadPart(zip.get(), "xl/sharedStrings.xml", why);
    if (!why.empty()) return fail(why);
    if (sharedXml) {
        pugi::xml_document sst;
        if (!ParseXml(*sharedXml, sst, "xl/sharedStrings.xml", why)) return fail(why);
        // Empty items are kept as well, since cells refer to strings by their position.
        for (pugi::xml_node si : sst.child("sst").children("si")) shared.push_back(ItemText(si));
    }

    Workbook book;
    for (pugi::xml_node s : wb.child("workbook").child("sheets").children("sheet")) {
        WorkbookSheet sheet;
        sheet.name = s.attribute("name").value();
        auto target = targets.find(s.attribute("r:id").value());
        if (target == targets.end()) return fail("sheet \"" + sheet.name + "\" has no part");
        auto xml = ReadPart(zip.get(), target->second, why);
        if (!xml) return fail(why.empty() ? "sheet \"" + sheet.name + "\" is missing" : why);
        pugi::xml_document doc;
        if (!ParseXml(*xml, doc, target->second, why)) return fail(why);
        int nextRow = 0;
        for (pugi::xml_node row : doc.child("worksheet").child("sheetData").children("row")) {
            // A row without a number follows the previous one. Numbers in the file start at 1, so
            // r="5" gives index 4, and the next unnumbered row gets 5. Text that is no number
            // reads as 0 and is refused as index -1.
            int r = nextRow;
            if (pugi::xml_attribute ra = row.attribute("r")) r = ra.as_int() - 1;
            if (r < 0 || r > 1048575) return fail("sheet \"" + sheet.name + "\" has a bad row");
            nextRow = r + 1;
            // Rows that the file skips become empty rows, so the index always equals the sheet's
            // row.
            if (sheet.rows.size() <= static_cast<std::size_t>(r))
                sheet.rows.resize(static_cast<std::size_t>(r) + 1);
            auto& cells = sheet.rows[static_cast<std::size_t>(r)];
            int nextCol = 0;
            for (pugi::xml_node c : row.children("c")) {
                int col = nextCol;
                if (pugi::xml_attribute ref = c.attribute("r"))
                    col = WorkbookColumnIndex(ref.value());
                if (col < 0) return fail("sheet \"" + sheet.name + "\" has a bad cell reference");
                nextCol = col + 1;
                std::string type = c.attribute("t").value();
                pugi::xml_node formula = c.child("f");
                pugi::xml_node v = c.child("v");
                std::optional<WorkbookCell> value;
                using Kind = WorkbookCell::Kind;
                // The order of the cases matters: inline text has its own element, and a formula
                // must be looked at before its value, or a missing or stale result would pass for
                // a real one. Such a cell keeps the formula instead, for example "=SUM(A1:A3)".
                if (type == "inlineStr") {
                    value = WorkbookCell{Kind::Text, ItemText(c.child("is"))};
                } else if (formula && (!v || resultsStale)) {
                    value = WorkbookCell{Kind::UncachedFormula,
                                         std::string("=") + formula.text().get()};
                } else if (v) {
                    std::string raw = v.text().get();
                    if (type == "s") {
                        std::size_t index = 0;
                        auto [end, err] =
                            std::from_chars(raw.data(), raw.data() + raw.size(), index);
                        // The whole text must be a number within the list; "3x" stops before the
                        // end and fails.
                        if (err != std::errc() || end != raw.data() + raw.size() ||
                            index >= shared.size())
                            return fail("sheet \"" + sheet.name + "\" refers to a missing string");
                        value = WorkbookCell{Kind::Text, shared[index]};
                    } else if (type == "b") {
                        value = WorkbookCell{Kind::Boolean, raw == "1" ? "TRUE" : "FALSE"};
                    } else if (type == "e") {
                        value = WorkbookCell{Kind::Error, raw};
                    } else if (type == "str") {
                        value = WorkbookCell{Kind::Text, raw};
                    } else {
                        // The number stays as the file wrote it, so no digits are lost by
                        // converting.
                        value = WorkbookCell{Kind::Number, raw};
                    }
                }
                // A cell without a value, such as one with just a style, is not stored, but
                // nextCol has already moved past it.
                if (!value) continue;
                if (cells.size() <= static_cast<std::size_t>(col))
                    cells.resize(static_cast<std::size_t>(col) + 1);
                cells[static_cast<std::size_t>(col)] = std::move(value);
            }
        }
        book.sheets_.push_back(std::move(sheet));
    }
    return book;
}

// The match is exact, including case, and the first sheet of that name wins. The pointer leads
// into this workbook and must not outlive it.
const WorkbookSheet* Workbook::Sheet(const std::string& name) const {
    for (const auto& s : sheets_)
        if (s.name == name) return &s;
    return nullptr;
}

std::vector<std::string> Workbook::SheetNames() const {
    std::vector<std::string> names;
    for (const auto& s : sheets_) names.push_back(s.name);
    return names;
}

}  // namespace platform
