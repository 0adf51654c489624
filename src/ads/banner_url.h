#pragma once
// The tap on a banner slot: _bannerURL for placement 0 (BannerDownloader), banerUrl1 for
// placement 1 (BannerDownloader1). openHere (bound by name, and on the slot's button) opens the
// promoted app's store page and tells analytics which server the banner came from. A package
// id from the server that is not a valid one is never opened (logged instead).
#include "runtime/core/component.h"

namespace ads {

template <int Placement> class BasicBannerUrl : public rt::Component {
public:
    void openHere();

protected:
    void awake() override { bind("openHere", &BasicBannerUrl::openHere); }
};

using _bannerURL = BasicBannerUrl<0>;
using banerUrl1 = BasicBannerUrl<1>;

extern template class BasicBannerUrl<0>;
extern template class BasicBannerUrl<1>;

}  // namespace ads
