// tallyfold-import WORKBOOK [ASSETS]: rewrites the designer tables in ASSETS (by default the
// game's assets folder) from the workbook. Nothing is written unless every table imports and
// passes the game's own checks.
#include <filesystem>
#include <iostream>
#include <string>

#include "data/AssetFiles.h"
#include "importers/DesignerTableImport.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::cerr << "usage: tallyfold-import WORKBOOK [ASSETS]\n";
        return 2;
    }
    platform::Engine engine;
    int sink = platform::Debug::AddSink(platform::Debug::StderrSink());
    std::filesystem::path workbook = argv[1];
    std::filesystem::path assets =
        argc == 3 ? std::filesystem::path(argv[2]) : AssetFiles::Folder();
    DesignerTableImport import = DesignerTableImport::Run(workbook, assets);
    std::string failure;
    if (!import.Write(assets, failure)) {
        std::cerr << "import-tables: nothing written: " << failure << "\n";
        platform::Debug::RemoveSink(sink);
        return 1;
    }
    for (const auto& [name, text] : import.files)
        std::cout << "import-tables: wrote " << (assets / name).string() << "\n";
    platform::Debug::RemoveSink(sink);
    return 0;
}
