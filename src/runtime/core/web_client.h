#pragma once
// Web GET for the game: text, bytes and pictures, answered on the main thread.
//
// A request is started with get / getText / getImage and answered by its callback from poll(),
// which the App calls once a frame (after the host's answers); never from inside the call that
// started it. The returned WebTicket owns the request: dropping it (or the sequence or component
// that holds it) cancels the request and its callback never runs, so a callback may safely use
// whatever lives as long as its ticket.
//
// Limits every backend keeps: only http:// and https:// addresses (others fail at once, logged),
// at most `timeoutSeconds` a request from start to last byte, a body of at most `maxBodyBytes`
// (longer ones fail), redirects only to http and https. Any status outside 200..299 is a failure.
// Pictures must be PNG files that declare at most maxImageSide pixels a side and decode fully;
// anything else fails with the reason logged. Main thread only; nothing here blocks.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/art/image.h"

namespace rt {

namespace web_limits {
constexpr double timeoutSeconds = 10;                 // seconds from start to last byte
constexpr size_t maxBodyBytes = 2 * 1024 * 1024;      // bytes
constexpr int maxImageSide = 2048;                    // pixels
}  // namespace web_limits

struct WebReply {
    bool ok = false;
    long status = 0;            // the HTTP status; 0 when no answer came
    std::string error;          // why it failed; empty when ok
    std::vector<uint8_t> body;  // the bytes that came, only when ok

    std::string text() const { return {body.begin(), body.end()}; }
};

struct WebImageReply {
    bool ok = false;
    std::string error;
    size_t bytes = 0;  // size of the file as it came over the wire
    Image image;       // only when ok
};

class WebClient;

// Owns one request (see the header comment). Move-only; an empty ticket owns nothing.
class WebTicket {
public:
    WebTicket() = default;
    WebTicket(WebClient* client, uint64_t id) : client_(client), id_(id) {}
    WebTicket(WebTicket&& other) noexcept { *this = std::move(other); }
    WebTicket& operator=(WebTicket&& other) noexcept;
    WebTicket(const WebTicket&) = delete;
    WebTicket& operator=(const WebTicket&) = delete;
    ~WebTicket() { reset(); }

    // Cancels the request if it is still running.
    void reset();
    bool empty() const { return id_ == 0; }

private:
    WebClient* client_ = nullptr;
    uint64_t id_ = 0;
};

// True for an http:// or https:// address (scheme in any case) with a host after it.
bool isHttpAddress(std::string_view url);

// Checks a PNG's declared size against the cap before decoding it. Fails (with the reason) on
// anything that is not a complete, readable PNG within web_limits::maxImageSide.
WebImageReply decodeWebImage(const std::vector<uint8_t>& bytes);

class WebClient {
public:
    using Done = std::function<void(const WebReply&)>;
    using ImageDone = std::function<void(const WebImageReply&)>;

    virtual ~WebClient() = default;

    WebTicket get(std::string_view url, Done done);
    WebTicket getText(std::string_view url, std::function<void(bool ok, const std::string& text)> done);
    WebTicket getImage(std::string_view url, ImageDone done);

    // Runs the callbacks of the requests that have ended since the last poll.
    virtual void poll() = 0;
    // Requests started and not yet answered or cancelled.
    virtual size_t pending() const = 0;

protected:
    // `url` is already known to be an http or https address. Returns the request's id (not 0).
    virtual uint64_t start(const std::string& url, Done done) = 0;
    virtual void cancel(uint64_t id) = 0;
    // An id for a request refused before it started: answered (as failed) by the next poll.
    virtual uint64_t refuse(std::string url, std::string why, Done done) = 0;

private:
    friend class WebTicket;
};

}  // namespace rt
