#pragma once

// Whether the screen has a tablet's shape.
class MultiScreen {
public:
    // With s and l the smaller and larger side in pixels: s > 0 and l / s < 1.65.
    static bool IsIPad();
    static bool IsIPad(float width, float height);
};
