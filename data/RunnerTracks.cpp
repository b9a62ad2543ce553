/*
 * Turns the runner track document into checked RunnerTrack values and stops at the first entry
 * that breaks a rule. Load reads the JSON and hands it to Parse, which checks the track count and
 * builds the tracks in file order through ParseTrack. ParseTrack fills limitX, path and finish
 * before the placed items, because Distance and Offset check those items against the half-built
 * track. The helpers pass the file name and a location string along, so that an error can name the
 * exact entry.
 */
#include "data/RunnerTracks.h"

#include <cmath>
#include <string>

#include "data/AssetJson.h"

namespace {

using nlohmann::json;

std::string At(std::string_view where, std::string_view key) {
    return std::string(where) + "." + std::string(key);
}

// Locations nest: Index("tracks[2]", "gates", 1) gives "tracks[2].gates[1]", and At then adds
// ".operation" to it.
std::string Index(std::string_view where, std::string_view list, size_t i) {
    return At(where, list) + "[" + std::to_string(i) + "]";
}

// Zero is refused along with negative values.
float Positive(const json& node, std::string_view key, std::string_view file,
               const std::string& where) {
    const float v = AssetJson::Float(node, key, file, where);
    if (v <= 0) AssetJson::Fail(file, At(where, key), "not above 0");
    return v;
}

// A distance before the finish.
float Distance(const json& node, std::string_view file, const std::string& where,
               const RunnerTrack& track) {
    const float at = AssetJson::Float(node, "at", file, where);
    // The start counts as on the track but the finish line does not: with finish 50, 0 and 49.9
    // pass and 50 fails. This needs track.finish to be set already.
    if (at < 0 || at >= track.finish)
        AssetJson::Fail(file, At(where, "at"), "not before the finish");
    return at;
}

// Both edges are allowed: with limitX 2, the offsets -2 and 2 pass and 2.1 fails. This needs
// track.limitX to be set already.
float Offset(const json& node, std::string_view key, std::string_view file,
             const std::string& where, const RunnerTrack& track) {
    const float v = AssetJson::Float(node, key, file, where);
    if (std::fabs(v) > track.limitX) AssetJson::Fail(file, At(where, key), "outside limitX");
    return v;
}

// Calls parse(entry, its location) for each entry of the node's array `key`.
template <class Parse>
void EachEntry(const json& node, std::string_view key, std::string_view file,
               const std::string& where, Parse&& parse) {
    const json& list = AssetJson::Array(node, key, file, where);
    for (size_t i = 0; i < list.size(); ++i) parse(list[i], Index(where, key, i));
}

RunnerTrack ParseTrack(const json& node, std::string_view file, const std::string& where) {
    RunnerTrack t;
    t.name = AssetJson::Text(node, "name", file, where);
    t.speed = Positive(node, "speed", file, where);
    t.limitX = Positive(node, "limitX", file, where);
    t.sidewaySpeed = Positive(node, "sidewaySpeed", file, where);

    const json& path = AssetJson::Array(node, "path", file, where);
    if (path.size() < 2) AssetJson::Fail(file, At(where, "path"), "needs at least two points");
    for (size_t i = 0; i < path.size(); ++i) {
        const std::string point = Index(where, "path", i);
        // The size is checked before the coordinates are indexed, because indexing a const JSON
        // array past its end is undefined.
        if (!path[i].is_array() || path[i].size() != 3)
            AssetJson::Fail(file, point, "not three numbers");
        platform::Vector3 p;
        for (int k = 0; k < 3; ++k) {
            const json& c = path[i][static_cast<size_t>(k)];
            // A NaN coordinate would also slip through the distance test below, since a comparison
            // with NaN is false.
            if (!c.is_number() || !std::isfinite(c.get<double>()))
                AssetJson::Fail(file, point, "not three numbers");
            (k == 0 ? p.x : k == 1 ? p.y : p.z) = c.get<float>();
        }
        // Two points in one place make a segment without a direction. The first point has no
        // predecessor to compare with, and a gap under 0.0001 units counts as none.
        if (!t.path.empty() && (p - t.path.back()).magnitude() < 1e-4f)
            AssetJson::Fail(file, point, "at the same place as the point before it");
        t.path.push_back(p);
    }
    // Read after the path, because PathLength sums the points stored so far. Points at z 0, 30 and
    // 50 on a straight line give length 50, so a finish of 50 passes and 51 fails.
    t.finish = Positive(node, "finish", file, where);
    if (t.finish > t.PathLength())
        AssetJson::Fail(file, At(where, "finish"), "past the path's end");

    // The parsers below capture t by reference and append to it. Items keep their file order; they
    // are not sorted by distance.
    EachEntry(node, "pickups", file, where, [&](const json& e, const std::string& w) {
        t.pickups.push_back({Distance(e, file, w, t), Offset(e, "offset", file, w, t)});
    });
    EachEntry(node, "gates", file, where, [&](const json& e, const std::string& w) {
        RunnerGate g;
        g.at = Distance(e, file, w, t);
        g.offset = Offset(e, "offset", file, w, t);
        const std::string op = AssetJson::Text(e, "operation", file, w);
        // -1 marks "no name matched". The stored number is the name's position in kOperationNames,
        // so "division" gives 3, and reordering that array would renumber the gates.
        g.operation = -1;
        for (int k = 0; k < 4; ++k)
            if (op == RunnerTracks::kOperationNames[k]) g.operation = k;
        if (g.operation < 0)
            AssetJson::Fail(file, At(w, "operation"), "\"" + op + "\" is not an operation");
        g.value = AssetJson::Int(e, "value", file, w);
        if (g.value < 0) AssetJson::Fail(file, At(w, "value"), "below 0");
        t.gates.push_back(g);
    });
    EachEntry(node, "saws", file, where, [&](const json& e, const std::string& w) {
        RunnerSaw s;
        s.at = Distance(e, file, w, t);
        s.from = Offset(e, "from", file, w, t);
        s.to = Offset(e, "to", file, w, t);
        // Equal ends would leave the blade no distance to run. "from" may be the larger of the
        // two, as only equality is refused.
        if (s.from == s.to) AssetJson::Fail(file, At(w, "to"), "the same as \"from\"");
        // No sign check here: a negative rotation speed is accepted, unlike the movement speed
        // below.
        s.rotationSpeed = AssetJson::Float(e, "rotationSpeed", file, w);
        s.delayTime = AssetJson::Float(e, "delayTime", file, w);
        if (s.delayTime < 0) AssetJson::Fail(file, At(w, "delayTime"), "below 0");
        s.movementSpeed = Positive(e, "movementSpeed", file, w);
        t.saws.push_back(s);
    });
    EachEntry(node, "obstacles", file, where, [&](const json& e, const std::string& w) {
        RunnerObstacle o;
        o.at = Distance(e, file, w, t);
        o.offset = Offset(e, "offset", file, w, t);
        o.width = Positive(e, "width", file, w);
        t.obstacles.push_back(o);
    });
    return t;
}

}  // namespace

float RunnerTrack::PathLength() const {
    float length = 0;
    // Starting at 1 makes an empty path or a single point give 0 without reading outside the
    // vector.
    for (size_t i = 1; i < path.size(); ++i) length += (path[i] - path[i - 1]).magnitude();
    return length;
}

RunnerTracks RunnerTracks::Parse(const json& document, std::string_view file) {
    RunnerTracks out;
    const json& tracks = AssetJson::Array(document, "tracks", file, "");
    if (tracks.size() != kTrackCount)
        AssetJson::Fail(file, "tracks", "needs " + std::to_string(kTrackCount) + " tracks");
    for (size_t i = 0; i < tracks.size(); ++i)
        out.tracks.push_back(ParseTrack(tracks[i], file, "tracks[" + std::to_string(i) + "]"));
    return out;
}

RunnerTracks RunnerTracks::Load(std::string_view file) {
    return Parse(AssetJson::Read(file), file);
}
