#pragma once
// A host for tests and bots: records every call with its frame and game time, and answers only
// what the test delivers (App::postHostCallback). Yes-or-no questions get the answer set here.
#include <map>
#include <string>
#include <vector>

#include "runtime/core/host_channel.h"

namespace rt {
class Clock;
}

namespace host {

struct RecordedCall {
    std::string method;
    std::string text;
    uint64_t frame = 0;
    double time = 0;  // scaled game seconds
};

class RecordingHost final : public rt::HostChannel {
public:
    explicit RecordingHost(const rt::Clock& clock) : clock_(clock) {}

    bool present() const override { return true; }
    void call(std::string_view method, std::string_view text) override;
    bool ask(std::string_view method) override;
    void update(double, std::vector<rt::HostCallback>&) override {}

    // The answer to `ask(method)`; false until set ("HasCameraaPremission" and the like).
    void setAnswer(std::string method, bool answer) { answers_[std::move(method)] = answer; }

    const std::vector<RecordedCall>& calls() const { return calls_; }
    // How many calls of `method` (with `text`, when given) were made.
    int count(std::string_view method) const;
    int count(std::string_view method, std::string_view text) const;
    void clear() { calls_.clear(); }

private:
    const rt::Clock& clock_;
    std::vector<RecordedCall> calls_;
    std::map<std::string, bool, std::less<>> answers_;
};

}  // namespace host
