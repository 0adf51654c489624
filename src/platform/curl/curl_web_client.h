#pragma once
// The web client on libcurl's multi interface: every request is an easy handle on one multi
// handle, driven without blocking by poll() once a frame. No threads (curl's own resolver may use
// one internally, never calling back into the game). The limits of web_client.h hold; the
// timeout can be shortened for tests.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "runtime/core/web_client.h"

namespace rt {

class CurlWebClient : public WebClient {
public:
    explicit CurlWebClient(double timeoutSeconds = web_limits::timeoutSeconds);
    ~CurlWebClient() override;

    void poll() override;
    size_t pending() const override { return requests_.size() + refused_.size(); }

protected:
    uint64_t start(const std::string& url, Done done) override;
    void cancel(uint64_t id) override;
    uint64_t refuse(std::string url, std::string why, Done done) override;

private:
    struct Request;
    struct Refused {
        uint64_t id;
        std::string why;
        Done done;
    };
    struct Answer {
        uint64_t id;
        Done done;
        WebReply reply;
    };
    void finish(Request& request, int curlCode, std::vector<Answer>& answers);

    void* multi_ = nullptr;  // CURLM*
    double timeoutSeconds_;
    uint64_t nextId_ = 1;
    std::map<uint64_t, std::unique_ptr<Request>> requests_;
    std::vector<Refused> refused_;
    bool answering_ = false;
    std::vector<uint64_t> cancelledWhileAnswering_;
};

}  // namespace rt
