#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/math/Vector3.h"

// The runner's authored tracks (assets/runner_tracks.json), one per runner template
// ("GameCollections/CardEvolution/1" is tracks[0]). Places on a track are given by the
// distance along its path from the first point and a sideways offset (positive to the right of
// the direction of travel).
//
// File format, one object:
//   "tracks": [ six track objects ]
// A track object:
//   "name"          text shown by the terminal
//   "speed"         forward units per second, > 0
//   "limitX"        largest sideways offset, > 0
//   "sidewaySpeed"  easing rate of the steering per second, > 0
//   "path"          at least two points [x, y, z], no two in a row at the same place
//   "finish"        distance of the finish line, > 0, at most the path's length
//   "pickups"       [ {"at": distance, "offset": sideways} ]          size pickups (+1 level)
//   "gates"         [ {"at", "offset", "operation", "value"} ]         "operation" is one of
//                   "addition", "difference", "multiplication", "division"; "value" >= 0
//   "saws"          [ {"at", "from", "to", "rotationSpeed", "delayTime", "movementSpeed"} ]
//                   a blade running sideways between offsets "from" and "to" (different),
//                   "movementSpeed" legs per second > 0, "delayTime" s >= 0 before each leg
//   "obstacles"     [ {"at", "offset", "width"} ]                      "width" > 0
// Every "at" lies in [0, finish) and every offset within [-limitX, limitX].
struct RunnerPlace {
    float at = 0;
    float offset = 0;
};

struct RunnerGate : RunnerPlace {
    int operation = 0;  // addition 0, difference 1, multiplication 2, division 3
    int value = 0;
};

struct RunnerSaw {
    float at = 0;
    float from = 0, to = 0;
    float rotationSpeed = 360;
    float delayTime = 0.5f;
    float movementSpeed = 0.5f;
};

struct RunnerObstacle : RunnerPlace {
    float width = 1;
};

struct RunnerTrack {
    std::string name;
    float speed = 5;
    float limitX = 2;
    float sidewaySpeed = 8;
    std::vector<platform::Vector3> path;
    float finish = 0;
    std::vector<RunnerPlace> pickups;
    std::vector<RunnerGate> gates;
    std::vector<RunnerSaw> saws;
    std::vector<RunnerObstacle> obstacles;

    float PathLength() const;
};

struct RunnerTracks {
    static constexpr const char* kFile = "runner_tracks.json";
    static constexpr int kTrackCount = 6;
    static constexpr const char* kOperationNames[4] = {"addition", "difference", "multiplication",
                                                       "division"};

    std::vector<RunnerTrack> tracks;

    // Checked as the file format above says; throws AssetError naming the file and the entry
    // ("runner_tracks.json: tracks[2].gates[1].operation: ...").
    static RunnerTracks Parse(const nlohmann::json& document, std::string_view file);
    static RunnerTracks Load(std::string_view file = kFile);
};
