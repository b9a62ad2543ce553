/*
 * Maps save names to paths and moves whole files between memory and disk. WriteToFile,
 * ReadFromFile and DeleteFile build the path with getPath, resolve it with OnDisk and log what
 * went wrong, while the byte-level calls hand the failure back in an error string. EncodeBinary
 * and DecodeBinary are two halves of one format, so the tag, the length field and its byte order
 * must change together.
 */
#include "framework/kit/save/FileUtils.h"

#include <utility>

#include "framework/kit/save/PathFile.h"
#include "platform/core/Application.h"
#include "platform/storage/FileRead.h"
#include "platform/storage/FileWrite.h"

namespace Brask::Save {

std::string FileUtils::getPath(std::string_view fileName, bool isSaveToDocument) {
    return PathFile::Path(std::string(fileName) + ".txt", isSaveToDocument);
}

std::filesystem::path FileUtils::OnDisk(std::string_view path) {
    std::filesystem::path p(path);
    // An absolute path is used as it is, so callers may pass either kind.
    if (p.is_relative()) return platform::Application::persistentDataPath() / p;
    return p;
}

bool FileUtils::ExistsFile(std::string_view fileName, bool isSaveToDocument) {
    std::error_code ec;
    // The error_code overload reports a failed query as false instead of throwing.
    return std::filesystem::exists(OnDisk(getPath(fileName, isSaveToDocument)), ec);
}

bool FileUtils::WriteBytes(std::string_view path, std::string_view bytes, std::string& error) {
    return platform::WriteWholeFile(OnDisk(path), bytes, &error);
}

std::optional<std::string> FileUtils::ReadBytes(std::string_view path, std::string& error) {
    platform::FileText file = platform::ReadWholeFile(OnDisk(path), kMaxBytes);
    if (file.Read()) return std::move(file.text);
    // A missing file gets its message here; other failures bring their own text.
    error = file.status == platform::FileText::Status::Missing ? "cannot open " + std::string(path)
                                                               : file.error;
    return std::nullopt;
}

bool FileUtils::WriteToFile(std::string_view fileName, std::string_view json,
                            bool isSaveToDocument) {
    std::string path = getPath(fileName, isSaveToDocument);
    CustomDebug::Log("Path Save: " + path);
    std::string error;
    if (!WriteBytes(path, json, error)) {
        CustomDebug::LogError("[Write File Exception]: " + std::string(fileName) + " " + error);
        return false;
    }
    return true;
}

std::optional<std::string> FileUtils::ReadFromFile(std::string_view fileName,
                                                   bool isSaveToDocument) {
    std::string path = getPath(fileName, isSaveToDocument);
    std::error_code ec;
    // Tested first so that a missing file gets its own log line, apart from read errors.
    if (!std::filesystem::exists(OnDisk(path), ec)) {
        CustomDebug::LogError("File Not Found !");
        return std::nullopt;
    }
    std::string error;
    auto text = ReadBytes(path, error);
    if (!text)
        CustomDebug::LogError("[Read File Exception]: " + std::string(fileName) + " " + error);
    return text;
}

void FileUtils::DeleteFile(std::string_view fileName, bool isSaveToDocument) {
    std::string path = getPath(fileName, isSaveToDocument);
    std::error_code ec;
    if (std::filesystem::exists(OnDisk(path), ec)) {
        CustomDebug::Log("[Delete File Susscess]: " + std::string(fileName));
        if (!std::filesystem::remove(OnDisk(path), ec) || ec)
            CustomDebug::LogError("[Delete File Exception]: " + std::string(fileName) + " " +
                                  ec.message());
    } else if (ec) {
        CustomDebug::LogError("[Delete File Exception]: " + std::string(fileName) + " " +
                              ec.message());
    } else {
        CustomDebug::LogError("[Delete File Error]: " + std::string(fileName) + " NOT found");
    }
}

std::string FileUtils::EncodeBinary(std::string_view payload) {
    std::string out = "TFB1";
    uint64_t n = payload.size();
    // Lowest byte first, whatever the machine's own order: a payload of 300 bytes (0x12C) gives 2C
    // 01 and six zero bytes, and a file of 312 bytes in all.
    for (int i = 0; i < 8; ++i) out += static_cast<char>((n >> (8 * i)) & 0xff);
    out += payload;
    return out;
}

std::optional<std::string> FileUtils::DecodeBinary(std::string_view bytes, std::string& error) {
    // 12 is the header: 4 tag bytes and 8 length bytes. Shorter input is refused before anything
    // is indexed.
    if (bytes.size() < 12 || bytes.substr(0, 4) != "TFB1") {
        error = "not a record file";
        return std::nullopt;
    }
    uint64_t n = 0;
    // Each byte goes through unsigned char first; where char is signed, a byte such as 0x80 would
    // otherwise widen to a negative number and set all the higher bits.
    for (int i = 0; i < 8; ++i)
        n |= static_cast<uint64_t>(
                 static_cast<unsigned char>(bytes[4 + static_cast<std::size_t>(i)]))
             << (8 * i);
    // Subtracting from the size cannot wrap, as at least 12 bytes are present, whereas n + 12
    // could wrap for a huge stored length.
    if (n > bytes.size() - 12) {
        error = "record file cut short";
        return std::nullopt;
    }
    // Bytes after the declared payload are ignored: with n = 5, a 20-byte file yields bytes 12 to
    // 16.
    return std::string(bytes.substr(12, n));
}

}  // namespace Brask::Save
