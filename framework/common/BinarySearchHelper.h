#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

// A predicate-driven search over a list, and the run of all matches around a found one.
//
// The predicate alone does not tell on which side of a failed probe a match lies, so a probe
// that fails narrows to the lower half first and, when that half holds no match, to the upper
// half: the probes follow the binary order (middle, then the middles of each half), and a
// match is found wherever it stands.
class BinarySearchHelper {
public:
    // Index of a probed element for which match is true, or -1.
    template <class T, class Match, class Comparison>
    static int BinarySearch(const std::vector<T>& list, Match match, Comparison /*comparison*/) {
        return Probe(list, match, 0, static_cast<int>(list.size()) - 1);
    }

    template <class T, class Match>
    static std::optional<T> Find(const std::vector<T>& list, Match match) {
        int i = Probe(list, match, 0, static_cast<int>(list.size()) - 1);
        if (i < 0) return std::nullopt;
        return list[static_cast<std::size_t>(i)];
    }

    // Sorts list in place by comparison (a less-than), then returns the unbroken run of
    // matches that holds the found index, in list order.
    template <class T, class Match, class Comparison>
    static std::vector<T> BinarySearchFindAll(std::vector<T>& list, Match match,
                                              Comparison comparison) {
        std::sort(list.begin(), list.end(), comparison);
        int i = BinarySearch(list, match, comparison);
        std::vector<T> result;
        if (i < 0) return result;
        int first = i;
        while (first > 0 && match(list[static_cast<std::size_t>(first - 1)])) --first;
        int last = i;
        while (last + 1 < static_cast<int>(list.size()) &&
               match(list[static_cast<std::size_t>(last + 1)]))
            ++last;
        result.assign(list.begin() + first, list.begin() + last + 1);
        return result;
    }

private:
    template <class T, class Match>
    static int Probe(const std::vector<T>& list, Match& match, int lo, int hi) {
        if (lo > hi) return -1;
        int mid = lo + (hi - lo) / 2;
        if (match(list[static_cast<std::size_t>(mid)])) return mid;
        int left = Probe(list, match, lo, mid - 1);
        return left >= 0 ? left : Probe(list, match, mid + 1, hi);
    }
};
