// tallyfold-import WORKBOOK [ASSETS]: rewrites the designer tables in ASSETS (by default the
// game's assets folder) from the workbook. Every table is written or none: unless every sheet
// imports and the game's own checks pass, each error is printed on a line of its own, naming
// the workbook, the sheet and the cell, and nothing is written.
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>

#include "data/AssetFiles.h"
#include "importers/DesignerTableImport.h"
#include "platform/core/Engine.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: tallyfold-import WORKBOOK [ASSETS]\n";
        return 2;
    }
    platform::Engine engine;
    std::filesystem::path workbook = argv[1];
    std::filesystem::path assets =
        argc == 3 ? std::filesystem::path(argv[2]) : AssetFiles::Folder();
    DesignerTableImport import = DesignerTableImport::Run(workbook, assets);
    std::string failure;
    if (!import.Write(assets, failure)) {
        std::istringstream lines(failure);
        for (std::string line; std::getline(lines, line);)
            std::cerr << "import-tables: " << line << "\n";
        std::cerr << "import-tables: nothing written\n";
        return 1;
    }
    for (const auto& [name, text] : import.files)
        std::cout << "import-tables: wrote " << (assets / name).string() << "\n";
    return 0;
}
