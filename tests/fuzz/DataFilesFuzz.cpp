// The whole files the service clients read from the data directory: the active remote values
// (read at start), the consent record (read at start) and the remote-configuration server
// file (read at a fetch). The first byte picks the file; the rest is its bytes.

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "FuzzInput.h"
#include "platform/core/Engine.h"
#include "platform/services/LocalConsent.h"
#include "platform/services/LocalRemoteConfig.h"
#include "platform/services/LocalServices.h"
#include "platform/services/RemoteConfigClient.h"
#include "platform/services/Services.h"

namespace {

const char* const kFiles[] = {platform::LocalRemoteConfig::kActiveFileName,
                              platform::LocalConsent::kFileName,
                              platform::LocalRemoteConfig::kFileName};

const std::filesystem::path& Folder() {
    static const std::filesystem::path folder = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz-data-XXXXXX");
        return std::filesystem::path(::mkdtemp(pattern.data()));
    }();
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput input(data, size);
    const size_t which = input.Byte() % std::size(kFiles);
    const auto& dir = Folder();
    for (const char* f : kFiles) std::filesystem::remove(dir / f);
    std::ofstream(dir / kFiles[which], std::ios::binary | std::ios::trunc) << input.Rest();
    platform::LocalRemoteConfig::ParseValues(input.Rest());
    platform::Engine engine;
    platform::Services::Setup({.dataDir = dir});
    auto& config = platform::Services::RemoteConfig();
    if (which == 2) {
        auto task = config.FetchAndActivateAsync();
        for (int frame = 0; frame < 120 && !task.IsCompleted(); ++frame) engine.Step();
    }
    for (const auto& key : config.Keys()) config.GetValue(key).StringValue();
    platform::Services::Consent().CanRequestAds();
    return 0;
}
