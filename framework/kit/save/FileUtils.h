#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "framework/kit/CustomDebug.h"
#include "platform/core/Clock.h"
#include "platform/storage/Json.h"

namespace Brask::Save {

// Text files and records in binary form. Every write replaces the file whole (a new file
// beside it, then a rename), so a crash leaves the old file or the new one, never half of
// one. Messages go through the kit's log facade.
class FileUtils {
public:
    // PathFile::Path of fileName + ".txt".
    static std::string getPath(std::string_view fileName, bool isSaveToDocument);
    static bool ExistsFile(std::string_view fileName, bool isSaveToDocument);
    static bool WriteToFile(std::string_view fileName, std::string_view json,
                            bool isSaveToDocument);
    // The whole file; nothing when it is missing or unreadable.
    static std::optional<std::string> ReadFromFile(std::string_view fileName,
                                                   bool isSaveToDocument);
    static void DeleteFile(std::string_view fileName, bool isSaveToDocument);

    // Records with declared fields; a null pointer writes nothing.
    template <class T>
    static void SaveData(std::string_view fileName, const T* data, bool isSaveToDocument) {
        if (!data) return;
        std::string path = getPath(fileName, isSaveToDocument);
        CustomDebug::Log("Path File", path);
        std::string error;
        if (!WriteBytes(path, EncodeBinary(platform::ToJson(*data)), error)) {
            CustomDebug::LogError("[Save File Exception]: " + std::string(fileName) + " " + error);
            return;
        }
        CustomDebug::Log("[Save File Susscess]: " + std::string(fileName) + " " +
                         platform::Clock::Now().ToString("dd/MM/yyyy HH:mm:ss") + "\n" + path);
    }

    template <class T>
    static T LoadData(std::string_view fileName, bool isSaveToDocument) {
        std::string path = getPath(fileName, isSaveToDocument);
        if (!std::filesystem::exists(OnDisk(path))) {
            CustomDebug::LogError("[Load File Error]: " + std::string(fileName) + " NOT found");
            return T{};
        }
        std::string error;
        std::optional<std::string> bytes = ReadBytes(path, error);
        std::optional<std::string> text;
        if (bytes) text = DecodeBinary(*bytes, error);
        if (text) {
            auto value = platform::FromJson<T>(*text, path);
            if (value) {
                CustomDebug::Log("[Load File Susscess]: " + std::string(fileName) + ".txt");
                CustomDebug::Log("Path File", path);
                return std::move(value).Value();
            }
            error = value.Error();
        }
        CustomDebug::LogError("[Load File Exception]: " + std::string(fileName) + " " + error);
        return T{};
    }

    static void refreshEditor() {}

    // Where a path of this kit lies on disk: relative paths inside the data directory.
    static std::filesystem::path OnDisk(std::string_view path);
    // A larger file is refused unread, as are links, directories and devices.
    static constexpr std::size_t kMaxBytes = 16 << 20;
    // Replaces the file whole; false with the failing step in error.
    static bool WriteBytes(std::string_view path, std::string_view bytes, std::string& error);
    static std::optional<std::string> ReadBytes(std::string_view path, std::string& error);

private:
    // "TFB1", the payload length as 8 little-endian bytes, the payload.
    static std::string EncodeBinary(std::string_view payload);
    static std::optional<std::string> DecodeBinary(std::string_view bytes, std::string& error);
};

}  // namespace Brask::Save
