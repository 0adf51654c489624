#include "host/auto_host.h"

namespace host {

void AutoHost::call(std::string_view method, std::string_view text) { callFor({}, method, text); }

void AutoHost::callFor(std::string_view receiver, std::string_view method, std::string_view text) {
    calls_.add({std::string(method), std::string(text), answers_.now(), false});
    answers_.take(method, text, receiver);
}

bool AutoHost::ask(std::string_view method) {
    calls_.add({std::string(method), "", answers_.now(), true});
    return answers_.ask(method);
}

void AutoHost::update(double realSeconds, std::vector<rt::HostCallback>& out) { answers_.update(realSeconds, out); }

bool AutoHost::pausesGame() const {
    // The adverts that play in front of the game on a phone; availability answers do not.
    for (AnswerKind kind : {AnswerKind::RewardedVideo, AnswerKind::RewardedInterstitial, AnswerKind::StartupAd})
        if (answers_.pendingOf(kind)) return true;
    return false;
}

}  // namespace host
