/*
 * Keeps a clock and a queue for each track and turns them into a skeleton pose. Update moves the
 * clocks, raises completions and promotes queued entries; Apply only reads the clocks, samples the
 * current animations and writes local poses, leaving world transforms to its caller. SetAnimation
 * and promotion both go through Begin, so an entry starts the same way from either. Entries hold
 * plain pointers into the shared skeleton data, which _data keeps alive.
 */
#include "engine/animation/animation_state.h"

#include <algorithm>
#include <cmath>

#include "core/log.h"
#include "engine/animation/skeleton.h"

namespace engine {
namespace {

core::Vec2 Mix(core::Vec2 a, core::Vec2 b, float t) { return a + (b - a) * t; }
core::Color Mix(core::Color a, core::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The key in force at `time`: the last one at or before it, or the first before any.
template <class T>
std::size_t KeyAt(const std::vector<Key<T>>& keys, float time) {
    // Needs keys sorted by time. Of several keys at the same time the last wins: with times 0, 1,
    // 1, 2 and time 1 the result is index 2. An empty list also gives 0, so callers rule that out
    // first.
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key<T>& k) { return t < k.time; });
    return after == keys.begin() ? 0 : static_cast<std::size_t>(after - keys.begin()) - 1;
}

template <class T>
T Sample(const std::vector<Key<T>>& keys, float time) {
    std::size_t i = KeyAt(keys, time);
    const Key<T>& key = keys[i];
    // There is no extrapolation: the first value holds before the first key and the last value
    // after the last one.
    if (i + 1 == keys.size() || key.curve == KeyCurve::Stepped || time <= key.time) return key.value;
    const Key<T>& next = keys[i + 1];
    float span = next.time - key.time;
    // Keys of 10 at 1 s and 20 at 3 s, sampled at 1.5 s, have a span of 2 and a fraction of 0.25,
    // giving 12.5.
    return span > 0 ? Mix(key.value, next.value, (time - key.time) / span) : next.value;
}

void ApplyAnimation(const AnimationData& animation, float time, Skeleton& skeleton) {
    const SkeletonData& data = skeleton.Data();
    auto& bones = skeleton.Bones();
    for (const BoneTimeline& timeline : animation.bones) {
        if (timeline.keys.empty()) continue;
        core::Vec2 value = Sample(timeline.keys, time);
        // Keys are relative to the setup pose: a setup rotation of 30 with a key of 15 gives 45.
        // Since the current pose is not the base, a higher track that keys the same property
        // replaces the lower track's value and does not add to it.
        const BonePose& setup = data.bones[static_cast<std::size_t>(timeline.bone)].setup;
        BonePose& pose = bones[static_cast<std::size_t>(timeline.bone)];
        switch (timeline.property) {
            case BoneProperty::Rotate:
                pose.rotation = setup.rotation + value.x;
                break;
            case BoneProperty::Translate:
                pose.position = setup.position + value;
                break;
            case BoneProperty::Scale:
                pose.scale = {setup.scale.x * value.x, setup.scale.y * value.y};
                break;
        }
    }
    // Attachment names cannot be blended, so a slot switches at the key's time. The same holds for
    // the draw order below, which is replaced whole.
    auto& slots = skeleton.Slots();
    for (const AttachmentTimeline& timeline : animation.attachments)
        if (!timeline.keys.empty())
            slots[static_cast<std::size_t>(timeline.slot)].attachment = timeline.keys[KeyAt(timeline.keys, time)].value;
    for (const ColorTimeline& timeline : animation.colors)
        if (!timeline.keys.empty()) slots[static_cast<std::size_t>(timeline.slot)].color = Sample(timeline.keys, time);
    const auto& order = animation.drawOrder.keys;
    if (!order.empty()) skeleton.DrawOrder() = order[KeyAt(order, time)].value;
}

}  // namespace

AnimationState::AnimationState(SharedSkeletonData data) : _data(std::move(data)) {}

const AnimationData* AnimationState::Lookup(std::string_view name) {
    if (const AnimationData* found = _data->FindAnimation(name)) return found;
    // insert reports true only for a name not seen before, so a caller asking every frame logs one
    // line.
    if (_warned.insert(std::string(name)).second) {
        std::string line = "unknown animation \"";
        line += name;
        line += "\" ignored";
        core::Log::Warning(line);
    }
    return nullptr;
}

// Creates missing tracks up to the index, so asking for track 2 first leaves tracks 0 and 1 idle.
// A negative index means track 0 here, while FindTrack returns null for it. Growing the vector can
// move every Track, so references taken earlier must not be used afterwards.
AnimationState::Track& AnimationState::TrackAt(int track) {
    auto index = static_cast<std::size_t>(std::max(track, 0));
    if (index >= _tracks.size()) _tracks.resize(index + 1);
    return _tracks[index];
}

const AnimationState::Track* AnimationState::FindTrack(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= _tracks.size()) return nullptr;
    return &_tracks[static_cast<std::size_t>(track)];
}

// Track time at which the current entry can give way. A 2 s loop at 5 s is in its third cycle and
// ends at 6; at time 0 the minimum of one cycle gives 2. A finished entry, a zero-length loop or
// an empty track gives the present time.
float AnimationState::CurrentEnd(const Track& track) const {
    const AnimationData* animation = track.current.animation;
    if (!animation) return track.time;
    float duration = animation->duration;
    if (!track.current.loop) return std::max(duration, track.time);
    if (duration <= 0) return track.time;
    float cycles = std::max(1.0f, std::ceil(track.time / duration));
    return cycles * duration;
}

