#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// The authored audio values of the game scene (assets/audio_clips.json): the two sources'
// volumes, the two music clips and the three effect lists. A clip is a name and a length.
struct AudioSceneData {
    static constexpr const char* kFile = "audio_clips.json";

    struct Clip {
        std::string name;
        float length = 0;
    };

    float musicVolume = 1;
    float effectsVolume = 1;
    Clip mainMusic;
    Clip cardEvilutionMusic;
    std::vector<Clip> effects;
    std::vector<Clip> effectsBattle;
    std::vector<Clip> effectsAttackPOs;

    // Throws AssetError naming the file and the entry: volumes outside 0..1, clips without
    // a name or with a length not above 0.
    static AudioSceneData Parse(const nlohmann::json& document, std::string_view file);
    static AudioSceneData Load(std::string_view file = kFile);
};
