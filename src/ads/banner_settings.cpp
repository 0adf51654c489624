/*
 * Holds the banner settings that the ad components share and opens store pages with them. The
 * settings are made on the first call of bannerSettings from texts fixed at build time, and live
 * in the App's shared store, so every caller gets the same object and a change made through the
 * reference is seen by later callers. Opening a page and reading the day go through replaceable
 * functions in it.
 */
#include "ads/banner_settings.h"

#include <cctype>
#include <ctime>

#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/core/system.h"

#ifndef BLASTER_BANNER_SERVERS
// Each of these texts is only a default; a definition given by the build takes precedence.
#define BLASTER_BANNER_SERVERS "https://promo.blaster-arcade.invalid/cross/promo/v1/blaster"
#endif
#ifndef BLASTER_BANNER_PACKAGE
#define BLASTER_BANNER_PACKAGE "com.blasterarcade.toyguns"
#endif
#ifndef BLASTER_BANNER_SIZE
#define BLASTER_BANNER_SIZE "728x200"
#endif
#ifndef BLASTER_BANNER_MARKET
#define BLASTER_BANNER_MARKET "desktop"
#endif
#ifndef BLASTER_STORE_PAGE_PREFIX
#define BLASTER_STORE_PAGE_PREFIX "https://play.google.com/store/apps/details?id="
#endif
#ifndef BLASTER_AD_INFO_PAGE
#define BLASTER_AD_INFO_PAGE "https://policies.google.com/technologies/ads"
#endif
#ifndef BLASTER_NATIVE_UNIT_PACKAGE
#define BLASTER_NATIVE_UNIT_PACKAGE "com.blasterarcade.jigsaw"
#endif

namespace ads {
namespace {


struct SettingsHolder {
    bool made = false;
    BannerSettings settings;
};

// The build gives the servers as one text, separated by ";" (a CMake list).
std::vector<std::string> splitServers(std::string_view text) {
    // Trailing slashes are cut because callers add their own "/", and empty pieces are dropped:
    // "a/;;b//" gives "a" and "b".
    std::vector<std::string> out;
    while (!text.empty()) {
        const size_t cut = text.find(';');
        std::string_view one = text.substr(0, cut);
        while (!one.empty() && one.back() == '/') one.remove_suffix(1);
        if (!one.empty()) out.emplace_back(one);
        if (cut == std::string_view::npos) break;
        text.remove_prefix(cut + 1);
    }
    return out;
}

}  // namespace

BannerSettings& bannerSettings(rt::App& app) {
    auto& holder = app.shared().get<SettingsHolder>();
    // Filled once per App; filling again would overwrite changes made through the returned
    // reference.
    if (!holder.made) {
        holder.made = true;
        BannerSettings& s = holder.settings;
        s.servers = splitServers(BLASTER_BANNER_SERVERS);
        s.PACKAGE_NAME = BLASTER_BANNER_PACKAGE;
        s.SIZE = BLASTER_BANNER_SIZE;
        s.MARKET_NAME = BLASTER_BANNER_MARKET;
        s.storePagePrefix = BLASTER_STORE_PAGE_PREFIX;
        s.adInfoPage = BLASTER_AD_INFO_PAGE;
        s.nativeUnitPackage = BLASTER_NATIVE_UNIT_PACKAGE;
        s.openUrl = [](std::string_view url) { return rt::openUrl(url); };
        // Local calendar day, 1 to 31, so it never equals the 0 that _banner stores after
        // emptying.
        s.dayOfMonth = [] {
            const std::time_t now = std::time(nullptr);
            std::tm local{};
            localtime_r(&now, &local);
            return local.tm_mday;
        };
    }
    return holder.settings;
}

// The id is checked before it is joined to the prefix, so text that is not a package id is logged
// in printable form and opens nothing. Also returns false when no openUrl function is set.
bool openStorePage(rt::App& app, std::string_view packageId, std::string_view who) {
    if (!isValidPackageId(packageId)) {
        rt::logWarning(who, ": not opening a store page for '", printable(packageId), "': not a package id");
        return false;
    }
    BannerSettings& s = bannerSettings(app);
    const std::string url = s.storePagePrefix + std::string{packageId};
    rt::logInfo(who, ": opening ", url);
    return s.openUrl && s.openUrl(url);
}

}  // namespace ads
