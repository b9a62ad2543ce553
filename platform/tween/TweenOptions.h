#pragma once

#include "platform/math/Vector3.h"

namespace platform {

// What a tween does at the end of each cycle but the last.
enum class LoopType {
    Restart,      // jump back to the start value
    Yoyo,         // play back to the start value, then forward again
    Incremental,  // keep going: each cycle adds the change of the first once more
};

// How a rotation to Euler angles travels.
enum class RotateMode {
    Fast,           // each angle the short way round (never more than 180 degrees per axis)
    FastBeyond360,  // each angle straight to its value, so 720 turns twice
    Shortest,       // the shortest arc between the two orientations (spherical)
};

// How a shake picks the direction of each swing.
enum class ShakeRandomness {
    Full,      // each swing turns back by 180 degrees give or take up to `randomness`
    Harmonic,  // the same with a quarter of the deviation: a steadier back-and-forth
};

// A shake runs through max(2, round(vibrato * duration)) swings of `strength`, each
// pointing roughly opposite to the one before, and ends where it started. With fadeOut
// the swings shrink linearly to nothing. Directions come from the engine's global
// generator, so a fixed seed fixes the shake.
struct ShakeOptions {
    int vibrato = 10;
    float randomness = 90.0f;  // degrees, 0 to 180
    bool fadeOut = true;
    ShakeRandomness mode = ShakeRandomness::Full;
    bool snapping = false;  // round the shaken value to whole units
};

// A punch moves to `punch`, then swings back and forth round(vibrato * duration) times
// with linearly shrinking amplitude before coming to rest where it started. Elasticity
// (0 to 1) is how far each backswing goes past the start, relative to the forward one.
struct PunchOptions {
    int vibrato = 10;
    float elasticity = 1.0f;
    bool snapping = false;
};

}  // namespace platform
