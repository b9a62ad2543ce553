#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <utility>

// A callback with identity: copies of one delegate are equal, and two delegates of the same
// member function on the same object are equal; two delegates made from lambdas are not.
template <class... Args>
class Delegate {
public:
    Delegate() = default;
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Delegate> && std::is_invocable_v<F&, Args...>)
        Delegate(F fn)  // NOLINT: implicit by design
        : fn_(std::make_shared<std::function<void(Args...)>>(std::move(fn))) {}
    template <class T, class... P>
    Delegate(T* target, void (T::*method)(P...))
        : fn_(std::make_shared<std::function<void(Args...)>>(
              [target, method](Args... args) { (target->*method)(args...); })),
          target_(target) {
        static_assert(sizeof(method) <= sizeof(method_), "member pointer too large");
        std::memcpy(method_.data(), &method, sizeof(method));
    }

    explicit operator bool() const { return static_cast<bool>(fn_); }
    void operator()(Args... args) const { (*fn_)(args...); }

    friend bool operator==(const Delegate& a, const Delegate& b) {
        if (a.target_ || b.target_) return a.target_ == b.target_ && a.method_ == b.method_;
        return a.fn_ == b.fn_;
    }

private:
    std::shared_ptr<std::function<void(Args...)>> fn_;
    const void* target_ = nullptr;
    std::array<unsigned char, 16> method_{};
};
