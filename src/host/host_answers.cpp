/*
 * Keeps a queue of answers that fall due on a clock moved only by update(). take() turns a known
 * call into a PendingAnswer, fixing its delay and outcome from the settings of that moment;
 * finish() can change both while it waits. update() removes what is due and answer() turns it into
 * a callback appended to the caller's vector, so nothing is delivered from inside take() or
 * finish(). The camera permission that ask() reads changes only when a prompt's answer goes out.
 */
#include "host/host_answers.h"

#include "host/receivers.h"

namespace host {
namespace {
// Frames add up their real seconds in floating point; a due time reached within this is reached.
constexpr double dueSlack = 1e-9;  // seconds

std::string text(std::string_view s) { return std::string(s); }
}  // namespace

// True means the method was recognised, not that an answer will follow: ImaLiVideoReward with
// noFill set returns true and queues nothing.
bool HostAnswers::take(std::string_view method, std::string_view text, std::string_view receiver) {
    const AnswerSettings& s = settings_;
    if (method == "ImaLiVideoReward") {
        // Both ad facades ask this, with the same call: each hears its own answer.
        const std::string_view asker = receiver.empty() ? receivers::adManager : receiver;
        if (!s.noFill) schedule(AnswerKind::VideoStatus, "", s.availabilityDelay, true, asker);
    } else if (method == "ShowRewardVide0") {
        // With the default delays, a video asked for at 2.0 without a fill is answered as
        // incomplete at 2.3; with one, the answer comes at 7.0.
        if (s.noFill) schedule(AnswerKind::RewardedVideo, text, s.availabilityDelay, false);
        else schedule(AnswerKind::RewardedVideo, text, s.rewardedVideoDelay, s.watchToEnd);
    } else if (method == "ImaLiInterRewarded") {
        // Unlike the video question, this one is answered even without a fill; the completes flag
        // carries the result to answer().
        schedule(AnswerKind::InterStatus, "", s.availabilityDelay, !s.noInterFill);
    } else if (method == "showRewardedInterstitial") {
        schedule(AnswerKind::RewardedInterstitial, "", s.rewardedInterstitialDelay, s.watchToEnd);
    } else if (method == "prikaziContinue") {
        schedule(AnswerKind::StartupAd, "", s.startupAdDelay, true);
    } else if (method == "RequestCameraPremission") {
        schedule(AnswerKind::CameraPrompt, "", s.cameraPromptDelay, s.grantCamera);
    } else {
        return false;
    }
    return true;
}

bool HostAnswers::ask(std::string_view method) const {
    return method == "HasCameraaPremission" && cameraPermission_;
}

void HostAnswers::schedule(AnswerKind kind, std::string_view placement, double delay, bool completes,
                           std::string_view receiver) {
    // The placement is not compared, so asking for a second placement while a video is pending is
    // dropped and only the first is answered.
    for (const PendingAnswer& p : pending_)
        if (p.kind == kind && p.receiver == receiver) return;
    pending_.push_back({kind, std::string(placement), std::string(receiver), now_ + delay, completes});
}

// Gives the oldest request of the kind. The pointer goes into pending_, so do not keep it across
// take(), finish() or update().
const PendingAnswer* HostAnswers::pendingOf(AnswerKind kind) const {
    for (const PendingAnswer& p : pending_)
        if (p.kind == kind) return &p;
    return nullptr;
}

bool HostAnswers::finish(AnswerKind kind, bool completed) {
    const bool question = kind == AnswerKind::VideoStatus || kind == AnswerKind::InterStatus;
    bool found = false;
    // Runs through the whole list because two receivers can each have a VideoStatus pending, and
    // both are ended.
    for (auto it = pending_.begin(); it != pending_.end();) {
        if (it->kind != kind) {
            ++it;
            continue;
        }
        found = true;
        if (question && !completed) {
            it = pending_.erase(it);
            continue;
        }
        it->completes = completed;
        // Due at the current time, so even an update(0) sends it, after anything that was due
        // earlier.
        it->dueAt = now_;
        ++it;
    }
    return found;
}

void HostAnswers::update(double realSeconds, std::vector<rt::HostCallback>& out) {
    // Ten steps of 0.1 add up to slightly less than 1.0; dueSlack still lets an answer due at 1.0
    // out on the tenth.
    now_ += realSeconds;
    // Only a few answers are ever pending (one of each kind, per receiver), so picking the earliest
    // again and again is cheap and keeps the order of answers the order of their due times.
    for (;;) {
        auto earliest = pending_.end();
        // The strict comparison between due times leaves ties in the order they were requested.
        for (auto it = pending_.begin(); it != pending_.end(); ++it)
            if (it->dueAt <= now_ + dueSlack && (earliest == pending_.end() || it->dueAt < earliest->dueAt))
                earliest = it;
        if (earliest == pending_.end()) return;
        // Taken out before the erase, which would invalidate the iterator.
        const PendingAnswer due = std::move(*earliest);
        pending_.erase(earliest);
        answer(due, out);
    }
}

void HostAnswers::answer(const PendingAnswer& p, std::vector<rt::HostCallback>& out) {
    const std::string adManager = text(receivers::adManager);
    switch (p.kind) {
        case AnswerKind::VideoStatus:
            out.push_back({p.receiver, "IzAS_statusRewardVideo", ""});
            break;
        case AnswerKind::RewardedVideo:
            if (p.placement.empty())
                out.push_back({adManager, p.completes ? "IzAS_OdgledaoVideo" : "onIncomplete", ""});
            else
                out.push_back({text(receivers::adsRewards), p.completes ? "IzAS_OdgledaoVideo" : "IzAS_Nije_OdgledaoVideo",
                               p.placement});
            break;
        case AnswerKind::InterStatus:
            out.push_back({adManager, "IzAS_statusRewardInt", p.completes ? "ima" : ""});
            break;
        case AnswerKind::RewardedInterstitial:
            out.push_back({adManager, p.completes ? "IzAS_OdgledaoInter" : "onIncompleteRewInt", ""});
            break;
        case AnswerKind::StartupAd:
            out.push_back({text(receivers::loadScene), "nastaviContinueIzAS", ""});
            break;
        case AnswerKind::CameraPrompt:
            // Set before the callback is handed over, so a game that asks on hearing the answer
            // gets the new value. A later refusal sets it back to false.
            cameraPermission_ = p.completes;
            out.push_back({text(receivers::toyInst), "GivePremissionToCameraFromAS", p.completes ? "true" : "false"});
            break;
    }
}

}  // namespace host
