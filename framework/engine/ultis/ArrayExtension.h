#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Random.h"

namespace WispEngine::Ultis {

// Elements that can be null (pointers and handles): null ones are skipped where the members
// say so. Arrays are vectors; a missing array is a null pointer to one.
template <class T>
struct IsNullableElement : std::is_pointer<T> {};
template <class T>
struct IsNullableElement<platform::Ref<T>> : std::true_type {};
template <class T>
struct IsNullableElement<std::shared_ptr<T>> : std::true_type {};
template <class T>
inline constexpr bool kNullableElement = IsNullableElement<std::remove_cv_t<T>>::value;

class ArrayExtension {
public:
    template <class T>
    using AddListCallBack = std::function<void(const T&)>;

    // Nullable elements: the first present element for which match is true, else null. The
    // predicate never sees a null element and is not called after the first match.
    template <class T, class Pred>
    requires kNullableElement<T>
    static T Find(const std::vector<T>* array, Pred&& match) {
        if (!array) return T{};
        for (const T& e : *array)
            if (e != nullptr && match(e)) return e;
        return T{};
    }
    template <class T, class Pred>
    requires kNullableElement<T>
    static T Find(const std::vector<T>& array, Pred&& match) {
        return Find(&array, std::forward<Pred>(match));
    }
    // Value elements: a pointer to the first element for which match is true, else null.
    template <class T, class Pred>
    requires(!kNullableElement<T>) static const T* Find(const std::vector<T>* array, Pred&& match) {
        if (!array) return nullptr;
        for (const T& e : *array)
            if (match(e)) return &e;
        return nullptr;
    }
    template <class T, class Pred>
    requires(!kNullableElement<T>) static const T* Find(const std::vector<T>& array, Pred&& match) {
        return Find(&array, std::forward<Pred>(match));
    }
    template <class T, class Pred>
    requires(!kNullableElement<T>) static T* Find(std::vector<T>& array, Pred&& match) {
        for (T& e : array)
            if (match(e)) return &e;
        return nullptr;
    }

    // Every present element for which match is true, in order; none for a missing array.
    template <class T, class Pred>
    static std::optional<std::vector<T>> FindAll(const std::vector<T>* array, Pred&& match) {
        if (!array) return std::nullopt;
        std::vector<T> out;
        for (const T& e : *array) {
            if constexpr (kNullableElement<T>)
                if (e == nullptr) continue;
            if (match(e)) out.push_back(e);
        }
        return out;
    }
    template <class T, class Pred>
    static std::vector<T> FindAll(const std::vector<T>& array, Pred&& match) {
        return *FindAll(&array, std::forward<Pred>(match));
    }

    // The matches in order; with quantity > 0 at most quantity of them.
    template <class T, class Pred>
    static std::vector<T> FindQuantity(const std::vector<T>& array, int quantity, Pred&& match) {
        std::vector<T> out;
        for (const T& e : array) {
            if (!match(e)) continue;
            if (quantity > 0 && static_cast<int>(out.size()) >= quantity) break;
            out.push_back(e);
        }
        return out;
    }

    // From startIndex on, the elements for which match is true, stopping before the first one
    // for which matchCondition is true.
    template <class T, class Match, class Stop>
    static std::vector<T> FindAllUntil(const std::vector<T>& list, int startIndex, Match&& match,
                                       Stop&& matchCondition) {
        std::vector<T> out;
        for (std::size_t i = static_cast<std::size_t>(std::max(startIndex, 0)); i < list.size();
             ++i) {
            if (matchCondition(list[i])) break;
            if (match(list[i])) out.push_back(list[i]);
        }
        return out;
    }

    template <class T>
    static bool checkExist(const std::vector<T>& vs, const T& e) {
        return IndexOf(vs, e) >= 0;
    }
    // The first index holding e, or -1.
    template <class T>
    static int findIndex(const std::vector<T>& vs, const T& e) {
        return IndexOf(vs, e);
    }
    // The first index of the text v, or 0 when there is none (not -1).
    static int findIndex(const std::vector<std::string>& vs, const std::string& v) {
        for (std::size_t i = 0; i < vs.size(); ++i)
            if (vs[i] == v) return static_cast<int>(i);
        return 0;
    }

    // The element nearest target (the earlier on a tie), or 2147483647 for none.
    static int ClosestTo(std::span<const int> collection, int target) {
        int best = std::numeric_limits<int>::max();
        std::int64_t bestDistance = std::numeric_limits<std::int64_t>::max();
        for (int v : collection) {
            std::int64_t d = static_cast<std::int64_t>(v) - target;
            if (d < 0) d = -d;
            if (d < bestDistance) {
                bestDistance = d;
                best = v;
            }
        }
        return best;
    }

    // arr becomes its elements followed by item.
    template <class T>
    static void AddTo(const T& item, std::vector<T>& arr) {
        std::vector<T> grown;
        grown.reserve(arr.size() + 1);
        grown.insert(grown.end(), arr.begin(), arr.end());
        grown.push_back(item);
        arr = std::move(grown);
    }
    // A new array without the element at index; std::out_of_range outside the array.
    template <class T>
    static std::vector<T> RemoveAt(const std::vector<T>& source, int index) {
        if (index < 0 || static_cast<std::size_t>(index) >= source.size())
            throw std::out_of_range("RemoveAt: index " + std::to_string(index) +
                                    " outside an array of " + std::to_string(source.size()));
        std::vector<T> out;
        out.reserve(source.size() - 1);
        for (std::size_t i = 0; i < source.size(); ++i)
            if (i != static_cast<std::size_t>(index)) out.push_back(source[i]);
        return out;
    }
    // RemoveAt at the first element equal to element (std::out_of_range when there is none).
    template <class T>
    static std::vector<T> Remove(const std::vector<T>& source, const T& element) {
        return RemoveAt(source, IndexOf(source, element));
    }

    // In place, with the engine's global generator.
    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int n = static_cast<int>(list.size()); n >= 2; --n) {
            int k = platform::Random::Range(0, n);
            std::swap(list[static_cast<std::size_t>(k)], list[static_cast<std::size_t>(n - 1)]);
        }
    }

    // Appends another's elements (with checkExist, those not already in list), calling the
    // callback, when set, after each append.
    template <class T>
    static void addFromList(std::vector<T>& list, const std::vector<T>& another,
                            const AddListCallBack<T>& callback, bool checkExist) {
        for (const T& e : another) {
            if (checkExist && IndexOf(list, e) >= 0) continue;
            list.push_back(e);
            if (callback) callback(e);
        }
    }

private:
    template <class T>
    static int IndexOf(const std::vector<T>& vs, const T& e) {
        for (std::size_t i = 0; i < vs.size(); ++i)
            if (vs[i] == e) return static_cast<int>(i);
        return -1;
    }
};

}  // namespace WispEngine::Ultis
