/*
 * Gives each object a shared handle cell that its destructor nulls, so references can outlive the
 * object and read null. While a CloneContext is active on the thread, copied objects take the
 * cells reserved for them and copied references are redirected there, so Reserve must run before
 * the copying.
 */
#include "platform/core/Object.h"

namespace platform {
namespace detail {
namespace {
thread_local CloneContext* current = nullptr;
}

CloneContext::CloneContext() : previous_(current) {
    current = this;
}
// Restores the outer context, so nested contexts must end in reverse order.
CloneContext::~CloneContext() {
    current = previous_;
}
CloneContext* CloneContext::Current() {
    return current;
}

void CloneContext::Reserve(const Object& source) {
    // The new cell's ptr stays null until the copy's constructor fills it in.
    map_[source.handle().get()] = std::make_shared<Handle>();
}

std::shared_ptr<Handle> CloneContext::HandleFor(const Object& source) const {
    auto it = map_.find(source.handle().get());
    return it == map_.end() ? std::make_shared<Handle>() : it->second;
}

// A reference to something outside the copied tree keeps its cell.
std::shared_ptr<Handle> CloneContext::Remap(const std::shared_ptr<Handle>& h) const {
    if (!h) return h;
    auto it = map_.find(h.get());
    return it == map_.end() ? h : it->second;
}

}  // namespace detail

namespace {
int64_t nextInstanceId = 1;
int64_t liveObjects = 0;
}  // namespace

bool Object::RestartInstanceIds() {
    if (liveObjects != 0) return false;
    nextInstanceId = 1;
    return true;
}

Object::Object() : handle_(std::make_shared<Handle>()), instanceId_(nextInstanceId++) {
    ++liveObjects;
    handle_->ptr = this;
}

Object::Object(const Object& other)
    : handle_(detail::CloneContext::Current() ? detail::CloneContext::Current()->HandleFor(other)
                                              : std::make_shared<Handle>()),
      instanceId_(nextInstanceId++) {
    ++liveObjects;
    handle_->ptr = this;
}

Object::~Object() {
    --liveObjects;
    handle_->ptr = nullptr;
}

}  // namespace platform
