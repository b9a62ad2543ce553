/*
 * Checks which folder assets are read from and what the failures say: a folder set on AssetFiles
 * replaces the environment's one until its engine ends, and a read error's text starts with the
 * file name.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/AssetFiles.h"
#include "platform/core/Engine.h"
#include "platform/services/ServicesFixture.h"

using namespace platform;

namespace {

// Empty when nothing was thrown, which no prefix check below accepts.
std::string MessageOf(const std::string& name) {
    try {
        AssetFiles::ReadJson(name);
    } catch (const AssetError& e) {
        return e.what();
    }
    return "";
}

}  // namespace

TEST(AssetFilesTest, AFolderSetForTheEngineComesBeforeTheEnvironment) {
    ASSERT_NE(std::getenv(AssetFiles::kEnvironmentVariable), nullptr) << "set by ctest";
    TempDir dir{"tallyfold-services"};
    WriteFile(dir / "table.json", R"({"rows":[1,2]})");
    WriteFile(dir / "broken.json", "{rows");
    {
        Engine engine;
        EXPECT_EQ(AssetFiles::Folder(), std::getenv(AssetFiles::kEnvironmentVariable));
        AssetFiles::SetFolder(dir.path());
        EXPECT_EQ(AssetFiles::ReadJson("table.json")["rows"].size(), 2u);
        EXPECT_EQ(MessageOf("broken.json").rfind("broken.json: not valid JSON (parse error", 0),
                  0u);
        EXPECT_EQ(MessageOf("none.json").rfind("none.json: cannot read ", 0), 0u);
    }
    // The inner engine is gone, so the folder set under it must be gone too.
    Engine next;
    EXPECT_EQ(AssetFiles::Folder(), std::getenv(AssetFiles::kEnvironmentVariable));
}
