#pragma once

namespace wt {

/// Tells the devices that are too weak for ads. They never load one, and get their rewards without.
struct AdSafetyManager {
    /// `IsLowSpecDevice` as it was when first asked in this run.
    static bool IsLowDevice();
    static bool IsLowSpecDevice();
    /// A device that does not tell counts as a small one.
    static float GetTotalRAMInGB();
    static int GetAndroidSDKInt();
};

}  // namespace wt
