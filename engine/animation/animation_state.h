#pragma once
#include <deque>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/event.h"
#include "engine/animation/skeleton_data.h"

namespace engine {

class Skeleton;

// Which named animation plays on each track, and for how long it has. Game logic reads and drives
// it without anything being drawn; a SkeletonAnimation poses its skeleton from it.
//
//  - SetAnimation replaces a track's current entry and clears its queue.
//  - AddAnimation queues an entry. Behind a non-looping entry it starts `delay` seconds after that
//    entry's end (or after now, if that end has passed: a queued entry never starts part-way in); behind a looping one,
//    `delay` seconds after the end of the cycle in which it came to be next (a loop is never cut mid-cycle). On an
//    empty track it starts after `delay`.
//  - A finished non-looping entry stays current, holding its last pose, until replaced: "plays X"
//    is CurrentName(track) == X.
//  - Unknown names change nothing and are warned about once per name.
// Higher tracks are applied over lower ones.
class AnimationState {
public:
    explicit AnimationState(SharedSkeletonData data);

    bool SetAnimation(int track, std::string_view name, bool loop);
    bool AddAnimation(int track, std::string_view name, bool loop, float delay = 0);
    // Empties the track: nothing current, nothing queued.
    void ClearTrack(int track);
    void ClearTracks();

    void Update(float seconds);
    // Poses `skeleton` (set to its setup pose first) from every track's current entry.
    void Apply(Skeleton& skeleton) const;

    // Empty when nothing is current.
    const std::string& CurrentName(int track = 0) const;
    bool IsPlaying(std::string_view name, int track = 0) const { return CurrentName(track) == name; }
    // Seconds since the current entry began (it keeps counting past a non-looping end).
    float CurrentTime(int track = 0) const;
    bool CurrentLoops(int track = 0) const;
    // A non-looping current entry that has reached its end.
    bool CurrentComplete(int track = 0) const;
    std::size_t QueuedCount(int track = 0) const;

    float Duration(std::string_view name) const;  // 0 for an unknown name
    bool HasAnimation(std::string_view name) const;
    const SkeletonData& Data() const { return *_data; }

    float timeScale = 1;

    // (track, animation name): a non-looping entry reached its end, or a looping one a cycle's end.
    core::Event<int, const std::string&> completed;
    // (track, animation name): an entry became current, by SetAnimation or from the queue.
    core::Event<int, const std::string&> started;

private:
    struct Entry {
        const AnimationData* animation = nullptr;
        bool loop = false;
        float delay = 0;
    };
    struct Track {
        Entry current;
        float time = 0;
        int cyclesDone = 0;  // completions reported for the current entry
        std::deque<Entry> queue;
        float nextStartsAt = 0;  // track time at which queue.front() becomes current
    };

    const AnimationData* Lookup(std::string_view name);
    Track& TrackAt(int track);
    const Track* FindTrack(int track) const;
    float CurrentEnd(const Track& track) const;
    void Begin(int index, Track& track, Entry entry, float time);
    void ReportCompletions(int index, Track& track);

    SharedSkeletonData _data;
    std::vector<Track> _tracks;
    std::set<std::string, std::less<>> _warned;
};

}  // namespace engine
