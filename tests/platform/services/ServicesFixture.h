#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/services/Services.h"

// A fresh directory under the system temp folder, removed with its contents at the end.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "tallyfold-services-XXXXXX").string();
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

inline std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

inline std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// An engine whose service clients keep their files in a scratch directory.
class ServicesTest : public ::testing::Test {
protected:
    ServicesTest() : local(&platform::Services::Setup({.dataDir = dir.path()})) {}

    // Frames of 1/60 s until `seconds` of real time have passed.
    void RunFor(double seconds) { engine.Advance(seconds); }
    // Steps until `done` holds, at most `limit` seconds; true when it held.
    template <class Pred>
    bool RunUntil(Pred done, double limit = 30) {
        double end = engine.time().realtime + limit;
        while (!done() && engine.time().realtime < end) engine.Step();
        return done();
    }

    ScratchDir dir;
    platform::Engine engine;
    platform::LocalServices* local;
};
