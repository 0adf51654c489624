/*
 * Checks addresses before a request starts and pictures before they are decoded, leaving the
 * transfer itself to the backend's virtual methods. getText and getImage wrap the caller's
 * callback and go through get, so they share its address check. An accepted address goes to start
 * and a rejected one to refuse; both yield an id that the returned ticket can cancel.
 */
#include "runtime/core/web_client.h"

#include <algorithm>
#include <cctype>
#include <memory>

#include "runtime/core/log.h"

namespace rt {
namespace {

// The prefix must be lower case, as only the text is lowered. The cast matters because tolower is
// undefined for negative char values.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// The caller makes sure four bytes exist from `at`; 00 00 04 00 gives 1024.
uint32_t bigEndian32(const std::vector<uint8_t>& b, size_t at) {
    return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) | uint32_t{b[at + 3]};
}

constexpr uint8_t pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// 8 + 4 + 4 + 4 + 4 bytes, which puts the width at 16 and the height at 20.
constexpr size_t pngHeaderEnd = 24;  // signature, IHDR length and type, width, height

}  // namespace

WebTicket& WebTicket::operator=(WebTicket&& other) noexcept {
    if (this != &other) {
        // Cancels the request held so far; emptying `other` below keeps its destructor from
        // cancelling the one taken over.
        reset();
        client_ = other.client_;
        id_ = other.id_;
        other.client_ = nullptr;
        other.id_ = 0;
    }
    return *this;
}

void WebTicket::reset() {
    // A ticket is not told when its request is answered, so cancel can receive the id of one that
    // has ended.
    if (client_ && id_) client_->cancel(id_);
    client_ = nullptr;
    id_ = 0;
}

bool isHttpAddress(std::string_view url) {
    for (std::string_view scheme : {std::string_view{"http://"}, std::string_view{"https://"}})
        if (startsWithNoCase(url, scheme)) return url.size() > scheme.size() && url[scheme.size()] != '/';
    return false;
}

WebImageReply decodeWebImage(const std::vector<uint8_t>& bytes) {
    WebImageReply reply;
    reply.bytes = bytes.size();
    // The size test comes first because the comparisons and both size reads below index up to byte
    // 23.
    if (bytes.size() < pngHeaderEnd || !std::equal(std::begin(pngSignature), std::end(pngSignature), bytes.begin()) ||
        bytes[12] != 'I' || bytes[13] != 'H' || bytes[14] != 'D' || bytes[15] != 'R') {
        reply.error = "not a PNG file";
        return reply;
    }
    const uint32_t width = bigEndian32(bytes, 16);
    const uint32_t height = bigEndian32(bytes, 20);
    const auto cap = static_cast<uint32_t>(web_limits::maxImageSide);
    // Compared unsigned, so a declared side of 0xFFFFFFFF is refused rather than becoming
    // negative; past this point both sides fit an int.
    if (width == 0 || height == 0 || width > cap || height > cap) {
        reply.error = concat("a picture of ", width, "x", height, " pixels (at most ", cap, " a side)");
        return reply;
    }
    std::optional<Image> image = decodePng(bytes, static_cast<int>(width), static_cast<int>(height));
    if (!image) {
        reply.error = "a broken PNG file";
        return reply;
    }
    reply.ok = true;
    reply.image = std::move(*image);
    return reply;
}

WebTicket WebClient::get(std::string_view url, Done done) {
    std::string address{url};
    if (!isHttpAddress(address)) {
        logWarning("web: refused '", address, "': only http and https addresses are fetched");
        return {this, refuse(std::move(address), "not an http or https address", std::move(done))};
    }
    return {this, start(address, std::move(done))};
}

WebTicket WebClient::getText(std::string_view url, std::function<void(bool, const std::string&)> done) {
    return get(url, [done = std::move(done)](const WebReply& reply) { done(reply.ok, reply.ok ? reply.text() : std::string{}); });
}

WebTicket WebClient::getImage(std::string_view url, ImageDone done) {
    // The address is copied because the view's text may be gone when the answer arrives.
    return get(url, [done = std::move(done), where = std::string{url}](const WebReply& reply) {
        if (!reply.ok) {
            WebImageReply failed;
            failed.error = reply.error;
            done(failed);
            return;
        }
        WebImageReply image = decodeWebImage(reply.body);
        if (!image.ok) logWarning("web: rejected the picture from '", where, "': ", image.error);
        done(image);
    });
}

}  // namespace rt
