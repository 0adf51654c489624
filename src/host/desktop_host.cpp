/*
 * Turns the game's host calls into a banner, cards, flashes, jolts and desktop actions, and turns
 * taps on the cards back into answers for the game. A call that owes an answer is handed to
 * answers_.take() and normally queues a card in cards_; closeCard() ends the request with
 * finish(), and update() passes the result out. Flashes, jolts and card clocks all read
 * answers_.now(), so they move only with update(). Button and banner hit tests use picture_, which
 * draw() refreshes, so pointer positions must be in that picture's pixels.
 */
#include "host/desktop_host.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "host/overlay_painter.h"
#include "host/overlay_view.h"
#include "host/store_links.h"
#include "runtime/core/log.h"

namespace host {
namespace {

// A time HostAnswers never reaches: the drawn answers wait for their card to end them.
constexpr double never = std::numeric_limits<double>::infinity();
// Frames add up their real seconds in floating point; a moment reached within this is reached.
constexpr double slack = 1e-9;  // seconds
constexpr float pi = 3.14159265f;

namespace jolt_shape {
// At 60 frames a second the cosine in jolt() reads 1, -1, 1 on successive frames, so the picture
// flips from side to side.
constexpr float sideways = 30;  // Hz: about one swing a frame at 60 frames a second
// Slower than the sideways swing: at 60 frames a second the sine runs 0, 0.87, -0.87 and repeats
// every three frames.
constexpr float upDown = 20;    // Hz
constexpr float upDownShare = 0.5f;
}  // namespace jolt_shape

namespace advert {
constexpr int houseAd = 1;  // "reklama_Home_NoAdmob": the maker's own advert for its other games
}  // namespace advert

// Overrides just the four delays whose answers a card gives; with an endless delay they can end
// only through finish(). Availability keeps its own delay, and noFill, watchToEnd and grantCamera
// pass through as set.
AnswerSettings drawnAnswers(AnswerSettings s) {
    s.rewardedVideoDelay = never;
    s.rewardedInterstitialDelay = never;
    s.startupAdDelay = never;
    s.cameraPromptDelay = never;
    return s;
}

// Only meaningful for kinds that answered() accepts: an interstitial or the exit dialog would fall
// into the default and end the camera's request, so closeCard() checks answered() first.
AnswerKind answerOf(CardKind kind) {
    switch (kind) {
        case CardKind::StartupAd: return AnswerKind::StartupAd;
        case CardKind::RewardedVideo: return AnswerKind::RewardedVideo;
        case CardKind::RewardedInterstitial: return AnswerKind::RewardedInterstitial;
        default: return AnswerKind::CameraPrompt;
    }
}

bool answered(CardKind kind) {
    return kind == CardKind::StartupAd || isRewarded(kind) || kind == CardKind::CameraPrompt;
}

}  // namespace

// answers_, gallery_ and analytics_ read options_ after the argument has been moved into it, so
// options_ must stay declared ahead of them in the class.
DesktopHost::DesktopHost(DesktopHostOptions options)
    : options_(std::move(options)),
      answers_(drawnAnswers(options_.answers)),
      gallery_(options_.picturesFolder),
      analytics_(options_.dataFolder, options_.wallClock) {}

// Defined here because the header only forward-declares OverlayPainter, and destroying the
// unique_ptr needs the full type.
DesktopHost::~DesktopHost() = default;

// ---------------------------------------------------------------------------------------------
// Calls

void DesktopHost::call(std::string_view method, std::string_view text) {
    if (method == "ShowBanner") {
        banner_ = true;
    } else if (method == "HideBanner") {
        banner_ = false;
    } else if (method == "Eclipse_Reklame") {
        openCard(CardKind::Interstitial, 0);
    } else if (method == "reklama_Home_NoAdmob") {
        // Shares its kind with the plain interstitial, so openCard() drops it while one of those
        // is up or waiting; the variant only changes what is drawn and where the action button
        // leads.
        openCard(CardKind::Interstitial, advert::houseAd);
    } else if (method == "prikaziContinue") {
        // The request is registered before its card opens, so it is already with HostAnswers when
        // closing the card calls finish().
        answers_.take(method, text);
        openCard(CardKind::StartupAd);
    } else if (method == "ShowRewardVide0") {
        answers_.take(method, text);
        // Without a fill there is no video to show; HostAnswers cuts the request short.
        if (!answers_.settings().noFill) openCard(CardKind::RewardedVideo);
    } else if (method == "showRewardedInterstitial") {
        answers_.take(method, text);
        openCard(CardKind::RewardedInterstitial);
    } else if (method == "ImaLiVideoReward" || method == "ImaLiInterRewarded") {
        // No card here: the answer comes out of answers_.update() once its delay has passed.
        answers_.take(method, text);
    } else if (method == "show_custom_exit") {
        openCard(CardKind::ExitDialog);
    } else if (method == "RequestCameraPremission") {
        answers_.take(method, text);
        // A phone asks once; after that the permission is simply there.
        if (answers_.cameraPermission()) answers_.finish(AnswerKind::CameraPrompt, true);
        else openCard(CardKind::CameraPrompt);
    } else if (method == "Flash") {
        // Whoever asks, the screen never flashes more than three times a second.
        if (!flashAt_ || answers_.now() - *flashAt_ >= desktop_timings::minFlashGap) flashAt_ = answers_.now();
    } else if (method == "Vibrate" || method == "Vibracija") {
        // A new call restarts the jolt at full strength, even in the middle of an earlier one.
        joltAt_ = answers_.now();
        if (options_.system.rumble) options_.system.rumble(desktop_timings::rumbleLength);
    } else if (method == "Rate") {
        openWebAddress(options_.system, store_links::ratePage());
    } else if (method == "More") {
        openWebAddress(options_.system, store_links::makerPage);
    } else if (method == "Share") {
        openWebAddress(options_.system, store_links::sharePage());
    } else if (method == "ShareMore") {
        if (gallery_.ensureFolder() && options_.system.openFolder) options_.system.openFolder(gallery_.folder());
    } else if (method == "createDirectoryAndSaveFile") {
        // Reached only when the name comes without bytes; callWithData() picks it out before
        // call() sees it.
        rt::logWarning("desktop host: createDirectoryAndSaveFile '", text, "' came without the picture; nothing saved");
    } else if (method == "callFlurry_single") {
        analytics_.event(text);
    } else if (method == "callFlurry") {
        analytics_.eventWithParam(text);
    } else {
        rt::logDebug("desktop host: no phone feature behind '", method, "'");
    }
}

void DesktopHost::callFor(std::string_view receiver, std::string_view method, std::string_view text) {
    if (method == "ImaLiVideoReward") answers_.take(method, text, receiver);
    else call(method, text);
}

void DesktopHost::callWithData(std::string_view method, std::string_view text, std::span<const uint8_t> bytes) {
    if (method == "createDirectoryAndSaveFile") savePicture(text, bytes);
    else call(method, text);
}

void DesktopHost::savePicture(std::string_view name, std::span<const uint8_t> png) { gallery_.save(name, png); }

bool DesktopHost::ask(std::string_view method) { return answers_.ask(method); }

// Measures the banner for the screen size passed in, not for picture_, so the inset fits the
// screen the caller lays out.
rt::ScreenInsets DesktopHost::coveredInsets(int screenWidth, int screenHeight) const {
    if (!banner_ || screenWidth <= 0 || screenHeight <= 0) return {};
    rt::ScreenInsets covered;
    covered.bottom = bannerRect({static_cast<float>(screenWidth), static_cast<float>(screenHeight)}).height;
    return covered;
}

void DesktopHost::update(double realSeconds, std::vector<rt::HostCallback>& out) {
    // Comes first so that now(), and with it every card time checked below, already includes this
    // frame.
    answers_.update(realSeconds, out);
    if (!options_.attended) {
        endUnattended();
    } else if (card() == CardKind::StartupAd && cardSeconds() + slack >= desktop_timings::startupAdGivesUp) {
        // The loading screen waits for this answer; a player who walked away still gets the game.
        closeCard(true);
    }
    answers_.update(0, out);  // what the closed cards answered goes out in this frame
}

// Ends the front card once its time is up, then looks at the next. That one's clock has only just
// started, so time left over from a long frame is not credited to it.
void DesktopHost::endUnattended() {
    const AnswerSettings& s = answers_.settings();
    while (const auto kind = card()) {
        // Ten steps of 0.1 add up to 0.9999999999999999; without the slack a limit of 1 would be
        // met a frame late.
        const double t = cardSeconds() + slack;
        bool ended = false;
        bool completed = true;
        switch (*kind) {
            case CardKind::Interstitial:
            case CardKind::StartupAd: ended = t >= desktop_timings::closeAfter; break;
            case CardKind::RewardedVideo:
            case CardKind::RewardedInterstitial:
                completed = s.watchToEnd;
                // watchToEnd picks both the moment and the result, matching what press() would
                // report for a close at that time.
                ended = t >= (completed ? desktop_timings::rewardedLength : desktop_timings::closeAfter);
                break;
            case CardKind::ExitDialog:
                // Quitting happens only in press() on Confirm, so an unattended run never quits
                // through this dialog.
                completed = false;
                ended = t >= desktop_timings::closeAfter;
                break;
            case CardKind::CameraPrompt:
                completed = s.grantCamera;
                ended = t >= answer_delays::cameraPrompt;
                break;
        }
        if (!ended) return;
        closeCard(completed);
    }
}

// ---------------------------------------------------------------------------------------------
// Cards

void DesktopHost::openCard(CardKind kind, int variant) {
    // Looks at waiting cards as well as the one on top, so two requests for a rewarded video in a
    // row give one card and one finish().
    if (std::any_of(cards_.begin(), cards_.end(), [kind](const Card& c) { return c.kind == kind; })) return;
    cards_.push_back({kind, variant, -1});
    // Only a card that found the queue empty starts its clock now; the others keep -1 until
    // closeCard() brings them to the front.
    if (cards_.size() == 1) cards_.front().shownAt = answers_.now();
}

void DesktopHost::closeCard(bool completed) {
    if (cards_.empty()) return;
    const Card closing = cards_.front();
    cards_.pop_front();
    // The press belonged to the card just removed. Forgetting it stops the finger's lift from
    // pressing a button at the same spot on the next card; the pointer stays in ownPointers_, so
    // the lift is still kept from the game.
    pressed_.reset();
    pressedPointer_ = -1;
    if (answered(closing.kind)) {
        // The start-up advert lets the game go on however it ended.
        answers_.finish(answerOf(closing.kind), closing.kind == CardKind::StartupAd || completed);
    }
    if (!cards_.empty()) cards_.front().shownAt = answers_.now();
}

std::optional<CardKind> DesktopHost::card() const {
    if (cards_.empty()) return std::nullopt;
    return cards_.front().kind;
}

double DesktopHost::cardSeconds() const {
    if (cards_.empty() || cards_.front().shownAt < 0) return 0;
    return answers_.now() - cards_.front().shownAt;
}

// Only adverts make the player wait; the exit dialog and camera prompt may be closed at once.
bool DesktopHost::closeEnabled() const {
    const auto kind = card();
    if (!kind) return false;
    return !isAdCard(*kind) || cardSeconds() + slack >= desktop_timings::closeAfter;
}

std::optional<rt::Rect> DesktopHost::buttonRect(OverlayButton button) const {
    const auto kind = card();
    if (!kind) return std::nullopt;
    const rt::Rect r = buttonHitRect(*kind, button, picture_);
    if (r.width <= 0 || r.height <= 0) return std::nullopt;
    return r;
}

std::optional<OverlayButton> DesktopHost::buttonAt(rt::Vec2 p) const {
    for (const OverlayButton b : {OverlayButton::Close, OverlayButton::Action, OverlayButton::Confirm, OverlayButton::Dismiss}) {
        const auto r = buttonRect(b);
        if (!r || !r->contains(p)) continue;
        // Stops the search instead of trying the other buttons, so a tap on the close button
        // during the countdown cannot fall through to one overlapping it.
        if (b == OverlayButton::Close && !closeEnabled()) return std::nullopt;
        return b;
    }
    return std::nullopt;
}

void DesktopHost::press(OverlayButton button) {
    const auto kind = card();
    if (!kind) return;
    switch (button) {
        case OverlayButton::Close:
            // A rewarded card can be closed from closeAfter on, but counts as watched only from
            // rewardedLength; closing it in between answers "cut short".
            if (closeEnabled()) closeCard(!isRewarded(*kind) || cardSeconds() + slack >= desktop_timings::rewardedLength);
            break;
        case OverlayButton::Action: {
            const bool house = *kind == CardKind::Interstitial && cards_.front().variant == advert::houseAd;
            // Leaves the card open, so its clock runs on while the browser shows the page.
            openWebAddress(options_.system, house ? std::string(store_links::makerPage) : store_links::ratePage());
            break;
        }
        case OverlayButton::Confirm:
            // kind is a copy taken before the card is removed, so the check below still means the
            // card that was confirmed, not the next in the queue.
            closeCard(true);
            if (*kind == CardKind::ExitDialog) {
                rt::logInfo("desktop host: the player quits from the exit dialog");
                if (options_.quit) options_.quit();
            }
            break;
        case OverlayButton::Dismiss: closeCard(false); break;
    }
}

// ---------------------------------------------------------------------------------------------
// Input

bool DesktopHost::owns(int pointer) const {
    return std::find(ownPointers_.begin(), ownPointers_.end(), pointer) != ownPointers_.end();
}

void DesktopHost::release(int pointer) { std::erase(ownPointers_, pointer); }

bool DesktopHost::pointerDown(int pointer, rt::Vec2 p) {
    if (card()) {
        if (!owns(pointer)) ownPointers_.push_back(pointer);
        // The first finger on a button keeps it; a second finger is owned but cannot take over the
        // press. A finger that missed every button leaves the way free for the next.
        if (!pressed_) {
            pressed_ = buttonAt(p);
            pressedPointer_ = pressed_ ? pointer : -1;
        }
        return true;
    }
    if (banner_ && bannerRect(picture_).contains(p)) {
        // A tap on the banner is the banner's; a fake advert leads nowhere.
        if (!owns(pointer)) ownPointers_.push_back(pointer);
        return true;
    }
    return false;
}

// While a card is up, moves of fingers the game already held are taken too.
bool DesktopHost::pointerMove(int pointer, rt::Vec2) { return owns(pointer) || card().has_value(); }

bool DesktopHost::pointerUp(int pointer, rt::Vec2 p) {
    // A finger that went down before the card opened is not owned, so its lift still reaches the
    // game and no press is left hanging there.
    if (!owns(pointer)) return false;
    release(pointer);
    if (pointer == pressedPointer_) {
        const auto was = pressed_;
        pressed_.reset();
        pressedPointer_ = -1;
        // A button acts on the lift, and only if the finger is still over the same one; sliding
        // off cancels it.
        if (was && buttonAt(p) == was) press(*was);
    }
    return true;
}

bool DesktopHost::backKey() {
    const auto kind = card();
    if (!kind) return false;
    // As on a phone: back closes what may be closed and is swallowed while an advert must play.
    if (isAdCard(*kind)) {
        // Goes through press(), so back on a rewarded advert follows the same watched or cut-short
        // rule as a tap.
        if (closeEnabled()) press(OverlayButton::Close);
    } else {
        press(OverlayButton::Dismiss);
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Drawing

float DesktopHost::flashLevel() const {
    if (!flashAt_) return 0;
    const double t = answers_.now() - *flashAt_;
    constexpr double full = desktop_timings::flashLength * 0.6;  // then a quick fade
    if (t >= desktop_timings::flashLength - slack) return 0;
    if (t <= full) return 1;
    // Falls in a straight line over the last 40% of the flash: at 80% of its length the level is 1
    // - 0.2 / 0.4 = 0.5.
    return static_cast<float>(1 - (t - full) / (desktop_timings::flashLength - full));
}

rt::Vec2 DesktopHost::jolt() const {
    if (!joltAt_) return {0, 0};
    const auto t = static_cast<float>(answers_.now() - *joltAt_);
    if (t >= desktop_timings::joltLength) return {0, 0};
    // Scales the swing with the shorter side: 1280 by 720 gives 1, 2560 by 1440 gives 2. The lower
    // bound of one pixel keeps the unit above zero for an empty picture.
    const float unit = std::max(1.0f, std::min(picture_.x, picture_.y)) / 720.0f;
    // Fades evenly to nothing, so halfway through joltLength the swing is half as wide.
    const float a = desktop_timings::joltAmplitude * unit * (1 - t / static_cast<float>(desktop_timings::joltLength));
    // Whole pixels, so the shaken picture stays sharp.
    return {std::round(a * std::cos(2 * pi * jolt_shape::sideways * t)),
            std::round(a * jolt_shape::upDownShare * std::sin(2 * pi * jolt_shape::upDown * t))};
}

void DesktopHost::draw(rt::RenderDevice& device, rt::Rect gameViewport) {
    if (gameViewport.width <= 0 || gameViewport.height <= 0) return;
    // Set before the early return below, so hit tests follow a resized window even in frames with
    // nothing to draw. An empty viewport keeps the last good size.
    picture_ = {gameViewport.width, gameViewport.height};
    OverlayScene scene;
    scene.picture = picture_;
    scene.banner = banner_;
    if (!cards_.empty()) {
        scene.card = cards_.front().kind;
        scene.variant = cards_.front().variant;
        scene.seconds = cardSeconds();
        scene.closeEnabled = closeEnabled();
        scene.pressed = pressed_;
    }
    scene.flash = flashLevel();
    if (!overlayVisible(scene)) return;
    if (!painter_) painter_ = std::make_unique<OverlayPainter>();
    painter_->begin(device, gameViewport);
    drawOverlay(*painter_, scene);
    painter_->end();
}

bool DesktopHost::pausesGame() const {
    // Adverts and the system's camera prompt cover the game as on a phone; the exit dialog is the
    // game's own and leaves it running.
    const auto shown = card();
    // Only the card on top counts: an advert waiting behind the exit dialog does not pause the
    // game until it shows.
    return shown && *shown != CardKind::ExitDialog;
}

}  // namespace host
