#pragma once
// The cached cross-promotion slide show: once a day (by the day of the month) it empties its
// cache, fetches a link list and up to maximumPicturesAllowed pictures from the banner server,
// keeps them as "Com<n>.png" in the data folder, and in between shows the kept pictures one
// after the other on UrlMat. A list that reads "DELETE" empties the cache.
//
// Keys: "Last" (day of the month of the last refresh, 0 after emptying), "Links" (the list text,
// " " after emptying), "maxNu" (pictures kept). Without a data folder it keeps nothing and shows
// nothing. Its object must stay active (hiding it stops its sequences). Kept files are read back
// with the same checks as downloads: a broken or oversized one restarts the show at picture 1.
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/component.h"
#include "runtime/core/sequence.h"
#include "runtime/core/web_client.h"
#include "runtime/render/render_device.h"

namespace rt {
class GameObject;
class UiImage;
}  // namespace rt

namespace ads {

namespace banner_tuning {
constexpr size_t smallestPicture = 50000;  // bytes: a download of this or less is skipped
constexpr size_t emptyEncoding = 512;      // bytes: a PNG encoding shorter than this is empty
constexpr int lastNumberAsked = 4;         // pictures past this are never asked for
}  // namespace banner_tuning

class _banner : public rt::Component {
public:
    struct Statics {
        std::string currentUrl;
    };
    static Statics& statics(rt::App& app);

    // --- settings (scene content); empty texts take the build's ---
    std::string URL_LOCATION, PACKAGE_NAME, SIZE, MARKET_NAME;
    rt::UiImage* UrlMat = nullptr;         // shows the current picture
    std::vector<rt::GameObject*> banners;  // shown while a picture is on; their images show it too
    int maximumPicturesAllowed = 3;
    float SlideShowPause = 4;              // seconds each picture stays
    bool DebugOn = false;

    // --- state ---
    std::string allLinks;
    std::vector<std::string> links;
    int Num = 1;
    int maxNum = 0;
    int currentNum = 1;
    int LastUpdate = 0;
    int curUpdate = 0;
    int num = 1;
    bool finished = false;

    // Where picture n is kept ("" without a data folder).
    std::string picturePath(int n) const;

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

private:
    void showBanners(bool on);
    void splitLinks();
    void markToday();
    rt::Sequence refresh();
    rt::Sequence pictureDownload();
    rt::Sequence saveStep(rt::Image picture);
    rt::Sequence slideShow();
    void emptying();
    void startSlideShow();

    rt::TextureId texture_ = rt::TextureId::None;
};

}  // namespace ads
