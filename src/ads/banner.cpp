/*
 * Runs a chain of sequences that fills a numbered picture cache and then loops over it. When the
 * stored day matches today, start goes straight to the show; otherwise refresh clears the cache
 * and fetches the list, then pictureDownload and saveStep start each other in turn, one picture at
 * a time. The chain passes its progress on in Num (the next number to fetch) and maxNum (how many
 * are kept), with the prefs carrying the day, list and count to the next run. Whichever step ends
 * the chain decides whether the show starts.
 */
#include "ads/banner.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "ads/banner_settings.h"
#include "runtime/core/app.h"
#include "runtime/core/game_object.h"
#include "runtime/core/log.h"
#include "runtime/ui/ui_image.h"

namespace ads {
namespace {

constexpr float pixelsPerUnit = 100;

// Nothing when the file can't be opened, which includes the empty path of a missing data folder;
// an empty file gives an empty vector.
std::optional<std::vector<uint8_t>> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() && in.fail()) return std::nullopt;
    return bytes;
}

}  // namespace

_banner::Statics& _banner::statics(rt::App& app) { return app.shared().get<Statics>(); }

// Scene values win over the build's. This must run before refresh, which joins these four texts
// into its addresses.
void _banner::awake() {
    BannerSettings& s = bannerSettings(app());
    if (URL_LOCATION.empty() && !s.servers.empty()) URL_LOCATION = s.servers.front();
    if (PACKAGE_NAME.empty()) PACKAGE_NAME = s.PACKAGE_NAME;
    if (SIZE.empty()) SIZE = s.SIZE;
    if (MARKET_NAME.empty()) MARKET_NAME = s.MARKET_NAME;
}

std::string _banner::picturePath(int n) const {
    const std::string& folder = app().dataFolder();
    return folder.empty() ? std::string{} : folder + "/Com" + std::to_string(n) + ".png";
}

void _banner::showBanners(bool on) {
    for (rt::GameObject* object : banners)
        if (object) object->setActive(on);
}

// Empty pieces are kept: "a||b" gives "a", "", "b", and an empty text gives one empty entry.
void _banner::splitLinks() {
    links.clear();
    size_t from = 0;
    for (;;) {
        const size_t cut = allLinks.find('|', from);
        links.push_back(allLinks.substr(from, cut == std::string::npos ? std::string::npos : cut - from));
        if (cut == std::string::npos) break;
        from = cut + 1;
    }
}

// Does not flush; saveStep does that after its own call.
void _banner::markToday() {
    LastUpdate = bannerSettings(app()).dayOfMonth();
    app().prefs().setInt("Last", LastUpdate);
}

void _banner::start() {
    showBanners(false);
    rt::PrefsStore& prefs = app().prefs();
    curUpdate = bannerSettings(app()).dayOfMonth();
    LastUpdate = prefs.getInt("Last", 0);
    statics(app()).currentUrl = prefs.getString("Links", "");
    if (app().dataFolder().empty()) {
        rt::logInfo("_banner: no data folder, so no banner cache");
        return;
    }
    // Debug mode leaves the cache empty and starts neither a download nor a show.
    if (DebugOn) {
        emptying();
        maxNum = 0;
        return;
    }
    // Emptying stores 0, which is no day of the month, so an emptied cache leads to a refresh at
    // the next start.
    if (LastUpdate == curUpdate) {
        allLinks = statics(app()).currentUrl;
        splitLinks();
        maxNum = prefs.getInt("maxNu", 0);
        startSlideShow();
        return;
    }
    maxNum = 0;
    startSequence(refresh(), "refresh");
}

void _banner::onDestroy() {
    if (texture_ != rt::TextureId::None) app().graphics().destroyTexture(texture_);
    texture_ = rt::TextureId::None;
}

void _banner::emptying() {
    showBanners(false);
    finished = false;
    // Deletes upwards from 1 and stops at the first missing number, so it relies on the files
    // being numbered without gaps. With Com1 and Com2 present, num ends at 3.
    for (num = 1;; ++num) {
        const std::string path = picturePath(num);
        std::error_code error;
        if (path.empty() || !std::filesystem::exists(path, error)) break;
        if (!std::filesystem::remove(path, error)) {
            rt::logWarning("_banner: could not delete ", path, ": ", error.message());
            break;
        }
    }
    rt::PrefsStore& prefs = app().prefs();
    statics(app()).currentUrl = " ";
    prefs.setString("Links", " ");
    LastUpdate = 0;
    prefs.setInt("Last", 0);
    maxNum = 0;
    prefs.setInt("maxNu", 0);
    prefs.flush();
    finished = true;
}

