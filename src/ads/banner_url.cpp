/*
 * Serves a tap on a banner by validating and opening the promoted app's store page, then sending
 * one analytics event. It reads the placement's statics that BasicBannerDownloader keeps;
 * linkToOpen only decides whether to go on.
 */
#include "ads/banner_url.h"

#include "ads/ad_manager.h"
#include "ads/banner_downloader.h"
#include "ads/banner_settings.h"
#include "runtime/core/app.h"
#include "runtime/core/log.h"

namespace ads {
namespace {
constexpr size_t serverNamePiece = 6;  // of the base address split at "/"
}

template <int P> void BasicBannerUrl<P>::openHere() {
    auto& s = BasicBannerDownloader<P>::statics(app());
    const char* tag = P == 0 ? "_bannerURL" : "banerUrl1";
    if (s.linkToOpen.empty()) {
        rt::logWarning(tag, ": no store page to open for '", printable(s.packageName), "'");
        return;
    }
    openStorePage(app(), s.packageName, tag);
    std::vector<std::string> pieces;
    size_t from = 0;
    for (;;) {
        const size_t cut = s.URL_LOCATION.find('/', from);
        pieces.push_back(s.URL_LOCATION.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
        if (cut == std::string::npos) break;
        from = cut + 1;
    }
    // A shorter address has no such piece, so no event is sent.
    if (pieces.size() <= serverNamePiece) return;
    AdManager::FlurrySingle(std::string{P == 0 ? "Baner0: " : "Baner1: "} + s.packageName + "  " + pieces[serverNamePiece]);
}

template class BasicBannerUrl<0>;
template class BasicBannerUrl<1>;

}  // namespace ads
