#pragma once

namespace platform::ads {
class IAdDevice;
}

namespace ads {

// The screen-density helpers of banner sizing, and the module's shared constant.
struct AdSystemUtils {
    // How long a rewarded show waits after the close for a reward that comes late.
    static constexpr int WaitRewardMilliseconds = 3000;
    // The density every formula divides by, used when nothing better is known.
    static constexpr float kBaselineDpi = 160;

    // The default display's (xdpi + ydpi) / 2; when the display cannot be asked, a warning and the
    // engine's own density, or the baseline when that is not a positive number.
    static float GetDPI(const platform::ads::IAdDevice& device);
    // GetDPI() × size / 160, rounded to the nearest integer, ties to the even one.
    static int GetPixelsHeight(const platform::ads::IAdDevice& device, int size);
};

// android.os.Build$VERSION's codes, and the device's level through the bridge.
struct AndroidVersionCodes {
    static constexpr int Kitkat = 19;
    static constexpr int Lollipop = 21;
    static constexpr int Marshmallow = 23;
    static constexpr int Nougat = 24;
    static constexpr int Oreo = 26;
    static constexpr int Pie = 28;
    static constexpr int Q = 29;
    static constexpr int R = 30;
};

}  // namespace ads
