/*
 * Reads the coin stream's settings from JSON and copies them onto a particle emitter. Load fetches
 * the document and Parse checks it entry by entry, so a bad value throws before any emitter is
 * touched. ApplyTo is a separate step, so settings parsed once can be applied to more than one
 * emitter.
 */
#include "shell/CoinStreamData.h"

#include "data/AssetJson.h"

namespace {

float NotNegative(const nlohmann::json& document, const char* key, std::string_view file) {
    const float v = AssetJson::Float(document, key, file, "");
    // Zero is accepted, while NaN fails because the comparison is negated.
    if (!(v >= 0)) AssetJson::Fail(file, key, "must not be negative");
    return v;
}

}  // namespace

CoinStreamData CoinStreamData::Parse(const nlohmann::json& document, std::string_view file) {
    CoinStreamData data;
    data.count = AssetJson::Int(document, "count", file, "");
    if (data.count < 1) AssetJson::Fail(file, "count", "must be at least 1");
    data.startDelay = NotNegative(document, "startDelay", file);
    data.emitDuration = NotNegative(document, "emitDuration", file);
    data.spread = NotNegative(document, "spread", file);
    data.scatterTime = NotNegative(document, "scatterTime", file);
    data.flightTime = AssetJson::Float(document, "flightTime", file, "");
    // Stricter than the other times: a flight of 0 is refused.
    if (!(data.flightTime > 0)) AssetJson::Fail(file, "flightTime", "must be above 0");
    data.flightTimeRandom = NotNegative(document, "flightTimeRandom", file);
    return data;
}

CoinStreamData CoinStreamData::Load(std::string_view file) {
    return Parse(AssetJson::Read(file), file);
}

// Only writes the settings; starting the emitter is left to the caller.
void CoinStreamData::ApplyTo(platform::UiParticleEmitter& emitter) const {
    emitter.count = count;
    emitter.startDelay = startDelay;
    emitter.emitDuration = emitDuration;
    emitter.spread = spread;
    emitter.scatterTime = scatterTime;
    emitter.flightTime = flightTime;
    emitter.flightTimeRandom = flightTimeRandom;
}
