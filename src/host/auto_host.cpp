#include "host/auto_host.h"

#include <algorithm>

namespace host {

void AutoHost::call(std::string_view method, std::string_view text) { callFor({}, method, text); }

void AutoHost::callFor(std::string_view receiver, std::string_view method, std::string_view text) {
    calls_.push_back({std::string(method), std::string(text), answers_.now(), false});
    answers_.take(method, text, receiver);
}

bool AutoHost::ask(std::string_view method) {
    calls_.push_back({std::string(method), "", answers_.now(), true});
    return answers_.ask(method);
}

void AutoHost::update(double realSeconds, std::vector<rt::HostCallback>& out) { answers_.update(realSeconds, out); }

int AutoHost::count(std::string_view method) const {
    return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const HeardCall& c) { return c.method == method; }));
}

int AutoHost::count(std::string_view method, std::string_view text) const {
    return static_cast<int>(
        std::count_if(calls_.begin(), calls_.end(), [&](const HeardCall& c) { return c.method == method && c.text == text; }));
}

bool AutoHost::pausesGame() const {
    // The adverts that play in front of the game on a phone; availability answers do not.
    for (AnswerKind kind : {AnswerKind::RewardedVideo, AnswerKind::RewardedInterstitial, AnswerKind::StartupAd})
        if (answers_.pendingOf(kind)) return true;
    return false;
}

}  // namespace host
