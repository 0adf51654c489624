#pragma once
// Where the cross-promotion comes from: the banner servers' base addresses, the three parts of
// the file names on them, the store's app-page prefix and the native slots' fixed addresses.
// The values are settings of the build (CMake: BLASTER_BANNER_SERVERS and friends); the command
// line may replace the servers (--banner-server). One copy per App, read when a scene starts.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/banner_list.h"

namespace rt {
class App;
}

namespace ads {

struct BannerSettings {
    std::vector<std::string> servers;  // base addresses, no trailing "/"
    std::string PACKAGE_NAME;
    std::string SIZE;
    std::string MARKET_NAME;
    std::string storePagePrefix;       // followed by a package id, it is that app's store page
    std::string adInfoPage;            // the ad network's information page
    std::string nativeUnitPackage;     // the package NativeADUnit opens
    // Hands an address to the system (rt::openUrl); tests put a recorder here.
    std::function<bool(std::string_view url)> openUrl;
    // Today's day of the month, 1 to 31, in local time; tests set their own day.
    std::function<int()> dayOfMonth;
};

// Made from the build's settings on first use.
BannerSettings& bannerSettings(rt::App& app);

// Opens the store page of `packageId` when it is a valid package id; anything else is logged and
// not opened. False when nothing was opened.
bool openStorePage(rt::App& app, std::string_view packageId, std::string_view who);

}  // namespace ads
