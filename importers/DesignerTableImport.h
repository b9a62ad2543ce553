#pragma once

#include <filesystem>
#include <map>
#include <string>

// Runs the designer-table importers on a workbook and makes the asset files they stand for:
// the card table, the scripted first packs, the quest table and the battle table. Nothing is
// written until every import and every check of the result has passed.
struct DesignerTableImport {
    bool ok = false;
    std::string error;                         // why nothing may be written
    std::map<std::string, std::string> files;  // file name in the assets folder -> its text

    // The scripted packs keep their entries' count and collection numbers, the quest file its
    // icon tables, from the files now in `assetsFolder`.
    static DesignerTableImport Run(const std::filesystem::path& workbook,
                                   const std::filesystem::path& assetsFolder);
    // Replaces the files together, all or none; false with the reason when nothing was written.
    bool Write(const std::filesystem::path& assetsFolder, std::string& failure) const;
};
