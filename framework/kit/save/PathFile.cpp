/*
 * Builds path strings by joining a platform folder, or the relative "Assets/" prefix, to the
 * caller's file name; nothing here touches the disk.
 */
#include "framework/kit/save/PathFile.h"

#include "platform/core/Application.h"

namespace Brask::Save {

std::string PathFile::Path(std::string_view fileName, bool isPathToDocument) {
    if (isPathToDocument) return GetAndroidDocumentsPath(fileName);
    return "Assets/" + std::string(fileName);
}

std::string PathFile::GetAndroidDocumentsPath(std::string_view fileName) {
    return platform::Application::persistentDataPath().string() + std::string(fileName);
}

std::string PathFile::GetEditorDocumentsPath(std::string_view fileName) {
    return PathFolder() + std::string(fileName);
}

std::string PathFile::GetIPhoneDocumentsPath(std::string_view fileName) {
    std::string path = PathFolder();
    // With "/v/App.app/Data" this cut gives "/v/App.app" and the next one "/v", so fileName
    // "/a.txt" ends as "/v/Documents/a.txt"; the caller supplies that leading slash. The size
    // check keeps the unsigned subtraction from wrapping on a shorter folder.
    path = path.substr(0, path.size() >= 5 ? path.size() - 5 : 0);
    std::size_t slash = path.rfind('/');
    if (slash != std::string::npos) path = path.substr(0, slash);
    return path + "/Documents" + std::string(fileName);
}

std::string PathFile::PathFolder() {
    return platform::Application::dataPath().string();
}

}  // namespace Brask::Save
