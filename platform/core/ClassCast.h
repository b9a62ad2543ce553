#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace platform {
namespace detail {

// Yes or no per class, by the address of the class's type_info. Plain data, so a thread can
// use it until it ends, destructors of other objects included; its table is freed when the
// thread ends.
struct ClassAnswers {
    enum Answer : std::uint8_t { Unknown, No, Yes };
    struct Entry {
        const std::type_info* type;
        Answer answer;
    };

    Answer Find(const std::type_info* type) const {
        if (!slots) return Unknown;
        for (size_t i = Slot(type);; i = (i + 1) & mask) {
            if (slots[i].type == type) return slots[i].answer;
            if (!slots[i].type) return Unknown;
        }
    }
    // Keeps the answer; after the thread's tables are freed it keeps nothing.
    void Add(const std::type_info* type, bool yes);
    size_t Slot(const std::type_info* type) const {
        return (reinterpret_cast<std::uintptr_t>(type) >> 3) & mask;
    }

    Entry* slots;  // mask + 1 entries, a power of two, at most half used
    size_t mask;
    size_t used;
};

}  // namespace detail

// dynamic_cast<T*>(p) for a pointer to a polymorphic base, with the answer kept per class:
// whether an object is a T depends on its class alone, which its vtable names at the cost of
// one load, while a dynamic_cast that fails walks the class tree comparing type names.
// A T below Base is then reached by static_cast; any other T (a cast across) by dynamic_cast
// when the answer is yes. The answers are per thread.
template <class T, class Base>
T* ClassCast(Base* p) {
    static_assert(std::is_polymorphic_v<Base>);
    if (!p) return nullptr;
    if constexpr (std::is_base_of_v<T, Base>) {
        return p;
    } else {
        thread_local constinit detail::ClassAnswers answers{};
        const std::type_info* type = &typeid(*p);
        const detail::ClassAnswers::Answer answer = answers.Find(type);
        if (answer == detail::ClassAnswers::Unknown) {
            T* t = dynamic_cast<T*>(p);
            answers.Add(type, t != nullptr);
            return t;
        }
        if (answer == detail::ClassAnswers::No) return nullptr;
        if constexpr (requires { static_cast<T*>(p); })
            return static_cast<T*>(p);
        else
            return dynamic_cast<T*>(p);
    }
}

}  // namespace platform
