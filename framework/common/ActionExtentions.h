#pragma once

#include <exception>
#include <functional>
#include <stdexcept>
#include <type_traits>

// Calls a callback only when it is set. The forms with a handler catch what the callback
// throws and pass it to the handler (required in those forms); the others let it through.
struct ActionExtentions {
    using ExceptionAction = std::function<void(const std::exception&)>;

    template <class... P>
    static void SafeInvoke(const std::function<void(P...)>& invocationTarget,
                           std::type_identity_t<P>... args) {
        if (invocationTarget) invocationTarget(args...);
    }

    static void SafeInvoke(const std::function<void()>& invocationTarget,
                           const ExceptionAction& exceptionAction) {
        Guarded([&] { invocationTarget(); }, invocationTarget != nullptr, exceptionAction);
    }
    template <class A1>
    static void SafeInvoke(const std::function<void(A1)>& invocationTarget,
                           std::type_identity_t<A1> arg, const ExceptionAction& exceptionAction) {
        Guarded([&] { invocationTarget(arg); }, invocationTarget != nullptr, exceptionAction);
    }
    template <class A1, class A2>
    static void SafeInvoke(const std::function<void(A1, A2)>& invocationTarget,
                           std::type_identity_t<A1> arg1, std::type_identity_t<A2> arg2,
                           const ExceptionAction& exceptionAction) {
        Guarded([&] { invocationTarget(arg1, arg2); }, invocationTarget != nullptr,
                exceptionAction);
    }
    template <class A1, class A2, class A3>
    static void SafeInvoke(const std::function<void(A1, A2, A3)>& invocationTarget,
                           std::type_identity_t<A1> arg1, std::type_identity_t<A2> arg2,
                           std::type_identity_t<A3> arg3, const ExceptionAction& exceptionAction) {
        Guarded([&] { invocationTarget(arg1, arg2, arg3); }, invocationTarget != nullptr,
                exceptionAction);
    }

private:
    template <class F>
    static void Guarded(F&& call, bool set, const ExceptionAction& exceptionAction) {
        if (!set) return;
        try {
            call();
        } catch (const std::exception& e) {
            exceptionAction(e);
        } catch (...) {
            exceptionAction(std::runtime_error("unknown exception"));
        }
    }
};
