// The libcurl web client against a real server on loopback: what arrives, what is refused, and
// that every failure is answered (never a stall, never a crash).
#include "platform/curl/curl_web_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "platform/loopback_http_server.h"
#include "platform/null/null_web_client.h"
#include "runtime/art/image.h"

namespace {
using namespace rt;
using testing_http::LoopbackHttpServer;
using testing_http::Route;

// Route bodies are strings, so the encoded bytes are copied one for one. The iterator pair carries
// the length, which keeps zero bytes inside the PNG from ending the string early.
std::string pngOf(int width, int height) {
    Image image(width, height, Color{0.2f, 0.6f, 0.9f, 1});
    const std::vector<uint8_t> bytes = encodePng(image);
    return {bytes.begin(), bytes.end()};
}

// Polls as the App's frames would until nothing is pending (or 5 s have gone).
void pump(WebClient& web) {
    // The deadline turns a lost reply into a failed assertion in the caller instead of a hung
    // test. The steady clock does not jump when the system time is changed, and the short sleep
    // leaves the server and the transfers time to run.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (web.pending() > 0 && std::chrono::steady_clock::now() < deadline) {
        web.poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

struct Fetch {
    const char* name;
    Route route;
    bool ok;
    const char* errorHas;  // a part of the error text
};

TEST(CurlWebClient, AnswersEveryKindOfReplyWithinItsLimits) {
    LoopbackHttpServer server;
    // A status of 200 is not enough for success: a reply cut short fails, and so does one a single
    // byte over maxBodyBytes, while exactly maxBodyBytes is accepted.
    const Fetch cases[] = {
        {"text", {200, "key=com.example.app"}, true, ""},
        {"empty body", {200, ""}, true, ""},
        {"missing", {404, "nope"}, false, "404"},
        {"server error", {500, "oops"}, false, "500"},
        {"cut short", {200, "abc", 100}, false, ""},
        {"oversized", {200, std::string(web_limits::maxBodyBytes + 1, 'x')}, false, "longer than"},
        {"just at the cap", {200, std::string(web_limits::maxBodyBytes, 'y')}, true, ""},
    };
    CurlWebClient web;
    // Sized once and not resized, since the callbacks write to their own element by index. All
    // requests are in flight together, so the answers may come in any order.
    std::vector<std::optional<WebReply>> replies(std::size(cases));
    // Tickets have to outlive the pump, because a request whose ticket is dropped is not answered.
    std::vector<WebTicket> tickets;
    for (size_t i = 0; i < std::size(cases); ++i) {
        server.route("/f" + std::to_string(i), cases[i].route);
        // The route was registered without the query, so these replies also depend on the server
        // matching the path alone. The index is captured by value because the loop variable moves
        // on.
        tickets.push_back(web.get(server.base() + "/f" + std::to_string(i) + "?q=1", [&replies, i](const WebReply& r) { replies[i] = r; }));
    }
    pump(web);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        // An empty optional means the callback did not run, which is a different fault from a
        // reply with ok false.
        ASSERT_TRUE(replies[i].has_value());
        EXPECT_EQ(replies[i]->ok, cases[i].ok) << replies[i]->error;
        if (cases[i].ok) EXPECT_EQ(replies[i]->text(), cases[i].route.body);
        else {
            // A failed reply hands over no body, even for the 404 and the 500, where the server
            // did send text.
            EXPECT_TRUE(replies[i]->body.empty());
            EXPECT_NE(replies[i]->error.find(cases[i].errorHas), std::string::npos) << replies[i]->error;
        }
    }
}

TEST(CurlWebClient, ASilentServerTimesOutAndOnlyWebAddressesAreFetched) {
    LoopbackHttpServer server;
    server.route("/hang", {.hang = true});
    // The client gives up after 0.3 s, far inside the pump's 5 s, so the hanging request is ended
    // by the client's own limit.
    CurlWebClient web(0.3);
    std::optional<WebReply> hung, file, gopher;
    auto a = web.get(server.base() + "/hang", [&](const WebReply& r) { hung = r; });
    auto b = web.get("file:///etc/passwd", [&](const WebReply& r) { file = r; });
    auto c = web.get("gopher://127.0.0.1/", [&](const WebReply& r) { gopher = r; });
    EXPECT_FALSE(file.has_value()) << "answered from poll, never inside get";
    pump(web);
    ASSERT_TRUE(hung && file && gopher);
    EXPECT_FALSE(hung->ok);
    EXPECT_FALSE(file->ok);
    EXPECT_FALSE(gopher->ok);
    // The one request seen is /hang; the file address did not turn into traffic, and the timed-out
    // request was not sent again.
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST(CurlWebClient, RedirectsToOtherSchemesAreNotFollowed) {
    LoopbackHttpServer server;
    CurlWebClient web;
    // A 302 with a Location to file: would hand over a local file; curl must refuse it.
    server.route("/go", {302, "", 0, false, "file:///etc/hostname"});
    // The counterpart to /go: a redirect that stays on http is followed, so the refusal is about
    // the scheme and not about redirects as such.
    server.route("/hop", {302, "", 0, false, server.base() + "/there"});
    server.route("/there", {200, "arrived"});
    std::optional<WebReply> refused, followed;
    auto t = web.get(server.base() + "/go", [&](const WebReply& r) { refused = r; });
    auto u = web.get(server.base() + "/hop", [&](const WebReply& r) { followed = r; });
    pump(web);
    ASSERT_TRUE(refused && followed);
    EXPECT_FALSE(refused->ok);
    EXPECT_TRUE(refused->body.empty());
    EXPECT_TRUE(followed->ok) << followed->error;
    EXPECT_EQ(followed->text(), "arrived");
}

TEST(CurlWebClient, PicturesAreDecodedOnlyWhenWholeAndWithinTheCap) {
    LoopbackHttpServer server;
    // The damaged cases are cut from this same picture, so they differ from the good one only in
    // length. For the size limit, a side of exactly maxImageSide passes and one pixel more fails;
    // a height of 2 keeps those pictures small.
    const std::string good = pngOf(64, 32);
    struct Case {
        const char* name;
        std::string body;
        bool ok;
    } cases[] = {
        {"a picture", good, true},
        {"truncated", good.substr(0, good.size() / 2), false},
        {"header only", good.substr(0, 30), false},
        {"not a png", "GIF89a and so on", false},
        {"too wide", pngOf(web_limits::maxImageSide + 1, 2), false},
        {"at the cap", pngOf(web_limits::maxImageSide, 2), true},
    };
    CurlWebClient web;
    std::vector<std::optional<WebImageReply>> replies(std::size(cases));
    std::vector<WebTicket> tickets;
    for (size_t i = 0; i < std::size(cases); ++i) {
        server.route("/p" + std::to_string(i) + ".png", {200, cases[i].body});
        tickets.push_back(web.getImage(server.base() + "/p" + std::to_string(i) + ".png",
                                       [&replies, i](const WebImageReply& r) { replies[i] = r; }));
    }
    pump(web);
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_TRUE(replies[i].has_value());
        EXPECT_EQ(replies[i]->ok, cases[i].ok) << replies[i]->error;
        // The byte count tells what was received, so it is filled in even when the picture is then
        // refused.
        EXPECT_EQ(replies[i]->bytes, cases[i].body.size());
    }
    // The sides differ, so a swap of width and height would show.
    EXPECT_EQ(replies[0]->image.width, 64);
    EXPECT_EQ(replies[0]->image.height, 32);
}

TEST(WebClient, ADroppedTicketIsNeverAnsweredOnEitherBackend) {
    LoopbackHttpServer server;
    server.route("/t", {200, "x"});
    CurlWebClient curl;
    NullWebClient none;
    // The same steps run through the base class, which holds both backends to one rule for dropped
    // tickets.
    for (WebClient* web : {static_cast<WebClient*>(&curl), static_cast<WebClient*>(&none)}) {
        bool called = false;
        bool otherCalled = false;
        WebTicket dropped = web->get(server.base() + "/t", [&](const WebReply&) { called = true; });
        // Declared ahead of the request that drops it, because that callback captures it by
        // reference. It is filled in afterwards, which works since callbacks run from poll and not
        // from get.
        WebTicket second;
        // The first answer drops the second request, whose answer may already be gathered.
        WebTicket first = web->get(server.base() + "/t", [&](const WebReply&) { second.reset(); });
        second = web->get(server.base() + "/t", [&](const WebReply&) { otherCalled = true; });
        dropped.reset();
        pump(*web);
        EXPECT_FALSE(called);
        EXPECT_FALSE(otherCalled);
        // Dropped requests must leave the pending count as well, or the pump would sit out its 5
        // s.
        EXPECT_EQ(web->pending(), 0u);
    }
}

TEST(NullWebClient, FailsEveryRequestOnTheNextPoll) {
    NullWebClient web;
    std::optional<WebReply> reply;
    auto t = web.get("https://example.com/x", [&](const WebReply& r) { reply = r; });
    EXPECT_FALSE(reply);
    web.poll();
    ASSERT_TRUE(reply);
    EXPECT_FALSE(reply->ok);
    // The refused request is still recorded, so tests can check which address was wanted.
    EXPECT_EQ(web.asked(), std::vector<std::string>{"https://example.com/x"});
}

}  // namespace
