#pragma once
// A host that answers like a phone would, with nothing drawn: for the headless bot and for tests
// that want the whole round trip. Every call and question is written down; the ones a phone
// answers are answered after the delays in host/host_answers.h (real seconds, as given to
// update()); the rest are only written down.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "host/host_answers.h"
#include "runtime/core/call_tally.h"
#include "runtime/core/host_channel.h"

namespace host {

struct HeardCall {
    std::string method;
    std::string text;
    double time = 0;        // the host's real seconds when it came
    bool question = false;  // made through ask()
};

class AutoHost final : public rt::HostChannel {
public:
    explicit AutoHost(AnswerSettings settings = {}) : answers_(std::move(settings)) {}

    bool present() const override { return true; }
    bool pausesGame() const override;
    void call(std::string_view method, std::string_view text) override;
    void callFor(std::string_view receiver, std::string_view method, std::string_view text) override;
    bool ask(std::string_view method) override;
    void update(double realSeconds, std::vector<rt::HostCallback>& out) override;

    // The answer logic, for its settings (no fill, cut-short videos) and what is pending.
    HostAnswers& answers() { return answers_; }
    const HostAnswers& answers() const { return answers_; }

    // The latest rt::CallTally::keptRecords calls and questions, oldest first; a long run keeps
    // only their counts beyond that.
    const std::deque<HeardCall>& calls() const { return calls_.recent(); }
    // How many calls or questions of `method` (with `text`, when given) came.
    int count(std::string_view method) const { return calls_.count(method); }
    int count(std::string_view method, std::string_view text) const { return calls_.count(method, text); }
    void clear() { calls_.clear(); }

private:
    HostAnswers answers_;
    rt::CallTally<HeardCall> calls_;
};

}  // namespace host
