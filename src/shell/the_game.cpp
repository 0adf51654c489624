/*
 * Drives the game's three levels, splash, weapon carousel and stage, from one shared number,
 * MenuInt. A change of that number shows on screen once MenuWait runs, started directly or through
 * changeMenu; it switches the screens, makes or destroys the stage, and handles music and banners.
 * On the stage CheckEffects then applies what the settings buttons have merely noted down: time
 * scale, accessories, particles and background. Buttons reach the controller through names bound
 * in awake, and the controller reaches the stage by object name and messages. Shared state hangs
 * on the App, while lasting choices go to its preferences.
 */
#include "shell/the_game.h"

#include "ads/ad_manager.h"
#include "host/receivers.h"
#include "runtime/anim/animator.h"
#include "runtime/core/app.h"
#include "runtime/audio/audio_source.h"
#include "runtime/core/log.h"
#include "shell/button_start.h"
#include "shell/color_correction_ramp.h"
#include "shell/image_effect_switch.h"
#include "shell/menu.h"
#include "shell/menu_holder_s.h"
#include "shell/sli_slow_tools.h"
#include "shell/splash_sc.h"

namespace shell {
namespace {

using ads::AdManager;
namespace keys = the_game_keys;
namespace tuning = the_game_tuning;

// The stage is made from the template name but later found, messaged and destroyed by stageName,
// so the instance has to carry that name in the scene.
constexpr const char* stageTemplate = "ToyInst";
constexpr std::string_view stageName = host::receivers::toyInst;

// The select button's class-wide fields. Reached through the shared state directly so that this
// controller also runs in scenes built without a carousel.
buttonStart::Statics& selection(rt::App& app) { return app.shared().get<buttonStart::Statics>(); }

// An id that no longer resolves, or an object without an animator, is passed over silently.
void playAnimation(rt::Scene& scene, rt::ObjectId id, std::string_view state) {
    if (auto* object = scene.resolve(id))
        if (auto* animator = object->getComponent<rt::Animator>()) animator->play(state, 0.0f);
}

}  // namespace

_TheGame::Statics& _TheGame::statics(rt::App& app) { return app.shared().get<Statics>(); }
// Dereferences the current App without a test, so it may be called only while one exists.
_TheGame::Statics& _TheGame::statics() { return statics(*rt::App::current()); }

// These strings are a contract with whoever calls by name. This controller uses two of them
// itself: "HideBanner" and "delayRampCheck" are passed to invoke, so renaming either means
// changing those calls too.
void _TheGame::bindOperations() {
    bind("timeScale1", &_TheGame::timeScale1);
    bind("timeScale2", &_TheGame::timeScale2);
    bind("timeScale3", &_TheGame::timeScale3);
    bind("MenuIntPlus", &_TheGame::MenuIntPlus);
    bind("MenuIntMinus", &_TheGame::MenuIntMinus);
    bind("SetujMGnaNulu", &_TheGame::SetujMGnaNulu);
    bind("mparentOnOff", &_TheGame::mparentOnOff);
    bind("FlashFun", &_TheGame::FlashFun);
    bind("VibrationFun", &_TheGame::VibrationFun);
    bind("BuildFun", &_TheGame::BuildFun);
    bind("ReduceMotionFun", &_TheGame::ReduceMotionFun);
    bind("settingsFunction", &_TheGame::settingsFunction);
    bind("settingsOff", &_TheGame::settingsOff);
    bind("Background1", &_TheGame::Background1);
    bind("Background2", &_TheGame::Background2);
    bind("Background3", &_TheGame::Background3);
    bind("Efekti0", &_TheGame::Efekti0);
    bind("Efekti1", &_TheGame::Efekti1);
    bind("Efekti2", &_TheGame::Efekti2);
    bind("ShowExitBanner", &_TheGame::ShowExitBanner);
    bind("ExitGame", &_TheGame::ExitGame);
    bind("ShowBanner", &_TheGame::ShowBanner);
    bind("HideBanner", &_TheGame::HideBanner);
    bind("BackFunction", &_TheGame::BackFunction);
    bind("destroyResidue", &_TheGame::destroyResidue);
    bind("turnOffAllScripts2", &_TheGame::turnOffAllScripts2);
    bind("SwitchEffScripts", &_TheGame::SwitchEffScripts);
    bind("turnOffAllScripts", &_TheGame::turnOffAllScripts);
    bind("delayRampCheck", &_TheGame::delayRampCheck);
    bind("intEffToUnlock", &_TheGame::intEffToUnlock);
    bind("turnSelectedEff", &_TheGame::turnSelectedEff);
}

// --- lifecycle ----------------------------------------------------------------------------------

void _TheGame::awake() {
    // A second controller destroys itself and does nothing else.
    if (!claimInstance()) return;
    // Binding follows the claim, so a duplicate controller does not register these operations.
    bindOperations();
    app().screen().setOrientation(rt::Orientation::Landscape);
}

void _TheGame::onEnable() {
    if (!isInstance()) return;
    auto& prefs = app().prefs();
    Statics& s = statics(app());
    s.upaliMGames = prefs.getInt(keys::upaliMGames, 0);
    // A stored 1 asks for the mini-games hub to open by itself; other values start nothing.
    // SetujMGnaNulu stores the 0 that ends the request.
    if (s.upaliMGames == 1) startSequence(UpaliMGames1(), "UpaliMGames1");
    AdCounter = prefs.getInt(keys::adCounter, 0);
    s.reduceMotion = prefs.getInt(keys::reduceMotion, 0) == 1;
    applyMark(reduceMotionImg, s.reduceMotion);
}

void _TheGame::start() {
    if (!isInstance()) return;
    startMenuWait();
    peff0 = true, peff1 = false, peff2 = false;
    tmp = 1;
    backg1 = true, backg2 = false, backg3 = false;
    Statics& s = statics(app());
    s.buildBo = false;
    s.buildBChanged = false;
    // M_Parent's local positions with the effects panel open (vectorLevo) and closed
    // (vectorCentar). UpaliMGames1 replaces both with other depths once it has run.
    vectorLevo = {-100, 0, 10};
    vectorCentar = {0, 0, 10};
    auto carrier = [&](rt::ObjectId id) -> ImageEffectSwitch* {
        auto* object = scene().resolve(id);
        return object ? object->getComponent<ImageEffectSwitch>() : nullptr;
    };
    // An id that was not set leaves the pointer as it is, while a set id that does not resolve, or
    // whose object lacks the component, makes it null. Later code therefore tests these pointers
    // before use.
    if (MBGO.valid()) MotionBlurScr = carrier(MBGO);
    if (VignetteGO.valid()) VignneteAndChrAberration = carrier(VignetteGO);
    if (ScratchNoiseGO.valid()) NoiseAScratches = carrier(ScratchNoiseGO);
}

void _TheGame::update() {
    if (!isInstance()) return;
    if (app().input().backPressed()) backKey();
    Statics& s = statics(app());
    if (s.changeMenu) {
        // Cleared before the sequence starts, so one request starts one level change and not
        // another on the next frame.
        s.changeMenu = false;
        startMenuWait();
    }
}

void _TheGame::onDestroy() {
    releaseInstance();
}

void _TheGame::startMenuWait() { startSequence(MenuWait(), "MenuWait"); }

// --- the back key -------------------------------------------------------------------------------

void _TheGame::backKey() {
    // One press deals with one thing, and the order of the tests decides which: popups first, then
    // the settings panel, the quick pick, the level itself and the exit panel. Each branch that
    // acts returns, so a new panel must be placed according to what it can lie on top of.
    Statics& s = statics(app());
    menuHolderS* holder = menuHolderS::Instance(app());
    auto closeIfOpen = [&](rt::ObjectId id) {
        // Tests visibility in the hierarchy, so a panel switched on under a hidden parent does not
        // swallow the press.
        if (!isActive(id)) return false;
        show(id, false);
        return true;
    };

    if (closeIfOpen(MoreGames1)) return click();
    if (closeIfOpen(MoreGames2)) return click();
    if (closeIfOpen(privacy1)) return click();
    if (closeIfOpen(privacy2)) return click();
    if (closeIfOpen(MiniGames1)) {
        // Clears the stored request as well, otherwise the hub would open again at the next
        // enable. The banner comes back because opening the hub hid it.
        SetujMGnaNulu();
        click();
        AdManager::ShowBanner();
        return;
    }
    // The rate request is the weapon menu's own popup: the hub that opens by itself over the
    // menu lies on top of it, so it goes first.
    if (holder && closeIfOpen(holder->ratePanel)) {
        holder->call("rateNotSure");
        return click();
    }
    if (closeIfOpen(MiniGames2)) {
        AdManager::ShowBanner();
        SetujMGnaNulu();
        click();
        if (holder) holder->call("RatePanelTurnOn");
        return;
    }
    if (closeIfOpen(NoVideoPanel)) return click();
    if (holder && closeIfOpen(holder->watchVideoEffPanel)) return click();
    // The panels the screens themselves open go before the screen under them.
    if (holder && isActive(holder->rewardInterstPanel)) {
        // The panel is tested but not hidden here; the rest is left to the holder's own cancel
        // operation.
        holder->CancelRewInt();
        return click();
    }
    if (isActive(SettingsPanel)) {
        settingsOff();
        return click();
    }
    // A quick pick that is already leaving does not take the press, which then goes on to the
    // tests below.
    if (_menu* quickPick = shownQuickPick(); quickPick && !quickPick->leaving()) {
        quickPick->backToSplash();
        return;
    }
    if (s.MenuInt > 0) {
        // The number is lowered before the comparison: from the stage it lands on the carousel and
        // counts as a return, while from the carousel (1) it becomes 0, the splash, and does not.
        if (--s.MenuInt == the_game_levels::carousel) menuHolderS::countReturn(app());
        startMenuWait();
        return click();
    }
    if (closeIfOpen(ExitPanel)) return click();
    if (animIsOn || !isActive(InGameCanvas)) {
        AdManager::ShowBannerExitPanel();
        click();
        AdManager::FlurrySingle("Exit banner  Back Button");
        return;
    }
    closeEffectsPanel();
}

// --- the level change ---------------------------------------------------------------------------

rt::Sequence _TheGame::MenuWait() {
    // The level is read once, at the switch. If MenuInt changes while this sequence waits, the
    // branch still runs to its end, and the new level needs another MenuWait.
    Statics& s = statics(app());
    auto* music = getComponent<rt::AudioSource>();
    auto& clock = app().clock();
    switch (s.MenuInt) {
        case the_game_levels::splash: {
            // Slow motion belongs to the stage. Both menu levels go back to normal speed, and
            // CheckEffects restores the stored scale on the next stage.
            clock.setTimeScale(1);
            show(InGameCanvas, false);
            show(menuObj, false);
            // The splash destroys its own object when the player leaves it, so coming back to this
            // level finds a dead id and has to make a new one.
            if (!scene().resolve(splashObj) && makeSplash) splashObj = makeSplash(scene());
            show(splashObj, true);
            selection(app()).oruzjeOdabrano = false;
            AdManager::ShowBanner();
            // Started only when silent, so moving between splash and carousel does not restart the
            // tune; the stage level is what stops it.
            if (music && !music->isPlaying()) music->play();
            destroyStage();
            co_await rt::seconds(tuning::levelSettle);
            break;
        }
        case the_game_levels::carousel: {
            clock.setTimeScale(1);
            // Switches the effects off without touching their stored choice, so turnSelectedEff
            // can bring the same one back on the next stage.
            turnOffAllScripts2();
            if (colorCorrection) colorCorrection->setEnabled(false);
            show(InGameCanvas, false);
            show(menuObj, true);
            show(splashObj, false);
            destroyResidue();
            auto& chosen = selection(app());
            chosen.oruzjeOdabrano = false;
            // The hub opens on arrival while the count of used weapons is exactly 7 or 19; at 8 or
            // 20 it stays closed.
            if (chosen.NoOfUsedWeaponsEVER == 7 || chosen.NoOfUsedWeaponsEVER == 19) {
                show(MiniGames1, true);
                AdManager::HideBanner();
            }
            if (music && !music->isPlaying()) music->play();
            destroyStage();
            co_await rt::seconds(tuning::levelSettle);
            // The stage level leaves delayed HideBanner calls behind. They must be cancelled
            // before the banner is shown, or one of them could take it away again on the carousel.
            cancelInvoke("HideBanner");
            // With the hub open the banner stays hidden; closing the hub with the back key shows
            // it.
            if (!isActive(MiniGames1)) AdManager::ShowBanner();
            co_await rt::seconds(tuning::bannerSettle);
            // Looks for the stage a second time, so that one which appeared during the two waits
            // goes as well.
            destroyStage();
            break;
        }
        case the_game_levels::stage: {
            AdManager::HideBanner();
            show(InGameCanvas, true);
            // The stage begins with the effects panel closed, whatever state it was left in.
            if (animIsOn) closeEffectsPanel();
            show(menuObj, false);
            show(splashObj, false);
            selection(app()).oruzjeOdabrano = false;
            if (music) music->stop();
            if (colorCorrection) colorCorrection->setEnabled(true);
            co_await rt::endOfFrame();
            // The stage becomes a child of this controller, so it moves along when
            // settingsFunction shifts the controller aside.
            scene().instantiate(stageTemplate, &transform());
            co_await rt::endOfFrame();
            // Must come after the stage is made, because CheckEffects looks it up by name to send
            // it messages.
            startSequence(CheckEffects(), "CheckEffects");
            // An interstitial on each second entry: from 0 the first entry gives 1 and shows none,
            // the second gives 2, shows one and resets to 0. The count is stored below, so it
            // carries on over restarts.
            if (++AdCounter > 1) {
                AdManager::ShowInterstitial();
                AdManager::FlurrySingle("reklama_Home_NaDrugiUlaz");
                AdCounter = 0;
            }
            app().prefs().setInt(keys::adCounter, AdCounter);
            // The banner is hidden again at two later moments and once after the wait below, so
            // one that shows up late does not stay over the stage.
            invoke("HideBanner", tuning::firstHideBanner);
            invoke("HideBanner", tuning::secondHideBanner);
            co_await rt::seconds(tuning::bannerSettle);
            AdManager::HideBanner();
            break;
        }
        default: break;
    }
}

rt::Sequence _TheGame::CheckEffects() {
    // Runs both after the stage is made and after the settings close. Nothing is read until two
    // frame ends have passed, so flags changed in the meantime are still taken into account.
    co_await rt::endOfFrame();
    co_await rt::endOfFrame();
    tmp = app().prefs().getFloat(keys::timeScaleTmp, 1.0f);
    app().clock().setTimeScale(tmp);
    turnSelectedEff();
    Statics& s = statics(app());
    const bool mountChanged = s.buildBChanged;
    // The settings' switch mounts or takes off the accessories as the stage's own toggle does, so
    // that hidden ones can come in and be seen sliding on.
    if (mountChanged)
        if (auto* stage = scene().find(stageName)) stage->sendMessage("buildFunc");
    // Looked up after the stage has had "buildFunc", which may bring hidden accessories in. The
    // Scope decides for both: without it the Lamp's animation is not played either.
    if (scene().find("Scope") && mountChanged) {
        auto playOn = [&](const char* name, const char* state) {
            if (auto* object = scene().find(name))
                if (auto* animator = object->getComponent<rt::Animator>()) animator->play(state);
        };
        playOn("Scope", s.buildBo ? "scopeIn" : "scopeOut");
        playOn("Lamp", s.buildBo ? "lampIn" : "lampOut");
    }
    // Cleared even when no stage was found, so a toggle is not carried over to a later check.
    s.buildBChanged = false;
    // Index 0 belongs to peff1 and index 1 to peff2; with peff0 chosen both are hidden.
    show(Particle_Media_Effect[0], peff1);
    show(Particle_Media_Effect[1], peff2);
    show(bgd1, backg1);
    show(bgd2, backg2);
    show(bgd3, backg3);
}

rt::Sequence _TheGame::UpaliMGames1() {
    co_await rt::seconds(tuning::hubOpenDelay);
    Statics& s = statics(app());
    // The level is judged after the delay, not when the sequence was started. The carousel and the
    // splash have separate hub panels; on the stage no hub opens.
    if (s.MenuInt == the_game_levels::carousel) {
        show(MiniGames1, true);
        AdManager::HideBanner();
    } else if (s.MenuInt == the_game_levels::splash) {
        show(MiniGames2, true);
        AdManager::HideBanner();
    }
    // Only the copy in memory is cleared. The stored 1 stays until SetujMGnaNulu runs, so a hub
    // that was not dismissed that way is due again at the next enable.
    s.upaliMGames = 0;
    animIsOn = false;
    // With no stored panel state yet, the effects panel opens once as an introduction: animIsOn
    // was just set false, so the toggle opens it, and opening writes the key. It still uses the
    // earlier vectorLevo, since the new positions are set afterwards.
    if (!app().prefs().hasKey(keys::animIsOn)) mparentOnOff();
    vectorLevo = {-100, 0, 0};
    vectorCentar = {0, 0, -3};
}

// --- buttons ------------------------------------------------------------------------------------

void _TheGame::timeScale1() { app().clock().setTimeScale(tuning::slowMotion); }
void _TheGame::timeScale2() { app().clock().setTimeScale(tuning::halfSpeed); }
void _TheGame::timeScale3() { app().clock().setTimeScale(1); }
// Moves the number alone; the screens follow when changeMenu is set or MenuWait is started. For a
// number outside the three levels MenuWait does nothing.
void _TheGame::MenuIntPlus() { ++statics(app()).MenuInt; }
void _TheGame::MenuIntMinus() { --statics(app()).MenuInt; }

void _TheGame::SetujMGnaNulu() {
    // Both copies go to 0: UpaliMGames1 is started from the stored one, which onEnable reads back
    // into memory.
    statics(app()).upaliMGames = 0;
    app().prefs().setInt(keys::upaliMGames, 0);
    app().prefs().flush();
}

void _TheGame::mparentOnOff() {
    if (animIsOn) closeEffectsPanel();
    else openEffectsPanel();
}

void _TheGame::openEffectsPanel() {
    animIsOn = true;
    if (auto* holder = scene().resolve(M_Parent)) holder->transform().setLocalPosition(vectorLevo);
    playAnimation(scene(), Eff_Button, "filtersAnimIn");
    playAnimation(scene(), effPanel, "panelAnimIn");
    app().prefs().setInt(keys::animIsOn, 1);
    ColorCorrectionRamp::statics(app()).callFlurry = true;
    // Opening the panel asks the ad manager about a rewarded video, here and after an effect is
    // switched or the stage is left.
    if (auto* ads = AdManager::Instance()) ads->ImaLiVideoReward();
}

void _TheGame::closeEffectsPanel() {
    animIsOn = false;
    if (auto* holder = scene().resolve(M_Parent)) holder->transform().setLocalPosition(vectorCentar);
    playAnimation(scene(), Eff_Button, "filtersAnimOut");
    playAnimation(scene(), effPanel, "panelAnimOut");
    app().prefs().setInt(keys::animIsOn, 0);
    ColorCorrectionRamp::statics(app()).callFlurry = false;
}

// The stage owns the flash switch and its camera permission; it answers by these names.
void _TheGame::FlashFun() {
    if (auto* stage = scene().find(stageName)) stage->sendMessage("AskForCameraPremission");
}

void _TheGame::VibrationFun() {
    Statics& s = statics(app());
    // Kept in the shared state alone; unlike the reduce-motion choice it is not written to the
    // preferences here.
    s.vibrateB = !s.vibrateB;
    applyMark(vibrateImg, s.vibrateB);
}

void _TheGame::BuildFun() {
    Statics& s = statics(app());
    s.buildBo = !s.buildBo;
    // Marks a difference from what is mounted, not a press: two presses before the settings close
    // bring it back to false, and CheckEffects then leaves the accessories alone.
    s.buildBChanged = !s.buildBChanged;
    applyMark(buildImg, s.buildBo);
}

void _TheGame::ReduceMotionFun() {
    Statics& s = statics(app());
    s.reduceMotion = !s.reduceMotion;
    app().prefs().setInt(keys::reduceMotion, s.reduceMotion ? 1 : 0);
    app().prefs().flush();
    applyMark(reduceMotionImg, s.reduceMotion);
}

void _TheGame::settingsFunction() {
    auto position = transform().localPosition();
    // Shifts the whole controller, the stage under it included, aside while the settings are open.
    // The depth is kept, and settingsOff puts x and y back to 0.
    transform().setLocalPosition({tuning::settingsOffsetX, 0, position.z});
    show(SettingsPanel, true);
    tmp = app().prefs().getFloat(keys::timeScaleTmp, 1.0f);
    if (auto* stage = scene().find(stageName)) stage->sendMessage("provereZaFlash");
}

void _TheGame::settingsOff() {
    auto position = transform().localPosition();
    transform().setLocalPosition({0, 0, position.z});
    show(SettingsPanel, false);
    // The slider value as a fraction of normal speed: 10 gives 10 / 20 = 0.5, and 20 gives 1. It
    // has to be stored before CheckEffects starts, because that sequence reads the scale back from
    // the preferences.
    tmp = sli_slow_tools::statics(app()).nestoFlt / sli_slow_tools_tuning::fullValue;
    app().prefs().setFloat(keys::timeScaleTmp, tmp);
    startSequence(CheckEffects(), "CheckEffects");
    AdManager::HideBanner();
}

// The background and effect buttons only record the choice, keeping exactly one flag of their
// group true. CheckEffects shows it when the settings close or the next stage begins.
void _TheGame::Background1() { backg1 = true, backg2 = false, backg3 = false; }
void _TheGame::Background2() { backg1 = false, backg2 = true, backg3 = false; }
void _TheGame::Background3() { backg1 = false, backg2 = false, backg3 = true; }
void _TheGame::Efekti0() { peff0 = true, peff1 = false, peff2 = false; }
void _TheGame::Efekti1() { peff0 = false, peff1 = true, peff2 = false; }
void _TheGame::Efekti2() { peff0 = false, peff1 = false, peff2 = true; }

void _TheGame::ShowExitBanner() {
    AdManager::ShowBannerExitPanel();
    if (audSrc) audSrc->play();
    AdManager::FlurrySingle("Exit banner  Button Click");
}

void _TheGame::ExitGame() { app().quit(); }
void _TheGame::ShowBanner() { AdManager::ShowBanner(); }
void _TheGame::HideBanner() { AdManager::HideBanner(); }

void _TheGame::BackFunction() {
    Statics& s = statics(app());
    app().clock().setTimeScale(1);
    s.MenuInt = the_game_levels::carousel;
    // The level change itself happens in the next update, so the stage still exists here and can
    // receive "destroyResidue" first.
    s.changeMenu = true;
    if (auto* ads = AdManager::Instance()) ads->ImaLiVideoReward();
    if (auto* stage = scene().find(stageName)) stage->sendMessage("destroyResidue");
    selection(app()).oruzjeOdabrano = false;
    // The level is set directly rather than counted down as in backKey, so the return has to be
    // counted here too.
    menuHolderS::countReturn(app());
}

void _TheGame::destroyResidue() {
    // Effects that weapons leave behind are loose roots or children anywhere in the scene.
    std::vector<rt::GameObject*> doomed;
    // Walks the scene with its own stack of transforms still to visit, starting from the roots.
    std::vector<rt::Transform*> open(scene().roots().begin(), scene().roots().end());
    while (!open.empty()) {
        rt::Transform* t = open.back();
        open.pop_back();
        rt::GameObject& object = t->gameObject();
        // Skipping an object skips its whole subtree, so effects below an inactive or kept object
        // stay.
        if (!object.activeInHierarchy() || object.compareTag(keptTag)) continue;
        // Matches "Effect" anywhere in the name, with that capital letter. The children of a match
        // are not visited, since they go with their parent and must not be listed separately.
        if (object.name().find("Effect") != std::string::npos) {
            doomed.push_back(&object);
            continue;
        }
        for (rt::Transform* child : t->children()) open.push_back(child);
    }
    // Destroyed after the walk, so the child lists are not changed while they are being read.
    for (rt::GameObject* object : doomed) scene().destroy(*object);
}

// --- switchable screen effects ------------------------------------------------------------------

void _TheGame::SwitchEffScripts(const std::string& effscript) {
    // Clears the switches and their stored choices first, so at most one effect is on and
    // remembered afterwards.
    turnOffAllScripts();
    whatScript = effscript;
    struct Choice {
        const char* key;
        int number;
        ImageEffectSwitch* effect;
    };
    const Choice choices[] = {{effect_keys::motionBlur, 8, MotionBlurScr},
                              {effect_keys::noise, 9, NoiseAScratches},
                              {effect_keys::vignette, 10, VignneteAndChrAberration}};
    // The first key contained in the given text wins, so the order of the table decides if a text
    // holds more than one.
    const Choice* chosen = nullptr;
    for (const Choice& c : choices)
        if (effscript.find(c.key) != std::string::npos) {
            chosen = &c;
            break;
        }
    ColorCorrectionRamp* ramp = ColorCorrectionRamp::Instance(app());
    auto& prefs = app().prefs();
    if (!chosen) {
        rt::logWarning("effects: '", effscript, "' names none of the switchable effects; all stay off");
    } else {
        // Set before the lock is tested, so the ramp number names the requested effect even when
        // it is only offered for unlocking.
        ColorCorrectionRamp::statics(app()).rampNo = chosen->number;
        if (!ColorCorrectionRamp::unlocked(app(), chosen->number)) {
            // A locked effect is neither enabled nor stored; it stays off until it is chosen again
            // after unlocking.
            if (ramp) ramp->offerUnlock(chosen->number);
        } else if (chosen->effect) {
            chosen->effect->setEnabled(true);
            // This stored 1 is what turnSelectedEff looks for when the next stage begins.
            prefs.setInt(chosen->key, 1);
            if (chosen->number == 10) prefs.flush();
            invoke("delayRampCheck", effect_tuning::rampCheckDelay);
        }
    }
    // Runs whichever way the choice went, including for a name that matched nothing.
    if (ramp) ramp->defaultEffect();
    prefs.flush();
    if (auto* ads = AdManager::Instance()) ads->ImaLiVideoReward();
}

void _TheGame::turnOffAllScripts() {
    auto& prefs = app().prefs();
    const std::pair<ImageEffectSwitch*, const char*> all[] = {
        {MotionBlurScr, effect_keys::motionBlur}, {NoiseAScratches, effect_keys::noise},
        {VignneteAndChrAberration, effect_keys::vignette}};
    for (const auto& [effect, key] : all)
        if (effect) {
            // An effect whose switch was not found at start is passed over and keeps its stored
            // value.
            effect->setEnabled(false);
            prefs.setInt(key, 0);
        }
    prefs.flush();
}

void _TheGame::delayRampCheck() {
    if (auto* ramp = ColorCorrectionRamp::Instance(app())) ramp->resetCheckRamps();
}

// The number passed in is not used; the call just raises the flag in the menu holder's shared
// state.
void _TheGame::intEffToUnlock(int) { menuHolderS::statics(app()).unlockEff = true; }

void _TheGame::turnOffAllScripts2() {
    for (ImageEffectSwitch* effect : {MotionBlurScr, NoiseAScratches, VignneteAndChrAberration})
        if (effect) effect->setEnabled(false);
}

void _TheGame::turnSelectedEff() {
    auto& prefs = app().prefs();
    // Turns on at most one effect, in the order motion blur, noise, vignette. A stored motion blur
    // without its switch lets the next ones be tried, whereas a stored noise without its switch
    // ends the search.
    if (MotionBlurScr && prefs.getInt(effect_keys::motionBlur, 0) > 0) MotionBlurScr->setEnabled(true);
    else if (prefs.getInt(effect_keys::noise, 0) > 0) {
        if (NoiseAScratches) NoiseAScratches->setEnabled(true);
    } else if (prefs.getInt(effect_keys::vignette, 0) > 0) {
        if (VignneteAndChrAberration) VignneteAndChrAberration->setEnabled(true);
    }
}

// --- helpers ------------------------------------------------------------------------------------

void _TheGame::click() {
    if (audSrc) audSrc->play();
}

void _TheGame::show(rt::ObjectId id, bool on) {
    // Sets the object's own flag. Under a hidden parent it stays out of sight, and isActive still
    // answers false.
    if (auto* object = scene().resolve(id)) object->setActive(on);
}

bool _TheGame::isActive(rt::ObjectId id) const {
    auto* object = scene().resolve(id);
    return object && object->activeInHierarchy();
}

_menu* _TheGame::shownQuickPick() {
    // The quick pick is reached through the splash that owns it. The ids are resolved afresh on
    // each call because the splash can destroy itself, and a break anywhere in the chain gives
    // null.
    rt::GameObject* splash = scene().resolve(splashObj);
    auto* screen = splash ? splash->getComponent<splashSc>() : nullptr;
    rt::GameObject* menu = screen ? scene().resolve(screen->slideMenu) : nullptr;
    return menu && menu->activeInHierarchy() ? menu->getComponent<_menu>() : nullptr;
}

void _TheGame::destroyStage() {
    // Does nothing when no stage is there, so the menu levels can call it on each entry.
    if (auto* stage = scene().find(stageName)) scene().destroy(*stage);
}

void _TheGame::applyMark(rt::ObjectId mark, bool on) { show(mark, on); }

}  // namespace shell
