#pragma once
// The web client of runs without a network (tests, the headless bot): every request fails, on
// the next poll, as an unreachable server would. Nothing leaves the process.
#include <string>
#include <vector>

#include "runtime/core/web_client.h"

namespace rt {

class NullWebClient : public WebClient {
public:
    void poll() override;
    size_t pending() const override { return waiting_.size(); }
    // Addresses asked for so far, in order (refused ones too).
    const std::vector<std::string>& asked() const { return asked_; }

protected:
    uint64_t start(const std::string& url, Done done) override;
    void cancel(uint64_t id) override;
    uint64_t refuse(std::string url, std::string why, Done done) override;

private:
    struct Waiting {
        uint64_t id;
        std::string why;
        Done done;
    };
    uint64_t nextId_ = 1;
    std::vector<Waiting> waiting_;
    std::vector<std::string> asked_;
    bool answering_ = false;
    std::vector<uint64_t> cancelledWhileAnswering_;
};

}  // namespace rt
