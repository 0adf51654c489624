#pragma once
// Cross-promotion banners fetched afresh at every scene start: a list file naming the promoted
// app and up to three pictures, shown in rotation in the scene's banner slots; a tap on a slot
// (_bannerURL / banerUrl1) opens the promoted app's store page.
//
// BannerDownloader and BannerDownloader1 are the same code with class-wide state of their own,
// so a scene can carry two independent placements (0 and 1). Its object must stay active: hiding
// it stops its downloads and its rotation. Slots are hidden until a picture is there; every
// failure (no list, no "=" in it, no picture) leaves them hidden. Requests go through the App's
// web client and are dropped with the object.
#include <string>
#include <vector>

#include "runtime/core/component.h"
#include "runtime/core/sequence.h"
#include "runtime/core/web_client.h"
#include "runtime/render/sprite.h"

namespace rt {
class App;
class GameObject;
}

namespace ads {

template <int Placement> class BasicBannerDownloader : public rt::Component {
public:
    struct Statics {
        std::string URL_LOCATION;
        int randomLink = 0;
        double waitTime = 0;      // seconds: the wait of intervalTime, made at start
        std::string linkToOpen;   // empty when the package id was not one
        std::string packageName;
        int downloadCounter = 0;
        bool didFinishDownload = false;
        int bannerIndex = 0;
    };
    static Statics& statics(rt::App& app);

    // --- settings (scene content) ---
    std::vector<std::string> URL_LOCATIONS;  // empty: the build's (bannerSettings)
    std::string PACKAGE_NAME, SIZE, MARKET_NAME;  // empty: the build's
    std::vector<rt::GameObject*> banners;    // the slots, each with a UiImage
    int intervalTime = 5;                    // seconds each picture stays
    std::vector<rt::SpriteRef> bannerSprites;

    void turnOffBanners();

    // The addresses of this start (r is drawn anew for each).
    std::string listUrl();
    std::string pictureUrl(int n);

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    rt::Sequence listSequence();
    rt::Sequence pictureDownload(int n);
    rt::Sequence rotation();
    std::string fileStem() const;
    std::string cacheBreaker();

    std::vector<rt::TextureId> textures_;  // ours: given back with the object
};

using BannerDownloader = BasicBannerDownloader<0>;
using BannerDownloader1 = BasicBannerDownloader<1>;

extern template class BasicBannerDownloader<0>;
extern template class BasicBannerDownloader<1>;

}  // namespace ads
