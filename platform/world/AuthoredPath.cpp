/*
 * Keeps a path in local space and hands out a world-space copy, rebuilt on demand when the
 * object's pose differs from the one the copy was made with. An edit drops the copy before the
 * listeners run, so a listener that reads the world path gets the new shape. Movement calls no
 * listener; it is noticed at the next read.
 */
#include "platform/world/AuthoredPath.h"

#include "platform/core/GameObject.h"

namespace platform {

void AuthoredPath::SetPath(Path path) {
    path_ = std::move(path);
    NotifyChanged();
}

void AuthoredPath::NotifyChanged() {
    worldValid_ = false;
    // Calls go through a copy, so a listener may add or remove listeners; one removed during the
    // round is still called in it.
    auto listeners = listeners_;
    for (auto& [id, fn] : listeners) fn();
}

int AuthoredPath::AddChangedListener(std::function<void()> listener) {
    int id = nextListener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void AuthoredPath::RemoveChangedListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

const Path& AuthoredPath::path() const {
    Pose pose = WorldPose(transform());
    auto eq = [](const Vector3& a, const Vector3& b) {
        return a.x == b.x && a.y == b.y && a.z == b.z;
    };
    const Quaternion& q = pose.rotation;
    const Quaternion& r = worldPose_.rotation;
    bool same = worldValid_ && eq(pose.position, worldPose_.position) &&
                eq(pose.scale, worldPose_.scale) && q.x == r.x && q.y == r.y && q.z == r.z &&
                q.w == r.w;
    if (same) return world_;
    std::vector<Vector3> points, ups;
    for (const Vector3& p : path_.points()) points.push_back(pose.TransformPoint(p));
    // Ups are directions, so they take the rotation but not the position or scale.
    for (const Vector3& u : path_.ups()) ups.push_back(pose.rotation * u);
    world_ = Path(std::move(points), std::move(ups), path_.closed());
    worldPose_ = pose;
    worldValid_ = true;
    return world_;
}

}  // namespace platform
