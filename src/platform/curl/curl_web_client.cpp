/*
 * Runs web GETs alongside the frame loop and hands each result to its callback from poll. start
 * puts a Request on the multi handle; poll advances the transfers, lets finish turn the completed
 * ones into Answers, frees their handles and only then runs the callbacks. Requests that cannot
 * start go through refuse into refused_ and wait for the next poll, so a failure reaches the
 * callback the same way as a success and not from inside start. cancel drops a request without
 * calling its callback.
 */
#include "platform/curl/curl_web_client.h"

#include <curl/curl.h>

#include <algorithm>

#include "runtime/core/log.h"

namespace rt {

// One transfer in flight. It lives on the heap behind a unique_ptr because curl holds raw pointers
// to it and to its body, which must stay valid while the map changes.
struct CurlWebClient::Request {
    uint64_t id = 0;
    std::string url;
    CURL* easy = nullptr;
    Done done;
    std::vector<uint8_t> body;
    bool overCap = false;
};

namespace {

constexpr long maxRedirects = 3;
constexpr long connectTimeoutMs = 5000;

// Stops the transfer (curl takes a short count as an error) once the body would pass the cap.
size_t keepBody(char* data, size_t size, size_t count, void* user) {
    auto* body = static_cast<std::vector<uint8_t>*>(user);
    const size_t n = size * count;
    // A body that lands exactly on the cap is still kept; the first byte beyond it ends the
    // transfer.
    if (body->size() + n > web_limits::maxBodyBytes) return 0;
    body->insert(body->end(), data, data + n);
    return n;
}

bool curlReady() {
    // Once per process, before any handle; curl's own global state is its business.
    static const bool ready = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    return ready;
}

}  // namespace

CurlWebClient::CurlWebClient(double timeoutSeconds) : timeoutSeconds_(timeoutSeconds) {
    if (curlReady()) multi_ = curl_multi_init();
    if (!multi_) logError("web: libcurl could not start; every request will fail");
}

CurlWebClient::~CurlWebClient() {
    // Each easy handle must leave the multi handle before it is cleaned up, and the multi handle
    // goes last. Callbacks still waiting are dropped uncalled.
    for (auto& [id, request] : requests_) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), request->easy);
        curl_easy_cleanup(request->easy);
    }
    if (multi_) curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

// Takes an id from the same counter as real requests, so cancel can find either kind by id.
uint64_t CurlWebClient::refuse(std::string url, std::string why, Done done) {
    const uint64_t id = nextId_++;
    refused_.push_back({id, std::move(why), std::move(done)});
    (void)url;
    return id;
}

uint64_t CurlWebClient::start(const std::string& url, Done done) {
    CURL* easy = multi_ ? curl_easy_init() : nullptr;
    if (!easy) return refuse(url, "libcurl is not available", std::move(done));
    auto request = std::make_unique<Request>();
    request->id = nextId_++;
    request->url = url;
    request->easy = easy;
    request->done = std::move(done);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, maxRedirects);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // curl counts in milliseconds: 2.5 seconds becomes 2500. This limit covers the whole transfer,
    // connecting included.
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds_ * 1000));
    // Connecting never gets more time than the whole request: a 2 second timeout gives 2000 ms
    // here, a 20 second one 5000.
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, std::min(connectTimeoutMs, static_cast<long>(timeoutSeconds_ * 1000)));
    // Ends early when the server announces a length over the cap; keepBody catches bodies that
    // come without one.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(web_limits::maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, keepBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &request->body);
    // Lets poll get from a finished easy handle back to its Request.
    curl_easy_setopt(easy, CURLOPT_PRIVATE, request.get());
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "blaster-arcade");
    if (curl_multi_add_handle(static_cast<CURLM*>(multi_), easy) != CURLM_OK) {
        curl_easy_cleanup(easy);
        // The callback already moved into the request, so it is taken back from there. The
        // request's id is given up and refuse issues the next one.
        return refuse(url, "libcurl refused the request", std::move(request->done));
    }
    const uint64_t id = request->id;
    requests_.emplace(id, std::move(request));
    return id;
}

void CurlWebClient::cancel(uint64_t id) {
    // The answer may already sit in poll's local list, out of reach of the two containers below,
    // so the id is noted for poll to skip.
    if (answering_) cancelledWhileAnswering_.push_back(id);
    auto it = requests_.find(id);
    if (it != requests_.end()) {
        curl_multi_remove_handle(static_cast<CURLM*>(multi_), it->second->easy);
        curl_easy_cleanup(it->second->easy);
        requests_.erase(it);
        return;
    }
    std::erase_if(refused_, [id](const Refused& r) { return r.id == id; });
}

void CurlWebClient::finish(Request& request, int curlCode, std::vector<Answer>& answers) {
    WebReply reply;
    curl_easy_getinfo(request.easy, CURLINFO_RESPONSE_CODE, &reply.status);
    const auto code = static_cast<CURLcode>(curlCode);
    // keepBody's short count surfaces as a write error, so both codes mean the cap was hit.
    if (code == CURLE_WRITE_ERROR || code == CURLE_FILESIZE_EXCEEDED) {
        reply.error = concat("the answer is longer than ", web_limits::maxBodyBytes, " bytes");
    } else if (code != CURLE_OK) {
        reply.error = curl_easy_strerror(code);
    } else if (reply.status < 200 || reply.status > 299) {
        // curl reports a 404 as a completed transfer, so the status is checked apart from the curl
        // code. Such a reply carries no body.
        reply.error = concat("HTTP status ", reply.status);
    } else {
        reply.ok = true;
        reply.body = std::move(request.body);
    }
    if (!reply.ok) logWarning("web: GET ", request.url, " failed: ", reply.error);
    answers.push_back({request.id, std::move(request.done), std::move(reply)});
}

void CurlWebClient::poll() {
    // Answers are gathered first and handed out after: a callback may start or cancel requests.
    std::vector<Answer> answers;
    for (Refused& refused : refused_) {
        WebReply reply;
        reply.error = std::move(refused.why);
        answers.push_back({refused.id, std::move(refused.done), std::move(reply)});
    }
    // Cleared before the callbacks run, so a refusal made inside one stays queued for the next
    // poll.
    refused_.clear();
    if (multi_ && !requests_.empty()) {
        auto* multi = static_cast<CURLM*>(multi_);
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Request* request = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&request));
            // Read before the handle is removed, since removal invalidates the message.
            const int code = message->data.result;
            finish(*request, code, answers);
            curl_multi_remove_handle(multi, request->easy);
            curl_easy_cleanup(request->easy);
            requests_.erase(request->id);
        }
    }
    // A callback may drop another request's ticket whose answer is already gathered here.
    answering_ = true;
    for (Answer& answer : answers) {
        if (std::find(cancelledWhileAnswering_.begin(), cancelledWhileAnswering_.end(), answer.id) !=
            cancelledWhileAnswering_.end())
            continue;
        if (answer.done) answer.done(answer.reply);
    }
    answering_ = false;
    cancelledWhileAnswering_.clear();
}

}  // namespace rt