rt::Sequence _banner::refresh() {
    emptying();
    // The callback writes through a reference to this local, which lives in the sequence's own
    // frame and so stays valid across the wait.
    std::optional<rt::WebReply> reply;
    const std::string stem = URL_LOCATION + "/" + PACKAGE_NAME + "." + SIZE + "." + MARKET_NAME;
    rt::WebTicket ticket = app().web().get(stem + ".txt", [&reply](const rt::WebReply& r) { reply = r; });
    co_await rt::until([&reply] { return reply.has_value(); });
    const std::string text = reply->ok ? reply->text() : std::string{};
    statics(app()).currentUrl = allLinks = text;
    splitLinks();
    app().prefs().setString("Links", text);
    // The day stays unmarked here, so the next start asks for the list again.
    if (!reply->ok) {
        maxNum = 0;
        showBanners(false);
        co_return;
    }
    // Only the exact text counts; a trailing line break would make it an ordinary list.
    if (text == "DELETE") {
        emptying();
        co_return;
    }
    startSequence(pictureDownload(), "pictureDownload");
}

rt::Sequence _banner::pictureDownload() {
    std::optional<rt::WebReply> reply;
    const std::string url = URL_LOCATION + "/" + PACKAGE_NAME + "." + SIZE + "." + MARKET_NAME + "_" + std::to_string(Num) + ".png?q=";
    rt::WebTicket ticket = app().web().get(url, [&reply](const rt::WebReply& r) { reply = r; });
    co_await rt::until([&reply] { return reply.has_value(); });
    // The limit itself is too small: 50000 bytes is skipped, 50001 is decoded.
    const bool big = reply->ok && reply->body.size() > banner_tuning::smallestPicture;
    rt::WebImageReply picture;
    if (big) {
        picture = rt::decodeWebImage(reply->body);
        if (!picture.ok) rt::logWarning("_banner: picture ", Num, " rejected: ", picture.error);
    }
    if (picture.ok) {
        startSequence(saveStep(std::move(picture.image)), "saveStep");
        co_return;
    }
    // A small picture is only skipped; a failed one marks the day as done.
    if (!reply->ok || big) markToday();
    if (reply->ok && !big) rt::logInfo("_banner: picture ", Num, " has ", reply->body.size(), " bytes: skipped");
    // No further number is tried from here. If picture 3 fails after two were kept, the show runs
    // with those two.
    if (maxNum > 0) startSlideShow();
    else showBanners(false);
}

// The picture is taken by value because the sequence outlives the caller that started it.
rt::Sequence _banner::saveStep(rt::Image picture) {
    co_await rt::endOfFrame();
    const std::vector<uint8_t> png = rt::encodePng(picture);
    if (png.size() < banner_tuning::emptyEncoding) {
        startSlideShow();
        co_return;
    }
    // With the default of 3, a full run ends here: picture 4 has been fetched, 4 > 3, so it is
    // dropped and the show starts with the three kept.
    if (Num > maximumPicturesAllowed) {
        startSlideShow();
        co_return;
    }
    const std::string path = picturePath(Num);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing first pushes buffered bytes out, so the check below also catches a write that fails
    // only then.
    out.close();
    if (!out) {
        rt::logWarning("_banner: could not write ", path);
        if (maxNum > 0) startSlideShow();
        co_return;
    }
    // Both counters move only after a successful write, which keeps the files numbered 1 to maxNum
    // without gaps.
    ++Num;
    ++maxNum;
    rt::PrefsStore& prefs = app().prefs();
    prefs.setInt("maxNu", maxNum);
    // The first kept picture already marks the day, so a later start that day shows what was saved
    // instead of refreshing.
    if (maxNum == 1) markToday();
    prefs.flush();
    if (Num <= banner_tuning::lastNumberAsked) startSequence(pictureDownload(), "pictureDownload");
}

// Stops a running show first; two loops would both advance currentNum and replace texture_.
void _banner::startSlideShow() {
    stopSequence("slideShow");
    startSequence(slideShow(), "slideShow");
}

rt::Sequence _banner::slideShow() {
    for (;;) {
        // With maxNum 3 the numbers run 1, 2, 3, then 4 wraps to 1.
        if (currentNum > maxNum) currentNum = 1;
        std::optional<std::vector<uint8_t>> bytes = readFile(picturePath(currentNum));
        rt::WebImageReply picture;
        if (bytes) picture = rt::decodeWebImage(*bytes);
        co_await rt::nextFrame();
        if (!picture.ok) {
            currentNum = 1;
        } else {
            showBanners(true);
            if (UrlMat) {
                // One texture is owned at a time: the old one goes before its handle is
                // overwritten, and onDestroy releases the last.
                if (texture_ != rt::TextureId::None) app().graphics().destroyTexture(texture_);
                texture_ = app().graphics().createTexture(picture.image);
                auto sprite = std::make_shared<rt::Sprite>();
                sprite->name = "Com" + std::to_string(currentNum);
                sprite->texture = texture_;
                sprite->pixelSize = {static_cast<float>(picture.image.width), static_cast<float>(picture.image.height)};
                sprite->pixelsPerUnit = pixelsPerUnit;
                UrlMat->sprite = sprite;
                UrlMat->preserveAspect = true;
                // The banners share the picture, as objects drawn with one material would.
                for (rt::GameObject* object : banners)
                    if (auto* image = object ? object->getComponent<rt::UiImage>() : nullptr) image->sprite = sprite;
            }
            ++currentNum;
        }
        // An unreadable picture waits here too, so a missing file is retried once per pause, not
        // every frame.
        co_await rt::seconds(SlideShowPause);
        showBanners(false);
    }
}

}  // namespace ads
