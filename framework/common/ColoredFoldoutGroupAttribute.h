#pragma once

#include <algorithm>
#include <string>

// An inspector marking that groups fields under a tinted foldout; nothing reads it while the
// game runs.
struct ColoredFoldoutGroupAttribute {
    std::string path;
    float R = 0, G = 0, B = 0, A = 0;

    explicit ColoredFoldoutGroupAttribute(std::string path) : path(std::move(path)) {}
    ColoredFoldoutGroupAttribute(std::string path, float r, float g, float b, float a)
        : path(std::move(path)), R(r), G(g), B(b), A(a) {}

    // Two markings of one group: each channel the larger of the two.
    void CombineValuesWith(const ColoredFoldoutGroupAttribute& other) {
        R = std::max(R, other.R);
        G = std::max(G, other.G);
        B = std::max(B, other.B);
        A = std::max(A, other.A);
    }
};
