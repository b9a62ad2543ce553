/*
 * Plays named animations on numbered tracks by counting time only, and reports each completion to
 * callbacks. A component joins the current registry when constructed and leaves it when destroyed;
 * the system added by StartSystem advances the active ones in the Tween phase. SetAnimation puts a
 * shared TrackEntry on a track, and Advance moves its time on and runs the entry's own callbacks,
 * then the component's listeners. Callers may keep an entry, but it is advanced only while it sits
 * on a track.
 */
#include "platform/world/SkeletalAnimation2D.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"

namespace platform {

// The first match wins. The pointer leads into the animations vector, so it holds only until that
// vector changes.
const SkeletonData::Animation* SkeletonData::FindAnimation(const std::string& name) const {
    for (const Animation& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

bool SkeletonData::HasSkin(const std::string& name) const {
    return std::find(skins.begin(), skins.end(), name) != skins.end();
}

SkeletalAnimation2D::SkeletalAnimation2D()
    : registry_(Registry<SkeletalAnimation2D>::TryCurrent()) {
    if (registry_) registry_->Add(this);
}

// The copy registers itself and takes the data, time scale and skin. Tracks, listeners and the
// setup pose count start afresh.
SkeletalAnimation2D::SkeletalAnimation2D(const SkeletalAnimation2D& other)
    : Behaviour(other),
      skeletonData(other.skeletonData),
      timeScale(other.timeScale),
      registry_(Registry<SkeletalAnimation2D>::TryCurrent()),
      skin_(other.skin_) {
    if (registry_) registry_->Add(this);
}

SkeletalAnimation2D::~SkeletalAnimation2D() {
    if (registry_) registry_->Remove(this);
}

void SkeletalAnimation2D::StartSystem(Registry<SkeletalAnimation2D>& registry) {
    // The system holds the registry by reference, so the registry must outlive it.
    Engine::Current().AddSystem(FramePhase::Tween, [&registry] {
        registry.ForEachActive([](SkeletalAnimation2D& s) { s.Advance(Time::deltaTime()); });
    });
}

std::shared_ptr<TrackEntry> SkeletalAnimation2D::SetAnimation(int track,
                                                              const std::string& animation,
                                                              bool loop) {
    const SkeletonData::Animation* a =
        skeletonData ? skeletonData->FindAnimation(animation) : nullptr;
    if (!a || track < 0) {
        Debug::LogError("SetAnimation: animation '" + animation + "' not found on '" + name() +
                        "'.");
        return nullptr;
    }
    // Tracks skipped over stay null: using track 2 first makes three slots, with 0 and 1 empty.
    if (static_cast<size_t>(track) >= tracks_.size())
        tracks_.resize(static_cast<size_t>(track) + 1);
    auto entry = std::make_shared<TrackEntry>();
    entry->track = track;
    entry->animation = a->name;
    entry->loop = loop;
    // Name and duration are copied, so the entry does not depend on the skeleton data afterwards.
    entry->duration = a->duration;
    tracks_[static_cast<size_t>(track)] = entry;
    return entry;
}

std::shared_ptr<TrackEntry> SkeletalAnimation2D::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(track)];
}

void SkeletalAnimation2D::ClearTrack(int track) {
    // Empties the slot without erasing it, so the other tracks keep their numbers.
    if (track >= 0 && static_cast<size_t>(track) < tracks_.size())
        tracks_[static_cast<size_t>(track)].reset();
}

void SkeletalAnimation2D::ClearTracks() {
    tracks_.clear();
}

bool SkeletalAnimation2D::SetSkin(const std::string& skin) {
    if (!skeletonData || !skeletonData->HasSkin(skin)) {
        Debug::LogError("SetSkin: skin '" + skin + "' not found on '" + name() + "'.");
        return false;
    }
    skin_ = skin;
    return true;
}

void SkeletalAnimation2D::SetToSetupPose() {
    ++setupPoses_;
}

int SkeletalAnimation2D::AddCompleteListener(std::function<void(TrackEntry&)> listener) {
    // Ids only count up, so a removed listener's id is not handed out again.
    int id = nextListener_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void SkeletalAnimation2D::RemoveCompleteListener(int id) {
    std::erase_if(listeners_, [id](const auto& l) { return l.first == id; });
}

void SkeletalAnimation2D::Advance(float dt) {
    Ref<SkeletalAnimation2D> self(this);
    // The entries of the frame's start are advanced. Until a callback runs they are those of
    // tracks_; from the first one on, which may change the tracks, a copy taken before it.
    const size_t count = tracks_.size();
    std::vector<std::shared_ptr<TrackEntry>> copy;
    for (size_t t = 0; t < count; ++t) {
        const std::shared_ptr<TrackEntry> entry = copy.empty() ? tracks_[t] : copy[t];
        if (!entry || !self) continue;
        float before = entry->trackTime;
        entry->trackTime += dt * timeScale * entry->timeScale;
        // Without a positive duration there are no laps to divide by: time runs on, but nothing
        // completes.
        if (entry->duration <= 0) continue;
        int lapsBefore = static_cast<int>(before / entry->duration);
        int lapsAfter = static_cast<int>(entry->trackTime / entry->duration);
        // A long step can finish several laps: with duration 2, going from 1.5 to 4.5 moves from
        // lap 0 to lap 2 and completes twice. Without looping, only the step that crosses the end
        // counts.
        int completions = entry->loop
                              ? lapsAfter - lapsBefore
                              : (before < entry->duration && entry->trackTime >= entry->duration);
        for (int i = 0; i < completions && self; ++i) {
            // Copied only when a callback is about to run, which spares the copy on ordinary
            // frames.
            if (copy.empty() && (!entry->complete.empty() || !listeners_.empty())) copy = tracks_;
            ++entry->completions;
            // Both lists are run from copies because a callback may add or remove entries. A
            // listener removed during a completion can therefore still be called for that one.
            auto own = entry->complete;
            for (auto& fn : own) fn(*entry);
            auto listeners = listeners_;
            for (auto& [id, fn] : listeners) fn(*entry);
        }
    }
}

}  // namespace platform
