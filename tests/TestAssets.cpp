// Part of every test program: when the environment names no designer-data folder, the source
// tree's assets are used, so a test program finds them run directly as well as under ctest.
#include <stdlib.h>

namespace {

const bool kAssetsFolderSet = [] {
    ::setenv("TALLYFOLD_ASSETS", TALLYFOLD_TEST_ASSETS, 0);
    return true;
}();

}  // namespace
