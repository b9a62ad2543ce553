#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/ui/UiParticleEmitter.h"

// The authored settings of the gold counter's coin stream (assets/coin_stream.json): how many
// coins, when they leave, how far they scatter and how long they fly.
struct CoinStreamData {
    static constexpr const char* kFile = "coin_stream.json";

    int count = 10;
    float startDelay = 0;
    float emitDuration = 0.3f;
    float spread = 60;
    float scatterTime = 0.25f;
    float flightTime = 0.6f;
    float flightTimeRandom = 0;

    // Throws AssetError naming the file and the entry: a count below 1, a negative time or
    // spread, or a flight time not above 0.
    static CoinStreamData Parse(const nlohmann::json& document, std::string_view file);
    static CoinStreamData Load(std::string_view file = kFile);

    void ApplyTo(platform::UiParticleEmitter& emitter) const;
};
