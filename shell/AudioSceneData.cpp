/*
 * Turns the audio JSON into an AudioSceneData, checking values as they are read. Load reads the
 * document and hands it to Parse, which takes the volumes first, then the single clips, then the
 * lists. Single clips and list entries both go through ParseClip, so they obey the same checks.
 * The file name and entry path travel down with each value so that an error can name the place.
 */
#include "shell/AudioSceneData.h"

#include "data/AssetJson.h"

namespace {

AudioSceneData::Clip ParseClip(const nlohmann::json& node, std::string_view file,
                               const std::string& where) {
    AudioSceneData::Clip clip;
    clip.name = AssetJson::Text(node, "name", file, where);
    if (clip.name.empty()) AssetJson::Fail(file, where + ".name", "empty");
    clip.length = AssetJson::Float(node, "length", file, where);
    // The negated test also rejects NaN, which a plain "length <= 0" would let through.
    if (!(clip.length > 0)) AssetJson::Fail(file, where + ".length", "must be above 0");
    return clip;
}

std::vector<AudioSceneData::Clip> ParseList(const nlohmann::json& document, const char* key,
                                            std::string_view file) {
    std::vector<AudioSceneData::Clip> out;
    const nlohmann::json& list = AssetJson::Array(document, key, file, "");
    for (size_t i = 0; i < list.size(); ++i)
        out.push_back(ParseClip(list[i], file, std::string(key) + "[" + std::to_string(i) + "]"));
    return out;
}

float ParseVolume(const nlohmann::json& document, const char* key, std::string_view file) {
    float v = AssetJson::Float(document, key, file, "");
    // Both ends are allowed: 0 and 1 pass, 1.5 fails.
    if (v < 0 || v > 1) AssetJson::Fail(file, key, "must lie in 0..1");
    return v;
}

}  // namespace

AudioSceneData AudioSceneData::Parse(const nlohmann::json& document, std::string_view file) {
    AudioSceneData data;
    data.musicVolume = ParseVolume(document, "musicVolume", file);
    data.effectsVolume = ParseVolume(document, "effectsVolume", file);
    data.mainMusic =
        ParseClip(AssetJson::Member(document, "mainMusic", file, ""), file, "mainMusic");
    data.cardEvilutionMusic = ParseClip(AssetJson::Member(document, "cardEvilutionMusic", file, ""),
                                        file, "cardEvilutionMusic");
    data.effects = ParseList(document, "effects", file);
    data.effectsBattle = ParseList(document, "effectsBattle", file);
    data.effectsAttackPOs = ParseList(document, "effectsAttackPOs", file);
    return data;
}

AudioSceneData AudioSceneData::Load(std::string_view file) {
    return Parse(AssetJson::Read(file), file);
}
