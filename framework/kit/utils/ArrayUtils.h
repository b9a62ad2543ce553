#pragma once

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Brask::Utils {

// Grows and shrinks an array held in the caller's variable: each operation leaves a new array
// in the variable.
class ArrayUtils {
public:
    template <class T>
    static void Add(std::vector<T>& values, T value) {
        std::vector<T> grown;
        grown.reserve(values.size() + 1);
        grown.insert(grown.end(), values.begin(), values.end());
        grown.push_back(std::move(value));
        values = std::move(grown);
    }

    // count slots more; slots the sequence does not fill keep T's default. A sequence longer
    // than count throws std::out_of_range, and the variable keeps the longer array with the
    // items copied so far.
    template <class T, class Range>
    static void AddRange(std::vector<T>& array, int count, const Range& values) {
        std::size_t old = array.size();
        std::vector<T> grown(old + static_cast<std::size_t>(std::max(count, 0)));
        std::copy(array.begin(), array.end(), grown.begin());
        std::size_t at = old;
        for (const auto& v : values) {
            if (at >= grown.size()) {
                array = std::move(grown);
                throw std::out_of_range("Destination array was not long enough.");
            }
            grown[at++] = v;
        }
        array = std::move(grown);
    }

    // Throws std::out_of_range for an index outside the array; the variable is unchanged then.
    template <class T>
    static void RemoveAt(std::vector<T>& values, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= values.size())
            throw std::out_of_range("Index was outside the bounds of the array.");
        std::vector<T> shrunk;
        shrunk.reserve(values.size() - 1);
        shrunk.insert(shrunk.end(), values.begin(), values.begin() + index);
        shrunk.insert(shrunk.end(), values.begin() + index + 1, values.end());
        values = std::move(shrunk);
    }

    // The first item equal to value; an absent value throws std::out_of_range.
    template <class T>
    static void Remove(std::vector<T>& values, const T& value) {
        auto it = std::find(values.begin(), values.end(), value);
        RemoveAt(values, it == values.end() ? -1 : static_cast<int>(it - values.begin()));
    }
};

}  // namespace Brask::Utils
