#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/world/Path.h"
#include "platform/world/Shape.h"

namespace platform {

// A path placed in the world: its points are in the local space of this object, so it
// moves with it. Editing the path (SetPath, or NotifyChanged after a change) tells the
// change listeners, which are not copied with the component.
class AuthoredPath : public Component {
public:
    AuthoredPath() = default;
    AuthoredPath(const AuthoredPath& other) : Component(other), path_(other.path_) {}

    const Path& localPath() const { return path_; }
    void SetPath(Path path);
    void NotifyChanged();

    int AddChangedListener(std::function<void()> listener);
    void RemoveChangedListener(int id);

    // The path in world space (made again when the object has moved).
    const Path& path() const;
    float length() const { return path().length(); }
    Vector3 GetPointAtDistance(float d, EndOfPath end = EndOfPath::Loop) const {
        return path().GetPointAtDistance(d, end);
    }
    Quaternion GetRotationAtDistance(float d, EndOfPath end = EndOfPath::Loop) const {
        return path().GetRotationAtDistance(d, end);
    }
    float GetTimeAtDistance(float d, EndOfPath end = EndOfPath::Loop) const {
        return path().GetTimeAtDistance(d, end);
    }
    float GetClosestDistanceAlongPath(const Vector3& worldPoint) const {
        return path().GetClosestDistanceAlongPath(worldPoint);
    }

private:
    Path path_;
    mutable Path world_;
    mutable Pose worldPose_;
    mutable bool worldValid_ = false;
    std::vector<std::pair<int, std::function<void()>>> listeners_;
    int nextListener_ = 1;
};

}  // namespace platform
