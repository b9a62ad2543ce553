#pragma once

#include <filesystem>
#include <string>

namespace tallyfold {

// $XDG_DATA_HOME/tallyfold when XDG_DATA_HOME is an absolute path, else
// $HOME/.local/share/tallyfold; empty when neither can be found.
std::filesystem::path DefaultDataDir();

// Makes sure the data directory exists. Every directory it has to create (the data
// directory and missing parents) is made readable and writable by the owner only (0700);
// an existing directory is left as it is. False with a message when it cannot be made or
// is not a directory.
bool EnsureDataDir(const std::filesystem::path& dir, std::string& error);

// What is wrong with an existing data directory that others can change: one that another user
// owns, or that its group or other users can write to. Empty when nothing is.
std::string DataDirWarning(const std::filesystem::path& dir);

}  // namespace tallyfold
