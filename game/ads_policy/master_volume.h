#pragma once
#include <vector>

namespace ads {

// The game's master audio volume (0..1), which the policy mutes while a full-screen ad plays.
class IMasterVolume {
public:
    virtual ~IMasterVolume() = default;
    virtual void SetMasterVolume(float volume) = 0;
    virtual float MasterVolume() const = 0;
};

// Keeps the volume and every change of it, for the headless game and the tests.
class RecordingMasterVolume : public IMasterVolume {
public:
    void SetMasterVolume(float v) override {
        volume = v;
        changes.push_back(v);
    }
    float MasterVolume() const override { return volume; }

    float volume = 1;
    std::vector<float> changes;
};

}  // namespace ads
