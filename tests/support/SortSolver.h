#pragma once

// A way to win a sort-puzzle table, found by depth-first search: the top run of a holder moves
// onto any other holder, and a run holding every copy of its class on the receiving holder
// breaks away. Moves onto a holder with the same top come first, then onto empty holders, then
// the rest; a whole holder never moves onto an empty one. A class is any value with ordering
// and stream output (class numbers, class names).

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace tallyfold {

template <class C>
class SortSolver {
public:
    using Holder = std::vector<C>;  // bottom first
    using Table = std::vector<Holder>;
    struct Move {
        size_t from, to;
        bool breaks;  // the landed run broke away
        size_t run;   // the run on top of the receiving holder after landing
    };

    // `amounts`: copies of each class on the table; the search gives up past `nodeLimit`
    // states or `maxMoves` moves.
    SortSolver(std::map<C, int> amounts, int nodeLimit, size_t maxMoves)
        : amounts_(std::move(amounts)), nodeLimit_(nodeLimit), maxMoves_(maxMoves) {}

    // The copies of each class on a table.
    static std::map<C, int> CountCopies(const Table& table) {
        std::map<C, int> out;
        for (const auto& h : table)
            for (const auto& c : h) ++out[c];
        return out;
    }

    bool Solve(const Table& table) { return Search(table); }
    int nodes() const { return nodes_; }
    // After a solve: the winning moves in order.
    std::vector<Move> moves;

    // Where the top run of a non-empty holder starts.
    static size_t RunStart(const Holder& h) {
        size_t i = h.size() - 1;
        while (i > 0 && h[i - 1] == h.back()) --i;
        return i;
    }

private:
    static std::string Key(const Table& t) {
        std::vector<std::string> parts;
        for (const auto& h : t) {
            std::ostringstream s;
            for (const auto& c : h) s << c << ",";
            parts.push_back(s.str());
        }
        std::sort(parts.begin(), parts.end());
        std::string key;
        for (const auto& p : parts) key += p + "|";
        return key;
    }

    bool Search(const Table& t) {
        if (std::all_of(t.begin(), t.end(), [](const auto& h) { return h.empty(); })) return true;
        if (moves.size() > maxMoves_ || ++nodes_ > nodeLimit_ || !seen_.insert(Key(t)).second)
            return false;
        std::vector<std::pair<int, Move>> options;
        for (size_t a = 0; a < t.size(); ++a) {
            if (t[a].empty()) continue;
            const size_t start = RunStart(t[a]);
            for (size_t b = 0; b < t.size(); ++b) {
                if (b == a || (t[b].empty() && start == 0)) continue;
                const int rank = t[b].empty() ? 1 : (t[b].back() == t[a].back() ? 0 : 2);
                options.push_back({rank, {a, b, false, t[a].size() - start}});
            }
        }
        std::stable_sort(options.begin(), options.end(),
                         [](const auto& x, const auto& y) { return x.first < y.first; });
        for (auto [rank, m] : options) {
            Table next = t;
            auto& from = next[m.from];
            auto& to = next[m.to];
            const size_t start = RunStart(from);
            to.insert(to.end(), from.begin() + static_cast<long>(start), from.end());
            from.resize(start);
            const size_t top = RunStart(to);
            m.breaks = static_cast<int>(to.size() - top) == amounts_.at(to.back());
            m.run = to.size() - top;
            if (m.breaks) to.resize(top);
            moves.push_back(m);
            if (Search(next)) return true;
            moves.pop_back();
        }
        return false;
    }

    std::map<C, int> amounts_;
    int nodeLimit_;
    size_t maxMoves_;
    int nodes_ = 0;
    std::set<std::string> seen_;
};

}  // namespace tallyfold
