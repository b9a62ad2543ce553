#include "framework/common/CSVParser.h"

#include <cstdlib>

CSVParser::Rows CSVParser::ParseCSV(std::string_view text, char separator) {
    Rows rows;
    Row row;
    std::string field;
    bool quoted = false;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        char c = text[i];
        char next = i + 1 < n ? text[i + 1] : '\0';
        if (!quoted) {
            if (c == '\r' || c == '\n') {
                if (!field.empty()) row.push_back(std::move(field));
                field.clear();
                if (!row.empty()) rows.push_back(std::move(row));
                row.clear();
            } else if (c == separator) {
                row.push_back(std::move(field));
                field.clear();
            } else if (c == '"') {
                quoted = true;
            } else {
                field += c;
            }
            continue;
        }
        if ((c == '\\' && next == '"') || (c == '"' && next == '"')) {
            field += '"';
            ++i;
        } else if (c == '\\' && next == 'n') {
            field += '\n';
            ++i;
        } else if (c == '"') {
            quoted = false;
            row.push_back(std::move(field));
            field.clear();
            if (next == separator && i + 1 < n) ++i;
        } else {
            field += c;
        }
    }
    if (!field.empty()) row.push_back(std::move(field));
    if (!row.empty()) rows.push_back(std::move(row));
    return rows;
}

std::string CSVParser::KeyForm(std::string_view text) {
    std::string key;
    for (char c : text) {
        if (c >= 'A' && c <= 'Z')
            key += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'))
            key += c;
    }
    return key;
}

std::map<std::string, int, std::less<>> CSVParser::HeaderMap(const Row& header) {
    std::map<std::string, int, std::less<>> table;
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (!table.emplace(header[i], static_cast<int>(i)).second)
            throw std::invalid_argument("An item with the same key has already been added. Key: " +
                                        header[i]);
        table.emplace(KeyForm(header[i]), static_cast<int>(i));
    }
    return table;
}

std::string CSVParser::Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return std::string(s);
}

double CSVParser::ParseDouble(const std::string& text) {
    std::string t = Trim(text);
    double v = 0;
    const char* first = t.data();
    if (!t.empty() && t[0] == '+') ++first;
    auto [end, ec] = std::from_chars(first, t.data() + t.size(), v);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        throw std::invalid_argument("Input string was not in a correct format: " + text);
    return v;
}

long long CSVParser::ParseInteger(const std::string& text) {
    std::string t = Trim(text);
    long long v = 0;
    const char* first = t.data();
    if (!t.empty() && t[0] == '+') ++first;
    auto [end, ec] = std::from_chars(first, t.data() + t.size(), v);
    if (t.empty() || ec != std::errc() || end != t.data() + t.size())
        throw std::invalid_argument("Input string was not in a correct format: " + text);
    return v;
}

bool CSVParser::ParseBool(const std::string& text) {
    std::string t = Trim(text);
    for (char& c : t) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (t == "true") return true;
    if (t == "false") return false;
    throw std::invalid_argument("String was not recognized as a valid Boolean: " + text);
}
