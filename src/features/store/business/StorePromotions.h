#pragma once

namespace Vexlin::Store {

/// The two ways to earn currency that the "ads" deep link and the store's free-coins menu offer.
struct StorePromotions {
    static void AdvertiseWithVideos();
    static void AdvertiseWithAppDownloads();
};

} // namespace Vexlin::Store
