#pragma once

#include <string>
#include <string_view>

namespace Brask::Save {

// File paths of the kit's file storage. Relative paths ("Assets/...") are opened inside the
// data directory (see FileUtils).
class PathFile {
public:
    // The documents path when isPathToDocument, else "Assets/" + fileName.
    static std::string Path(std::string_view fileName, bool isPathToDocument);
    // The persistent-data folder + fileName, with no separator in between.
    static std::string GetAndroidDocumentsPath(std::string_view fileName);
    // The data folder + fileName, with no separator.
    static std::string GetEditorDocumentsPath(std::string_view fileName);
    // The data folder without its last 5 characters, cut at its last "/", + "/Documents" +
    // fileName.
    static std::string GetIPhoneDocumentsPath(std::string_view fileName);
    // The application's data folder.
    static std::string PathFolder();
};

}  // namespace Brask::Save
