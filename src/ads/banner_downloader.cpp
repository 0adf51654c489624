/*
 * Fetches a promotion list and three pictures from one randomly chosen server and rotates the
 * pictures through the scene's slots. The start step picks the server and runs listSequence, which
 * turns the list into a store link, starts the three downloads side by side and waits until each
 * has reported. Every download, failed or not, raises a shared counter, and the last one sets the
 * flag that listSequence waits for; rotation then starts if at least one sprite exists. Link,
 * counter and index are class-wide per placement and outlast the component, while sprites and
 * textures belong to the object.
 */
#include "ads/banner_downloader.h"

#include <optional>
#include <sstream>

#include "ads/banner_settings.h"
#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/core/log.h"
#include "runtime/ui/ui_image.h"

namespace ads {
namespace {
constexpr int picturesPerStart = 3;
constexpr float cacheBreakerMax = 100;
constexpr float pixelsPerUnit = 100;

// Any placement other than 0 logs as "BannerDownloader1", so a third one would need a name here.
const char* who(int placement) { return placement == 0 ? "BannerDownloader" : "BannerDownloader1"; }
}  // namespace

// Statics is nested in the template, so placements 0 and 1 have distinct types and each gets its
// own block from the App's shared store.
template <int P> typename BasicBannerDownloader<P>::Statics& BasicBannerDownloader<P>::statics(rt::App& app) {
    return app.shared().get<Statics>();
}

template <int P> void BasicBannerDownloader<P>::awake() {
    BannerSettings& s = bannerSettings(app());
    if (URL_LOCATIONS.empty()) URL_LOCATIONS = s.servers;
    if (PACKAGE_NAME.empty()) PACKAGE_NAME = s.PACKAGE_NAME;
    if (SIZE.empty()) SIZE = s.SIZE;
    if (MARKET_NAME.empty()) MARKET_NAME = s.MARKET_NAME;
    bind("turnOffBanners", &BasicBannerDownloader::turnOffBanners);
}

template <int P> void BasicBannerDownloader<P>::start() {
    Statics& s = statics(app());
    // The counter outlives the scene. Left at 3 from the previous one, it would pass the exact
    // comparison in pictureDownload and the finish flag would not be set.
    s.downloadCounter = 0;
    s.waitTime = intervalTime;
    turnOffBanners();
    if (URL_LOCATIONS.empty()) {
        rt::logWarning(who(P), ": no banner server is set");
        return;
    }
    // The result is used directly as an index, which is why an empty server list has to return
    // first.
    s.randomLink = app().random().range(0, static_cast<int>(URL_LOCATIONS.size()));
    s.URL_LOCATION = URL_LOCATIONS[s.randomLink];
    startSequence(listSequence(), "listSequence");
}

// Drops this object's sprite references before destroying the textures they name.
template <int P> void BasicBannerDownloader<P>::onDestroy() {
    bannerSprites.clear();
    for (rt::TextureId texture : textures_) app().graphics().destroyTexture(texture);
    textures_.clear();
}

template <int P> void BasicBannerDownloader<P>::turnOffBanners() {
    for (rt::GameObject* slot : banners)
        if (slot) slot->setActive(false);
}

// Reads the server chosen in start, so the list and the pictures come from the same one and no
// address is valid earlier. For server u, package p, size s and market m, picture 2 becomes
// "u/p.s.m_2.png?q=37.45".
template <int P> std::string BasicBannerDownloader<P>::fileStem() const {
    return statics(app()).URL_LOCATION + "/" + PACKAGE_NAME + "." + SIZE + "." + MARKET_NAME;
}

// A changing query value makes each address differ, so a cache keyed by address is unlikely to
// answer with an old copy.
template <int P> std::string BasicBannerDownloader<P>::cacheBreaker() {
    std::ostringstream text;
    text << app().random().range(0.0f, cacheBreakerMax);
    return text.str();
}

template <int P> std::string BasicBannerDownloader<P>::listUrl() { return fileStem() + ".txt?q=" + cacheBreaker(); }

template <int P> std::string BasicBannerDownloader<P>::pictureUrl(int n) {
    return fileStem() + "_" + std::to_string(n) + ".png?q=" + cacheBreaker();
}

template <int P> rt::Sequence BasicBannerDownloader<P>::listSequence() {
    Statics& s = statics(app());
    turnOffBanners();
    s.didFinishDownload = false;
    std::optional<rt::WebReply> reply;
    rt::WebTicket ticket = app().web().get(listUrl(), [&reply](const rt::WebReply& r) { reply = r; });
    co_await rt::until([&reply] { return reply.has_value(); });
    if (!reply->ok) co_return;
    auto package = bannerListPackage(reply->text());
    if (!package) {
        rt::logWarning(who(P), ": the banner list has no '=': no banners");
        co_return;
    }
    s.packageName = std::move(*package);
    if (isValidPackageId(s.packageName)) {
        s.linkToOpen = bannerSettings(app()).storePagePrefix + s.packageName;
    } else {
        // Shown anyway, but a tap opens nothing: only a real package id goes into an address.
        rt::logWarning(who(P), ": the banner list names '", printable(s.packageName), "', which is not a package id");
        // Clears the link left by an earlier scene, which would otherwise belong to a different
        // app than the pictures shown.
        s.linkToOpen.clear();
    }
    // The downloads overlap, so bannerSprites is filled in order of arrival, not by picture
    // number.
    for (int n = 1; n <= picturesPerStart; ++n) startSequence(pictureDownload(n));
    co_await rt::until([&s] { return s.didFinishDownload; });
    if (!bannerSprites.empty()) startSequence(rotation(), "rotation");
}

template <int P> rt::Sequence BasicBannerDownloader<P>::pictureDownload(int n) {
    std::optional<rt::WebImageReply> reply;
    rt::WebTicket ticket = app().web().getImage(pictureUrl(n), [&reply](const rt::WebImageReply& r) { reply = r; });
    co_await rt::until([&reply] { return reply.has_value(); });
    if (reply->ok) {
        const rt::TextureId texture = app().graphics().createTexture(reply->image);
        textures_.push_back(texture);
        auto sprite = std::make_shared<rt::Sprite>();
        sprite->name = std::string{who(P)} + " picture " + std::to_string(n);
        sprite->texture = texture;
        sprite->pixelSize = {static_cast<float>(reply->image.width), static_cast<float>(reply->image.height)};
        sprite->pivot = {0.5f, 0.5f};
        sprite->pixelsPerUnit = pixelsPerUnit;
        bannerSprites.push_back(std::move(sprite));
    }
    Statics& s = statics(app());
    // Failures count too, or one missing picture would keep listSequence waiting forever. If
    // picture 2 fails, the counter still reaches 3 and two sprites rotate.
    if (++s.downloadCounter == picturesPerStart) s.didFinishDownload = true;
}

// Needs at least one sprite, which listSequence checks before starting it. All slots show the same
// picture at a time.
template <int P> rt::Sequence BasicBannerDownloader<P>::rotation() {
    Statics& s = statics(app());
    for (;;) {
        // The index carries over from the previous scene: left at 2 there, it would be out of
        // range if only one picture arrived now.
        if (s.bannerIndex >= static_cast<int>(bannerSprites.size())) s.bannerIndex = 0;
        for (rt::GameObject* slot : banners) {
            if (!slot) continue;
            if (auto* image = slot->getComponent<rt::UiImage>()) {
                image->sprite = bannerSprites[s.bannerIndex];
                image->preserveAspect = true;
            }
            slot->setActive(true);
        }
        // Moved on before the wait, so a scene change during the pause continues with the next
        // picture.
        if (++s.bannerIndex >= static_cast<int>(bannerSprites.size())) s.bannerIndex = 0;
        co_await rt::seconds(s.waitTime);
        turnOffBanners();
    }
}

// The member bodies are visible only in this file and the header declares both placements extern,
// so these lines supply the code that other files link to.
template class BasicBannerDownloader<0>;
template class BasicBannerDownloader<1>;

}  // namespace ads
