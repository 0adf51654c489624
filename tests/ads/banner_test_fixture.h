#pragma once
// What the banner tests share: a headless App whose web client is the real libcurl one, a banner
// server on loopback, slots with images, and stepping that gives the network real time.
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ads/banner_settings.h"
#include "app/harness.h"
#include "platform/curl/curl_web_client.h"
#include "platform/loopback_http_server.h"
#include "platform/null/headless.h"
#include "runtime/art/image.h"
#include "runtime/core/app.h"
#include "runtime/ui/ui_image.h"
#include "runtime/ui/ui_rect.h"

namespace ads::bannertest {

inline rt::AppOptions curlOptions(double timeoutSeconds, std::string dataFolder) {
    rt::AppOptions options = rt::headlessOptions();
    options.web = std::make_unique<rt::CurlWebClient>(timeoutSeconds);
    options.dataFolder = std::move(dataFolder);
    return options;
}

// A PNG of `width` x `height` with noise in it, so its encoding is about as big as asked.
inline std::string noisyPng(int width, int height, uint32_t seed = 1) {
    rt::Image image(width, height);
    uint32_t x = seed * 2654435761u + 1;
    for (auto& b : image.pixels) {
        x = x * 1664525u + 1013904223u;
        b = static_cast<uint8_t>(x >> 24);
    }
    for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    const auto bytes = rt::encodePng(image, rt::png_compression::fast);
    return {bytes.begin(), bytes.end()};
}

class BannerFixture {
public:
    explicit BannerFixture(double timeoutSeconds = 2.0, std::string dataFolder = {})
        : app(curlOptions(timeoutSeconds, std::move(dataFolder))) {
        BannerSettings& s = bannerSettings(app);
        // Seven "/"-pieces, so the tap's analytics has its server name ("promo").
        s.servers = {server.base() + "/a/b/c/promo"};
        s.PACKAGE_NAME = "com.test.app";
        s.SIZE = "728x200";
        s.MARKET_NAME = "desktop";
        s.storePagePrefix = "https://store.test/app?id=";
        s.openUrl = [this](std::string_view url) {
            opened.emplace_back(url);
            return true;
        };
        s.dayOfMonth = [this] { return today; };
    }

    std::string path(const std::string& tail) const { return "/a/b/c/promo/com.test.app.728x200.desktop" + tail; }
    void serveList(const std::string& text) { server.route(path(".txt"), {200, text}); }
    void servePicture(int n, const std::string& png) { server.route(path("_" + std::to_string(n) + ".png"), {200, png}); }

    rt::GameObject& slot(const std::string& name) {
        auto& object = app.scene().createObject(name);
        object.addComponent<rt::UiRect>();
        object.addComponent<rt::UiImage>();
        return object;
    }

    // Steps frames (letting real time pass for the network) until `done` or `limit` game seconds.
    bool stepUntil(const std::function<bool()>& done, double limit = 5) {
        const double began = app.clock().time();
        while (app.clock().time() - began <= limit) {
            harness.frames(1);
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    // Game seconds with the network running alongside.
    void stepFor(double seconds) { stepUntil([] { return false; }, seconds); }

    int requestsFor(const std::string& tail) {
        int n = 0;
        for (const std::string& r : server.requests()) n += r.substr(0, r.find('?')) == path(tail);
        return n;
    }

    testing_http::LoopbackHttpServer server;  // before the App: it outlives the requests
    rt::App app;
    app::Harness harness{app};
    std::vector<std::string> opened;
    int today = 14;
};

}  // namespace ads::bannertest
