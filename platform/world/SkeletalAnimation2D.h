#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/world/Registry.h"

namespace platform {

// The authored content of a 2D skeleton as data: its animations (name, seconds) and skins.
struct SkeletonData {
    struct Animation {
        Animation() = default;
        Animation(std::string name_, float duration_)
            : name(std::move(name_)), duration(duration_) {}

        std::string name;
        float duration = 1;
    };
    std::vector<Animation> animations;
    std::vector<std::string> skins{"default"};

    const Animation* FindAnimation(const std::string& name) const;
    bool HasSkin(const std::string& name) const;
};

// One animation playing on a track.
struct TrackEntry {
    int track = 0;
    std::string animation;
    bool loop = false;
    float duration = 0;
    float trackTime = 0;
    float timeScale = 1;
    int completions = 0;
    // Run at each completion (every lap when looping); not copied with the component.
    std::vector<std::function<void(TrackEntry&)>> complete;
};

// Stand-in for a skeletal 2D animation: tracks play named animations for their durations,
// a skin can be chosen and the pose reset, and completion events fire. Nothing is drawn.
class SkeletalAnimation2D : public Behaviour {
public:
    SkeletalAnimation2D();
    SkeletalAnimation2D(const SkeletalAnimation2D& other);
    ~SkeletalAnimation2D() override;

    std::shared_ptr<const SkeletonData> skeletonData;
    float timeScale = 1;

    // Replaces what the track plays. Null (and an error in the log) for an unknown name.
    std::shared_ptr<TrackEntry> SetAnimation(int track, const std::string& animation, bool loop);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    // False (and an error in the log) for an unknown skin; the skin stays as it was.
    bool SetSkin(const std::string& skin);
    const std::string& skin() const { return skin_; }
    // Bones and slots back to the setup pose; the tracks keep playing.
    void SetToSetupPose();
    int setupPoseCount() const { return setupPoses_; }

    // Returns an id for RemoveCompleteListener; runs at every completion on any track.
    int AddCompleteListener(std::function<void(TrackEntry&)> listener);
    void RemoveCompleteListener(int id);

    void Advance(float dt);

    static void StartSystem(Registry<SkeletalAnimation2D>& registry);

private:
    Registry<SkeletalAnimation2D>* registry_ = nullptr;
    std::string skin_ = "default";
    int setupPoses_ = 0;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    std::vector<std::pair<int, std::function<void(TrackEntry&)>>> listeners_;
    int nextListener_ = 1;
};

}  // namespace platform
