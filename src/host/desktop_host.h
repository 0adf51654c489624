#pragma once
// The simulated phone a desktop player sees: a host drawn over the game that takes the game's
// host calls as a phone would and shows them.
//
//   ShowBanner / HideBanner       a banner strip along the picture's bottom edge; the screen's
//                                 bottom inset while it shows (coveredInsets)
//   Eclipse_Reklame,              a full-screen advert; its close button comes after
//   reklama_Home_NoAdmob          desktop_timings::closeAfter (a countdown until then)
//   prikaziContinue               the start-up advert; closing it answers nastaviContinueIzAS
//   ShowRewardVide0,              a rewarded advert with a countdown and a bar; closing it after
//   showRewardedInterstitial      rewardedLength answers "watched", before it "cut short"
//   ImaLiVideoReward, ...         availability, answered after answer_delays::availability
//   show_custom_exit              "Quit Blaster Arcade?": Quit calls the quit function
//   RequestCameraPremission       Allow / Deny, answered to the stage; once allowed, never asked again
//   Flash                         a white flash over the picture, flashLength long; three a
//                                 second at most (minFlashGap), asks in between are dropped
//   Vibrate, Vibracija            the picture jolts for joltLength; controllers rumble
//   Rate, More, Share             the store links opened in the browser (web addresses only)
//   createDirectoryAndSaveFile    the PNG sent with callWithData saved in the gallery folder
//   ShareMore                     the gallery folder shown in the file manager
//   callFlurry_single, callFlurry a line in analytics.jsonl of the data folder
//
// Which answer goes where and when is HostAnswers' (host/host_answers.h); this host holds the
// drawn answers back until the player closes their card and ends them with finish(). Cards come
// one at a time; one asked for while another is up waits its turn, and its clock starts when it
// shows. A second request of a card that is already up or waiting is answered once, as a phone
// would.
//
// Unattended (headless, nobody to click), every card ends itself on its own time: adverts close
// when their close button would appear, rewarded ones when they have played (cut short instead
// after closeAfter when AnswerSettings::watchToEnd is false), the exit dialog is cancelled and
// the camera prompt answered with AnswerSettings::grantCamera.
//
// Time is the host's own real seconds, advanced by update(); nothing here reads a clock except
// the analytics' time stamps. Main thread only.
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/analytics_log.h"
#include "host/desktop_timings.h"
#include "host/gallery_saver.h"
#include "host/host_answers.h"
#include "host/overlay.h"
#include "host/overlay_layout.h"
#include "host/system_actions.h"
#include "runtime/core/host_channel.h"

namespace host {

class OverlayPainter;

struct DesktopHostOptions {
    std::string dataFolder;      // analytics.jsonl goes here; empty: no analytics are kept
    std::string picturesFolder;  // the gallery folder is made in it; empty: the user's pictures folder
    bool attended = true;        // false: nobody sees the cards, they end themselves
    // No fill, the receivers of the video status, and for unattended runs the player's choices.
    // The delays of the drawn answers are the host's own and are replaced.
    AnswerSettings answers;
    SystemActions system = SystemActions::desktop();
    std::function<void()> quit;          // the exit dialog's Quit (the App's quit)
    AnalyticsLog::WallClock wallClock;   // empty: the system clock
};

class DesktopHost final : public rt::HostChannel, public Overlay {
public:
    explicit DesktopHost(DesktopHostOptions options = {});
    ~DesktopHost() override;

    // --- rt::HostChannel
    bool present() const override { return true; }
    bool pausesGame() const override;
    void call(std::string_view method, std::string_view text) override;
    // Only the video-availability question is answered to the receiver that asked; every other
    // call is the plain one.
    void callFor(std::string_view receiver, std::string_view method, std::string_view text) override;
    void callWithData(std::string_view method, std::string_view text, std::span<const uint8_t> bytes) override;
    bool ask(std::string_view method) override;
    void update(double realSeconds, std::vector<rt::HostCallback>& out) override;
    // The banner's strip while it shows, so the game's UI keeps out from under it.
    rt::ScreenInsets coveredInsets(int screenWidth, int screenHeight) const override;

    // --- Overlay
    bool pointerDown(int pointer, rt::Vec2 gamePixels) override;
    bool pointerMove(int pointer, rt::Vec2 gamePixels) override;
    bool pointerUp(int pointer, rt::Vec2 gamePixels) override;
    bool backKey() override;
    void draw(rt::RenderDevice& device, rt::Rect gameViewport) override;
    rt::Vec2 jolt() const override;

    // --- what is showing, for the window and for tests
    // The picture the overlay is laid out in, game pixels; draw() sets it from its viewport.
    void setPictureSize(rt::Vec2 size) { picture_ = size; }
    rt::Vec2 pictureSize() const { return picture_; }
    std::optional<CardKind> card() const;
    size_t waitingCards() const { return cards_.empty() ? 0 : cards_.size() - 1; }
    // Seconds the card on top has shown.
    double cardSeconds() const;
    bool closeEnabled() const;
    // Where a tap presses `button` of the card on top, game pixels; nothing when it has none.
    std::optional<rt::Rect> buttonRect(OverlayButton button) const;
    bool bannerShown() const { return banner_; }
    // 1 while the flash is at full strength, falling to 0 at its end.
    float flashLevel() const;

    HostAnswers& answers() { return answers_; }
    const HostAnswers& answers() const { return answers_; }
    const GallerySaver& gallery() const { return gallery_; }
    const AnalyticsLog& analytics() const { return analytics_; }

private:
    struct Card {
        CardKind kind = CardKind::Interstitial;
        int variant = 0;      // which advert it shows
        double shownAt = -1;  // host seconds; -1 while it waits
    };

    void openCard(CardKind kind, int variant = 0);
    void closeCard(bool completed);
    void press(OverlayButton button);
    void endUnattended();
    std::optional<OverlayButton> buttonAt(rt::Vec2 p) const;
    bool owns(int pointer) const;
    void release(int pointer);
    void savePicture(std::string_view name, std::span<const uint8_t> png);

    DesktopHostOptions options_;
    HostAnswers answers_;
    GallerySaver gallery_;
    AnalyticsLog analytics_;
    std::deque<Card> cards_;
    bool banner_ = false;
    std::optional<double> flashAt_, joltAt_;  // host seconds
    rt::Vec2 picture_{1280, 720};

    std::vector<int> ownPointers_;  // presses the overlay took, until they lift
    std::optional<OverlayButton> pressed_;
    int pressedPointer_ = -1;

    std::unique_ptr<OverlayPainter> painter_;  // made on the first draw
};

}  // namespace host
