/*
 * Runs the weapon carousel: a step moves the shared weaponPosition, stores it, redraws the picture
 * and then lets the lock check decide which reward panel is up. The counters sit in Statics, kept
 * by the App, so the class-wide calls and the component work on the same values. An unlock takes
 * three stages: an ad is shown, a delayed call reads whether it was finished and stores the
 * unlock, and a short wait then clears the panels. Delayed calls go by name, so they depend on the
 * bindings made in awake. Whatever shows a reward panel must run before upaliMiniGames, which
 * clears the panels at the last position.
 */
#include "shell/menu_holder_s.h"

#include <cassert>

#include "ads/ad_manager.h"
#include "host/system_actions.h"
#include "runtime/core/app.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/log.h"
#include "runtime/ui/ui_image.h"
#include "runtime/ui/ui_text.h"
#include "shell/flitto_scr.h"
#include "shell/text_manager.h"
#include "shell/the_game.h"

namespace shell {
namespace {
using ads::AdManager;
constexpr const char* mainSceneName = "mainScene";
constexpr rt::Color lockedTint{0.22f, 0.24f, 0.32f, 1};

// The key uses the 0-based position while analytics report position + 1: position 13 is stored as
// "gunUnlocked13" and reported as weapon 14.
std::string gunKey(int position) { return menu_holder_keys::gunUnlocked + std::to_string(position); }

// The effect labels for analytics: the three switchable effects by number, blank for a ramp.
std::string effectLabel(int effect) {
    switch (effect) {
        case 8: return "MotionBlur";
        case 9: return "NoiseAndScratches";
        case 10: return "VignneteAndChrAberr";
        default: return " ";
    }
}
}  // namespace

menuHolderS::Statics& menuHolderS::statics(rt::App& app) { return app.shared().get<Statics>(); }

menuHolderS::Statics& menuHolderS::statics() {
    // The assert guards debug builds only; with NDEBUG a missing App would be dereferenced, so
    // callers must make sure one exists.
    rt::App* app = rt::App::current();
    assert(app && "menuHolderS used without an App");
    return statics(*app);
}

bool menuHolderS::offerDue(int clickedBackBtn, int showLockedWeapons) {
    // Fresh players see more locked pictures before the offer; regulars fewer; and from the
    // seventh return on (but for 8 and 10) we stop nagging.
    switch (clickedBackBtn) {
        // The tests are for equality, not "at least", so the count has to land on the threshold
        // exactly. That works because checkRewardWeapons raises it by one at a time and zeroes it
        // when an offer is due.
        case 0: return showLockedWeapons == 5;
        case 1: case 2: case 3: case 4: return showLockedWeapons == 3;
        case 5: case 6: case 8: case 10: return showLockedWeapons == 2;
        default: return false;
    }
}

bool menuHolderS::isLocked(rt::App& app, int position) {
    // Low positions are free without a look at the store; from 13 on a missing key reads as 0 and
    // so means locked. The mini-games entry is not known here, so a caller that may pass the last
    // position has to exclude it, as showPicture does.
    if (position < menu_holder_tuning::firstLocked) return false;
    return app.prefs().getInt(gunKey(position), 0) == 0;
}

void menuHolderS::countReturn(rt::App& app) {
    Statics& s = statics(app);
    ++s.ClickedBackBtn;
    // The threshold in offerDue counts within one visit: after the first return, the third locked
    // picture of that visit brings the offer, whatever was seen before.
    s.ShowLockedWeapons = 0;
    s.CanShowIntRew = true;
}

// --- lifecycle ---------------------------------------------------------------------------------

void menuHolderS::awake() {
    // A carousel that fails to claim the instance binds nothing, and the isInstance checks in
    // onEnable and start keep it from touching the shared state.
    if (!claimInstance()) return;
    // These names are also what invoke uses inside this class ("clearBusy", "Unlock", "UnlockInt",
    // "afterEffectUnlock" and the availability checks), so a name changed here must change there
    // too.
    bind("nextWeapon", &menuHolderS::nextWeapon);
    bind("prevWeapon", &menuHolderS::prevWeapon);
    bind("RightBut", &menuHolderS::RightBut);
    bind("leftButton", &menuHolderS::leftButton);
    bind("PrikaziRewardVideo", &menuHolderS::PrikaziRewardVideo);
    bind("PrikaziRewardInt", &menuHolderS::PrikaziRewardInt);
    bind("CancelRewInt", &menuHolderS::CancelRewInt);
    bind("rate", &menuHolderS::rate);
    bind("rateNotSure", &menuHolderS::rateNotSure);
    bind("rateNo", &menuHolderS::rateNo);
    bind("ratePanelFlurry", &menuHolderS::ratePanelFlurry);
    bind("rateNaExitFlurry", &menuHolderS::rateNaExitFlurry);
    bind("share", &menuHolderS::share);
    bind("more", &menuHolderS::more);
    bind("Showbanner", &menuHolderS::Showbanner);
    bind("playSnd", &menuHolderS::playSnd);
    bind("Otvori_URL", &menuHolderS::Otvori_URL);
    bind("siblingAppFlurry", &menuHolderS::siblingAppFlurry);
    bind("openMiniGames", &menuHolderS::openMiniGames);
    bind("checkRewardWeapons", &menuHolderS::checkRewardWeapons);
    bind("RatePanelTurnOn", &menuHolderS::RatePanelTurnOn);
    bind("CheckIfVideoAvailable", &menuHolderS::CheckIfVideoAvailable);
    bind("CheckIfInterRewardedAvailable", &menuHolderS::CheckIfInterRewardedAvailable);
    bind("Unlock", &menuHolderS::Unlock);
    bind("afterEffectUnlock", &menuHolderS::afterEffectUnlock);
    bind("UnlockInt", &menuHolderS::UnlockInt);
    bind("upaliMiniGames", &menuHolderS::upaliMiniGames);
    bind("clearBusy", &menuHolderS::clearBusy);
}

void menuHolderS::onEnable() {
    if (!isInstance()) return;
    Statics& s = statics(app());
    const int last = positionCount() - 1;
    // The position is read afresh on each showing, so one stored while the menu was hidden takes
    // effect when it appears.
    s.weaponPosition = app().prefs().getInt(menu_holder_keys::weaponPosition, 0);
    // With no pictures, last is -1, so even a stored 0 is logged and set to 0 again; showPicture
    // then returns before indexing. The corrected value reaches the store only with the next step.
    if (s.weaponPosition < 0 || s.weaponPosition > last) {
        rt::logWarning("stored weaponPosition ", s.weaponPosition, " is out of 0..", last, "; starting at 0");
        s.weaponPosition = 0;
    }
    if (rt::GameObject* picture = scene().resolve(ImageToChange)) weaponAud = picture->getComponent<rt::AudioSource>();
    // An offer whose countdown stopped when the menu went away would come back frozen, and its
    // video would never start: it lapses, and may come again.
    if (shown(rewardInterstPanel)) {
        setShown(rewardInterstPanel, false);
        s.CanShowIntRew = true;
    }
    showPicture();
    if (s.weaponPosition >= menu_holder_tuning::firstLocked) checkRewardWeapons();
    else hideRewardPanels();
    showPage(menuInterger);
    // Must come after checkRewardWeapons: the mini-games entry has no unlock key, so that check
    // would treat it as a locked weapon and put up its panel, which this call takes down.
    upaliMiniGames();
}

void menuHolderS::start() {
    if (!isInstance()) return;
    menuInterger = 1;
    // Pages are counted once, here. While the total is 0 the page buttons do nothing.
    menuTotal = 0;
    if (rt::GameObject* holder = scene().resolve(menuHolder))
        menuTotal = static_cast<int>(holder->transform().children().size());
    showPage(1);
    // The flag starts out false; without this line no offer could appear until countReturn had
    // run.
    statics(app()).CanShowIntRew = true;
    RatePanelTurnOn();
}

void menuHolderS::onDestroy() {
    releaseInstance();
}

// --- stepping ------------------------------------------------------------------------------------

void menuHolderS::nextWeapon() { step(+1); }
void menuHolderS::prevWeapon() { step(-1); }

void menuHolderS::step(int delta) {
    const int count = positionCount();
    if (count == 0) return;
    FlittoScr::Statics& flitto = FlittoScr::statics(app());
    // A step during the guard is dropped, not queued: position, store and picture stay as they
    // were.
    if (flitto.flittoIde) return;
    if (FlittoScr* picture = FlittoScr::Instance(app())) {
        if (delta > 0) picture->FlittoDesno();
        else picture->FlittoLevo();
    }
    // The picture's own timer may be missing (no FlittoScr in a bare test scene); ours guards too.
    flitto.flittoIde = true;

    Statics& s = statics(app());
    // Adding count keeps the sum from going negative, since % keeps the sign in C++. With 21
    // pictures, back from 0 gives (0 - 1 + 21) % 21 = 20, and forward from 20 gives 42 % 21 = 0.
    s.weaponPosition = (s.weaponPosition + delta + count) % count;
    // onEnable reloads the position from here, so a step that was not stored would be undone by
    // hiding and showing the menu.
    app().prefs().setInt(menu_holder_keys::weaponPosition, s.weaponPosition);
    app().prefs().flush();

    showPicture();
    playSnd();
    if (s.weaponPosition < menu_holder_tuning::firstLocked) hideRewardPanels();
    else checkRewardWeapons();
    // Last on purpose, as in onEnable: it removes the lock panel the check above may have shown
    // for the mini-games entry.
    upaliMiniGames();
    // A delayed call, not a sequence: it must clear the guard even when the menu is hidden before
    // it runs (back, or a weapon chosen at once), or every later step would be refused.
    invoke("clearBusy", menu_holder_tuning::stepGuard);
}

void menuHolderS::clearBusy() { FlittoScr::statics(app()).flittoIde = false; }

void menuHolderS::showPicture() {
    const int position = statics(app()).weaponPosition;
    // Protects the index into weaponsImages, for instance when the list is empty.
    if (position < 0 || position >= positionCount()) return;
    const bool miniGames = position == positionCount() - 1;
    const bool locked = !miniGames && isLocked(app(), position);
    if (rt::GameObject* picture = scene().resolve(ImageToChange))
        if (auto* image = picture->getComponent<rt::UiImage>()) {
            image->sprite = weaponsImages[position];
            // A locked weapon shows as a dark silhouette under its padlock.
            image->color = locked ? lockedTint : rt::Color::white();
        }
    if (rt::GameObject* label = scene().resolve(NameText))
        if (auto* text = label->getComponent<rt::UiText>())
            text->text = position < static_cast<int>(weaponNames.size()) ? TextManager::GetText(weaponNames[position])
                                                                        : std::string();
    setShown(LockOverlay, locked);
    // A locked weapon is chosen by unlocking it first; the mini-games entry has its own button.
    setShown(SelectButton, !locked && !miniGames);
    if (rt::GameObject* dots = scene().resolve(PageDots)) {
        // The index advances for a child without an image too, so the order of the children has to
        // match the positions.
        int i = 0;
        for (rt::Transform* dot : dots->transform().children()) {
            if (auto* image = dot->gameObject().getComponent<rt::UiImage>()) {
                const bool here = i == position;
                image->color = here ? rt::Color::hex(0xffd23f) : rt::Color::white().withAlpha(0.35f);
                dot->setLocalScale(here ? rt::Vec3(1.5f, 1.5f, 1) : rt::Vec3(1, 1, 1));
            }
            ++i;
        }
    }
}

void menuHolderS::upaliMiniGames() {
    if (statics(app()).weaponPosition == positionCount() - 1) {
        hideRewardPanels();
        setShown(MoreGamesObj, true);
    } else {
        setShown(MoreGamesObj, false);
    }
}

void menuHolderS::playSnd() {
    // The source may sit on a hidden or disabled object; the sound is then skipped, and the step
    // goes on without it.
    if (weaponAud && swapW && weaponAud->isActiveAndEnabled()) weaponAud->playOneShot(swapW);
}

// --- locks and the rewarded-interstitial offer ---------------------------------------------------

void menuHolderS::checkRewardWeapons() {
    if (scene().name() != mainSceneName) return;
    AdManager::Statics& ads = AdManager::statics(app());
    if (!ads.imaRewardVideo)
        if (AdManager* manager = AdManager::Instance()) manager->ImaLiVideoReward();
    Statics& s = statics(app());
    // Reads the key directly, without the lower bound that isLocked applies: at a position below
    // 13 the missing key would look like a lock. Callers therefore check firstLocked first, as
    // step and onEnable do.
    if (app().prefs().getInt(gunKey(s.weaponPosition), 0) != 0) {
        hideRewardPanels();
        showPicture();
        return;
    }
    // Off and on again, so its showing animation starts over for this picture.
    setShown(rewardPanel, false);
    setShown(rewardPanel, true);
    if (!ads.imaRewardInt) AdManager::DaLiImaRewInt();
    // Counts showings, not different weapons: coming back to the same locked picture counts again.
    // With no returns yet, the fifth showing makes the offer due.
    ++s.ShowLockedWeapons;
    if (offerDue(s.ClickedBackBtn, s.ShowLockedWeapons)) {
        ShowInterRewPanel();
        // Zeroed even when ShowInterRewPanel returned without an offer, so a missed chance comes
        // round only after another full count.
        s.ShowLockedWeapons = 0;
    }
}

void menuHolderS::ShowInterRewPanel() {
    Statics& s = statics(app());
    // With no ad ready, the offer is dropped for now and only the request goes out, so the
    // countdown never starts without an ad at hand.
    if (!AdManager::statics(app()).imaRewardInt) {
        AdManager::DaLiImaRewInt();
        return;
    }
    if (!s.CanShowIntRew) return;
    startSequence(countdown(), "countdown");
    // The offer shows the weapon it is for, in its colours: the lock panel's silhouette goes.
    if (rt::GameObject* offered = scene().resolve(OfferPicture))
        if (auto* image = offered->getComponent<rt::UiImage>(); image && s.weaponPosition < positionCount())
            image->sprite = weaponsImages[s.weaponPosition];
    setShown(rewardInterstPanel, true);
    setShown(rewardPanel, false);
    // Sent before checkRewardWeapons zeroes the count, so it carries the number that triggered the
    // offer, for example "CBB : 0  ShowLockedWeapons : 5".
    AdManager::FlurryStackedEvent("ClickedBackBtn : ", "CBB : " + std::to_string(s.ClickedBackBtn) +
                                                           "  ShowLockedWeapons : " +
                                                           std::to_string(s.ShowLockedWeapons));
    AdManager::FlurrySingle("PrikazanInterRewPanel!!!");
    s.CanShowIntRew = false;
}

// Shows 5 for 0.75 seconds, then 4, 3, 2 and 1 for a second each, 4.75 seconds in total; 0 is
// never shown. The ad flag is read again at the end because it may have changed during the wait.
rt::Sequence menuHolderS::countdown() {
    timer = menu_holder_tuning::countdownFrom;
    if (TimerTxt) TimerTxt->text = std::to_string(timer);
    co_await rt::seconds(menu_holder_tuning::countdownFirst);
    while (timer > 1) {
        --timer;
        if (TimerTxt) TimerTxt->text = std::to_string(timer);
        co_await rt::seconds(menu_holder_tuning::countdownStep);
    }
    if (AdManager::statics(app()).imaRewardInt) {
        PrikaziRewardInt();
    } else {
        AdManager::DaLiImaRewInt();
        CancelRewInt();
    }
}

void menuHolderS::CancelRewInt() {
    // Stops the countdown first, or it would go on to start the ad the player has just declined.
    stopAllSequences();
    Statics& s = statics(app());
    // Both values must be set before checkRewardWeapons, which counts the current picture at once:
    // -2 becomes -1, and with no returns yet six more locked pictures are needed to reach 5. That
    // call also brings the lock panel back.
    s.ShowLockedWeapons = menu_holder_tuning::declinedOffer;
    s.CanShowIntRew = true;
    setShown(rewardInterstPanel, false);
    checkRewardWeapons();
    AdManager::FlurrySingle("CancelRewInt!!!");
}

void menuHolderS::PrikaziRewardInt() {
    if (AdManager::statics(app()).imaRewardInt) {
        AdManager::ShowRewardedInterstitial();
        invoke("UnlockInt", menu_holder_tuning::unlockDelay);
    } else {
        setShown(NoVideoPanel, true);
        // The delayed call only asks for an ad again; this class does not retry the show by
        // itself.
        invoke("CheckIfInterRewardedAvailable", menu_holder_tuning::availabilityDelay);
    }
}

void menuHolderS::CheckIfInterRewardedAvailable() { AdManager::DaLiImaRewInt(); }

void menuHolderS::UnlockInt() {
    // An ad that was not finished leaves the store and the panels untouched.
    if (!AdManager::statics(app()).didFinishInterRewarded) return;
    const int position = statics(app()).weaponPosition;
    app().prefs().setInt(gunKey(position), 1);
    app().prefs().flush();
    kojeOruzje = position + 1;
    AdManager::FlurrySingle("Reward_Unlock_IntRew: " + std::to_string(kojeOruzje));
    startSequence(afterInterUnlock(), "afterInterUnlock");
}

rt::Sequence menuHolderS::afterInterUnlock() {
    co_await rt::seconds(menu_holder_tuning::afterUnlockInt);
    hideRewardPanels();
    Statics& s = statics(app());
    // Starting from -1 makes the next offer one picture later than after a plain reset: six locked
    // pictures instead of five with no returns yet.
    s.ShowLockedWeapons = menu_holder_tuning::usedOffer;
    s.CanShowIntRew = true;
    s.unlockEff = false;
    // Redraws after the key was stored, which removes the dark tint and the padlock and brings
    // back the select button.
    showPicture();
}

// --- rewarded video ------------------------------------------------------------------------------

bool menuHolderS::stageUp() const {
    _TheGame* game = _TheGame::Instance();
    if (!game) return false;
    const rt::GameObject* canvas = scene().resolve(game->InGameCanvas);
    // Looks at the whole hierarchy, so a canvas that is on under a hidden parent counts as down.
    // Without a game or canvas the answer is false, and a video then unlocks a weapon.
    return canvas && canvas->activeInHierarchy();
}

void menuHolderS::PrikaziRewardVideo() {
    if (AdManager::statics(app()).imaRewardVideo) {
        // Unlock sets this again from stageUp, so the state 1.25 seconds later decides between an
        // effect and a weapon.
        statics(app()).unlockEff = stageUp();
        AdManager::ShowRewardVideo();
        invoke("Unlock", menu_holder_tuning::unlockDelay);
    } else {
        setShown(NoVideoPanel, true);
        invoke("CheckIfVideoAvailable", menu_holder_tuning::availabilityDelay);
    }
}

void menuHolderS::CheckIfVideoAvailable() {
    if (AdManager* manager = AdManager::Instance()) manager->ImaLiVideoReward();
}

void menuHolderS::Unlock() {
    if (!AdManager::statics(app()).didFinishWatchingVideo) return;
    Statics& s = statics(app());
    s.unlockEff = stageUp();
    // With the stage up and effect 9 pending, "UnlockedEff9" is stored and kojeOruzje becomes 10;
    // with the stage down at position 14, "gunUnlocked14" is stored and kojeOruzje becomes 15.
    if (s.unlockEff) {
        app().prefs().setInt(menu_holder_keys::UnlockedEff + std::to_string(effectToUnlock), 1);
        app().prefs().flush();
        kojeOruzje = effectToUnlock + 1;
        EffType = effectLabel(effectToUnlock);
    } else {
        app().prefs().setInt(gunKey(s.weaponPosition), 1);
        app().prefs().flush();
        kojeOruzje = s.weaponPosition + 1;
    }
    // The carousel is hidden while the stage is up, and a hidden object runs no sequence: the
    // effect's unlock ends by a delayed call, which goes on regardless.
    if (s.unlockEff) invoke("afterEffectUnlock", menu_holder_tuning::afterUnlock);
    else startSequence(afterVideoUnlock(), "afterVideoUnlock");
}

void menuHolderS::afterEffectUnlock() {
    setShown(watchVideoEffPanel, false);
    AdManager::FlurrySingle("Effect_Unlocked: " + EffType);
    // Calling an empty std::function throws, so the hook is tested in case no panel has set it.
    if (hideEffectLock) hideEffectLock(effectToUnlock);
    statics(app()).unlockEff = false;
}

// Unlike afterInterUnlock, this leaves ShowLockedWeapons and CanShowIntRew alone, so the count
// towards the next offer carries on.
rt::Sequence menuHolderS::afterVideoUnlock() {
    co_await rt::seconds(menu_holder_tuning::afterUnlock);
    hideRewardPanels();
    AdManager::FlurrySingle("Weapon_Unlocked: " + std::to_string(kojeOruzje));
    showPicture();
    statics(app()).unlockEff = false;
}

// --- rate panel ------------------------------------------------------------------------------------

void menuHolderS::RatePanelTurnOn() {
    rated = app().prefs().getInt(menu_holder_keys::rated, 0);
    noOfStarts = app().prefs().getInt(menu_holder_keys::noOfStarts, 0);
    // A stored count of 3 is the first that shows the panel, and only while rated is still 0. This
    // method never hides it; the answer buttons do.
    if (rated == 0 && noOfStarts > 2) setShown(ratePanel, true);
}

void menuHolderS::rate() {
    if (AdManager* manager = AdManager::Instance()) manager->RateApp();
    setShown(ratePanel, false);
}

void menuHolderS::rateNotSure() {
    // Only the count is cleared, so the question returns once the stored starts pass 2 again.
    noOfStarts = 0;
    app().prefs().setInt(menu_holder_keys::noOfStarts, 0);
    app().prefs().flush();
    setShown(ratePanel, false);
}

void menuHolderS::rateNo() {
    // Stored as well as set, so RatePanelTurnOn stays quiet in later runs too.
    rated = 1;
    app().prefs().setInt(menu_holder_keys::rated, 1);
    app().prefs().flush();
    setShown(ratePanel, false);
}

void menuHolderS::ratePanelFlurry() { AdManager::FlurrySingle("rate_panel"); }
void menuHolderS::rateNaExitFlurry() { AdManager::FlurrySingle("Rate_Na_ExitPanel"); }

// --- pages and small buttons ---------------------------------------------------------------------

void menuHolderS::RightBut() {
    if (menuTotal <= 0) return;
    // Pages wrap at both ends: with three pages, right from 3 shows 1 and left from 1 shows 3.
    showPage(menuInterger >= menuTotal ? 1 : menuInterger + 1);
}

void menuHolderS::leftButton() {
    if (menuTotal <= 0) return;
    showPage(menuInterger <= 1 ? menuTotal : menuInterger - 1);
}

void menuHolderS::showPage(int page) {
    menuInterger = page;
    rt::GameObject* holder = scene().resolve(menuHolder);
    if (!holder) return;
    int i = 1;
    // Pages are numbered from 1 in child order. A page outside that range would switch every child
    // off, so callers keep it between 1 and menuTotal.
    for (rt::Transform* child : holder->transform().children()) child->gameObject().setActive(i++ == page);
}

void menuHolderS::share() {
    if (AdManager* manager = AdManager::Instance()) manager->ShareApp();
}
void menuHolderS::more() { AdManager::MoreGames(); }
void menuHolderS::Showbanner() { AdManager::ShowBanner(); }

void menuHolderS::Otvori_URL(const std::string& url) {
    // Only web addresses leave the game; anything else a button was given is refused and logged.
    host::openWebAddress(host::SystemActions::desktop(), url);
}

void menuHolderS::siblingAppFlurry() { AdManager::FlurrySingle("ExitPanel_Sibling_Jigsaw_Click"); }

void menuHolderS::openMiniGames() {
    _TheGame* game = _TheGame::Instance();
    if (!game) return;
    // The banner goes only once the hub has been found, so a missing hub leaves the menu as it
    // was.
    if (rt::GameObject* hub = scene().resolve(game->MiniGames1)) {
        hub->setActive(true);
        AdManager::HideBanner();
    }
}

// --- helpers ---------------------------------------------------------------------------------------

void menuHolderS::hideRewardPanels() {
    // Covers the two reward panels only; the padlock and tint belong to showPicture, which is why
    // the unlock sequences call both.
    setShown(rewardPanel, false);
    setShown(rewardInterstPanel, false);
}

void menuHolderS::setShown(rt::ObjectId id, bool on) {
    if (rt::GameObject* object = scene().resolve(id)) object->setActive(on);
}

bool menuHolderS::shown(rt::ObjectId id) const {
    const rt::GameObject* object = scene().resolve(id);
    // Asks for the object's own switch, not its visibility: onEnable needs to know whether the
    // offer was left open, whatever its parents' state.
    return object && object->activeSelf();
}

}  // namespace shell
