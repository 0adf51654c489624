#pragma once
// What a phone answers to the calls that expect an answer, after the delays a phone takes:
// "is a rewarded video ready?", "show it", the same for the rewarded interstitial, the start-up
// ad and the camera-permission prompt. Hosts that stand in for the phone (the headless AutoHost,
// the drawn DesktopHost) feed it every call and pass its answers on in their update().
//
// Times are the host's own real seconds, advanced by update(); nothing here reads a clock. At
// most one answer of each kind is pending for each receiver: a repeat of a request that is still
// running is taken but answered only once (a phone does not play two videos at a time either).
//
//   call                        answer (object: method "text")               after
//   ImaLiVideoReward            the one that asked: IzAS_statusRewardVideo   availability
//                               (AdManager unless another receiver is named;
//                               never while noFill is set)
//   ShowRewardVide0 ""          AdManager: IzAS_OdgledaoVideo / onIncomplete  rewardedVideo
//   ShowRewardVide0 placement   adsRewards: IzAS_OdgledaoVideo / IzAS_Nije_OdgledaoVideo
//                               with the placement                           rewardedVideo
//   ImaLiInterRewarded          AdManager: IzAS_statusRewardInt "ima" (""    availability
//                               while noInterFill is set)
//   showRewardedInterstitial    AdManager: IzAS_OdgledaoInter / onIncompleteRewInt
//                                                                            rewardedInterstitial
//   prikaziContinue             LoadScene: nastaviContinueIzAS               startupAd
//   RequestCameraPremission     ToyInst(Clone): GivePremissionToCameraFromAS "true" / "false"
//                                                                            cameraPrompt
//
// A video asked for while noFill is set cannot play: it is cut short after `availability`.
// ask("HasCameraaPremission") is true once a "true" answer has gone out; every other question is
// answered false. Main thread only.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/core/host_channel.h"

namespace host {

// How long a phone takes to answer, real seconds.
namespace answer_delays {
constexpr double availability = 0.3;          // the ad network says whether it has a fill
constexpr double rewardedVideo = 5.0;         // a rewarded video plays to its end
constexpr double rewardedInterstitial = 5.0;  // a rewarded interstitial plays to its end
constexpr double startupAd = 0.5;             // the start-up ad before the main scene
constexpr double cameraPrompt = 0.3;          // the player answers the camera-permission prompt
}  // namespace answer_delays

enum class AnswerKind { VideoStatus, RewardedVideo, InterStatus, RewardedInterstitial, StartupAd, CameraPrompt };

struct AnswerSettings {
    bool noFill = false;       // no rewarded video to be had
    bool noInterFill = false;  // no rewarded interstitial to be had
    bool watchToEnd = true;    // false: videos and rewarded interstitials are cut short
    bool grantCamera = true;   // the player's answer to the camera prompt
    // Real seconds; a DesktopHost that waits for the player sets the prompts it draws to a time
    // it never reaches and ends them with finish().
    double availabilityDelay = answer_delays::availability;
    double rewardedVideoDelay = answer_delays::rewardedVideo;
    double rewardedInterstitialDelay = answer_delays::rewardedInterstitial;
    double startupAdDelay = answer_delays::startupAd;
    double cameraPromptDelay = answer_delays::cameraPrompt;
};

struct PendingAnswer {
    AnswerKind kind = AnswerKind::VideoStatus;
    std::string placement;  // RewardedVideo only: the placement text, "" for the AdManager
    std::string receiver;   // VideoStatus only: the object that asked
    double dueAt = 0;       // host seconds
    bool completes = true;  // watched to the end / available / allowed
};

class HostAnswers {
public:
    explicit HostAnswers(AnswerSettings settings = {}) : settings_(std::move(settings)) {}

    // Changes apply to requests taken from then on.
    AnswerSettings& settings() { return settings_; }
    const AnswerSettings& settings() const { return settings_; }

    // Takes a call, made on behalf of `receiver` when one is named (else the usual one); true
    // when it is one that is answered here (it is then pending, or already was), false for every
    // other method.
    bool take(std::string_view method, std::string_view text, std::string_view receiver = {});
    bool ask(std::string_view method) const;

    // Advances the host's time and moves every due answer to `out`, earliest first.
    void update(double realSeconds, std::vector<rt::HostCallback>& out);

    // Ends the pending answers of `kind` now, as watched / allowed (`completed`) or as cut short
    // / denied; it goes out with the next update(). Ending an availability question as not
    // completed drops it unanswered. False when no answer of that kind is pending.
    bool finish(AnswerKind kind, bool completed);

    const std::vector<PendingAnswer>& pending() const { return pending_; }
    const PendingAnswer* pendingOf(AnswerKind kind) const;
    double now() const { return now_; }  // host seconds since it was made
    bool cameraPermission() const { return cameraPermission_; }

private:
    void schedule(AnswerKind kind, std::string_view placement, double delay, bool completes,
                  std::string_view receiver = {});
    void answer(const PendingAnswer& p, std::vector<rt::HostCallback>& out);

    AnswerSettings settings_;
    std::vector<PendingAnswer> pending_;
    double now_ = 0;
    bool cameraPermission_ = false;
};

}  // namespace host