// Raises started last, because a handler may replace the entry or grow the track list; nothing
// here may touch `track` after that. With 0.25 s of leftover, a 1 s entry whose follower has a
// delay of 0.5 still hands over at 1.5.
void AnimationState::Begin(int index, Track& track, Entry entry, float time) {
    track.current = entry;
    track.time = time;
    track.cyclesDone = 0;
    // Measured from the entry's start, not from `time`: leftover time from a long frame must not
    // push the next entry's start later.
    if (!track.queue.empty()) track.nextStartsAt = entry.animation->duration + track.queue.front().delay;
    started.Raise(index, entry.animation->name);
}

bool AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    const AnimationData* animation = Lookup(name);
    if (!animation) return false;
    Track& t = TrackAt(track);
    // Runs after the lookup, so an unknown name leaves the queue alone, and before Begin, so
    // entries queued by a started handler survive.
    t.queue.clear();
    Begin(track, t, {animation, loop, 0}, 0);
    return true;
}

bool AnimationState::AddAnimation(int track, std::string_view name, bool loop, float delay) {
    const AnimationData* animation = Lookup(name);
    if (!animation) return false;
    Track& t = TrackAt(track);
    t.queue.push_back({animation, loop, std::max(delay, 0.0f)});
    // Only the front entry has a start time; Begin works out the later ones as each becomes the
    // front. Behind a 2 s non-looping entry, a delay of 1 gives 3 when added at 0.5 s, and 6 when
    // added at 5 s.
    if (t.queue.size() == 1) t.nextStartsAt = CurrentEnd(t) + t.queue.front().delay;
    return true;
}

void AnimationState::ClearTrack(int track) {
    // Assigning a fresh Track also resets the clock, and keeps the indices of the other tracks.
    if (track >= 0 && static_cast<std::size_t>(track) < _tracks.size()) _tracks[static_cast<std::size_t>(track)] = {};
}

void AnimationState::ClearTracks() { _tracks.clear(); }

void AnimationState::ReportCompletions(int index, Track& track) {
    const AnimationData* animation = track.current.animation;
    if (!animation) return;
    int reached = 0;
    if (!track.current.loop)
        reached = track.time >= animation->duration ? 1 : 0;
    else if (animation->duration > 0)
        reached = static_cast<int>(track.time / animation->duration);
    // A frame longer than a cycle reports the loop once.
    if (reached > track.cyclesDone) {
        // Stored before the event: a handler may begin another entry, whose count of 0 a later
        // write would spoil.
        track.cyclesDone = reached;
        completed.Raise(index, animation->name);
    }
}

void AnimationState::Update(float seconds) {
    float step = seconds * timeScale;
    // Time never runs backwards, which the growing cycle count relies on.
    if (step < 0) step = 0;
    for (std::size_t i = 0; i < _tracks.size(); ++i) {
        int index = static_cast<int>(i);
        _tracks[i].time += step;
        // Each entry that ends within this step hands its leftover time to the next, so a chain of
        // short entries keeps its timing whatever the frame rate. Handlers may change this track,
        // so it is looked up again after every event.
        for (int guard = 0; guard < 64; ++guard) {
            // Completion is reported before the hand-over, so an entry's completed event precedes
            // the next one's started. The pass limit stops handlers that keep queuing zero-length
            // entries from holding the loop forever.
            ReportCompletions(index, _tracks[i]);
            Track& track = _tracks[i];
            if (track.queue.empty() || track.time < track.nextStartsAt) break;
            // A track at 2.3 s whose next entry was due at 2 starts it at 0.3.
            float leftover = track.time - track.nextStartsAt;
            Entry next = track.queue.front();
            track.queue.pop_front();
            Begin(index, track, next, leftover);
        }
    }
}

void AnimationState::Apply(Skeleton& skeleton) const {
    // Without the reset, a property the current animations do not key would keep the value an
    // earlier one left.
    skeleton.SetToSetupPose();
    for (const Track& track : _tracks) {
        const AnimationData* animation = track.current.animation;
        if (!animation) continue;
        // At 5 s a 2 s loop is sampled at 1 s, while a non-looping entry stays at 2 s, its last
        // pose.
        float time = track.time;
        if (track.current.loop && animation->duration > 0)
            time = std::fmod(time, animation->duration);
        else
            time = std::min(time, animation->duration);
        ApplyAnimation(*animation, time, skeleton);
    }
}

const std::string& AnimationState::CurrentName(int track) const {
    static const std::string none;
    const Track* t = FindTrack(track);
    return t && t->current.animation ? t->current.animation->name : none;
}

float AnimationState::CurrentTime(int track) const {
    const Track* t = FindTrack(track);
    return t && t->current.animation ? t->time : 0;
}

bool AnimationState::CurrentLoops(int track) const {
    const Track* t = FindTrack(track);
    return t && t->current.animation && t->current.loop;
}

bool AnimationState::CurrentComplete(int track) const {
    const Track* t = FindTrack(track);
    return t && t->current.animation && !t->current.loop && t->time >= t->current.animation->duration;
}

std::size_t AnimationState::QueuedCount(int track) const {
    const Track* t = FindTrack(track);
    return t ? t->queue.size() : 0;
}

float AnimationState::Duration(std::string_view name) const {
    const AnimationData* animation = _data->FindAnimation(name);
    return animation ? animation->duration : 0;
}

bool AnimationState::HasAnimation(std::string_view name) const { return _data->FindAnimation(name) != nullptr; }

}  // namespace engine
