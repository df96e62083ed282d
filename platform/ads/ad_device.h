#pragma once
#include <string>

#include "core/result.h"

namespace platform::ads {

enum class PlatformKind { Android, IPhone, Other };
enum class NetworkReachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };
enum class ScreenOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

struct DisplayMetrics {
    float xdpi = 0;
    float ydpi = 0;
};

// What the ad networks ask of the device: the platform, the Android bridge's answers, the screen
// and the network. Main thread only.
class IAdDevice {
public:
    virtual ~IAdDevice() = default;
    virtual PlatformKind Platform() const = 0;
    // android.os.Build$VERSION.SDK_INT through the bridge; Unavailable off Android.
    virtual core::Result<int> AndroidApiLevel() const = 0;
    // The default display's metrics from the activity's window manager; Unavailable off Android.
    virtual core::Result<DisplayMetrics> GetDisplayMetrics() const = 0;
    // The engine's own idea of the screen density (0 when it does not know).
    virtual float ScreenDpi() const = 0;
    virtual int ScreenWidth() const = 0;
    virtual int ScreenHeight() const = 0;
    virtual ScreenOrientation Orientation() const = 0;
    virtual NetworkReachability InternetReachability() const = 0;
    virtual bool IsDebugBuild() const = 0;
};

// A device whose every answer is a field: the desktop and headless game, and the tests.
class SimulatedAdDevice : public IAdDevice {
public:
    PlatformKind platform = PlatformKind::Other;
    int apiLevel = 30;
    bool hasBridge = false;  // the Android bridge answers (only on Android)
    DisplayMetrics metrics{320, 320};
    float screenDpi = 160;
    int screenWidth = 414;
    int screenHeight = 896;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    NetworkReachability reachability = NetworkReachability::ViaLocalAreaNetwork;
    bool debugBuild = true;

    PlatformKind Platform() const override { return platform; }
    core::Result<int> AndroidApiLevel() const override;
    core::Result<DisplayMetrics> GetDisplayMetrics() const override;
    float ScreenDpi() const override { return screenDpi; }
    int ScreenWidth() const override { return screenWidth; }
    int ScreenHeight() const override { return screenHeight; }
    ScreenOrientation Orientation() const override { return orientation; }
    NetworkReachability InternetReachability() const override { return reachability; }
    bool IsDebugBuild() const override { return debugBuild; }
};

}  // namespace platform::ads
