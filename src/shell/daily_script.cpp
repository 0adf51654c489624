/*
 * Gives animation events small effects to call by name. awake binds the names; the sound hooks and
 * explosion share playOnce, while setsprite works on the carousel found through menuHolderS. A
 * hook whose target object is missing skips that part quietly, so an event may fire before the
 * menu is complete.
 */
#include "shell/daily_script.h"

#include "ads/ad_manager.h"
#include "runtime/core/app.h"
#include "runtime/audio/audio_source.h"
#include "runtime/ui/ui_image.h"
#include "shell/menu_holder_s.h"
#include "shell/the_game.h"

namespace shell {

dailyScript::Statics& dailyScript::statics(rt::App& app) { return app.shared().get<Statics>(); }
dailyScript::Statics& dailyScript::statics() { return statics(*rt::App::current()); }

void dailyScript::awake() {
    bind("setsprite", &dailyScript::setsprite);
    bind("explosion", &dailyScript::explosion);
    bind("exposionSndFun", &dailyScript::exposionSndFun);
    bind("emitterSndFun", &dailyScript::emitterSndFun);
    bind("clickSndFun", &dailyScript::clickSndFun);
    bind("ShowBanner", &dailyScript::ShowBanner);
    bind("HideBanner", &dailyScript::HideBanner);
}

void dailyScript::start() {
    // The splash is the game controller's; the menu it belongs to has taken over the screen.
    if (_TheGame* game = _TheGame::Instance())
        if (rt::GameObject* splash = scene().resolve(game->splashObj)) splash->setActive(false);
    ads::AdManager::ShowBanner();
}

// Picture and panel are handled apart: a position out of range leaves the picture as it was, yet
// an open reward panel is still closed.
void dailyScript::setsprite() {
    menuHolderS* carousel = menuHolderS::Instance();
    if (!carousel) return;
    const int position = menuHolderS::statics(app()).weaponPosition;
    if (position >= 0 && position < carousel->positionCount())
        if (rt::GameObject* picture = scene().resolve(carousel->ImageToChange))
            if (auto* image = picture->getComponent<rt::UiImage>())
                image->sprite = carousel->weaponsImages[static_cast<size_t>(position)];
    if (rt::GameObject* panel = scene().resolve(carousel->rewardPanel); panel && panel->activeSelf())
        panel->setActive(false);
}

// Days count from 1: with seven entries, day 3 uses dailyText[2], while 0 and 8 return before any
// sound. An entry that is gone or has no children shows nothing, but the sound still plays.
void dailyScript::explosion() {
    const int day = statics(app()).dayOutOfSeven;
    if (day < 1 || day > static_cast<int>(dailyText.size())) return;
    rt::GameObject* entry = scene().resolve(dailyText[static_cast<size_t>(day - 1)]);
    if (entry && entry->transform().childCount() > 0) entry->transform().child(0)->gameObject().setActive(true);
    playOnce(explSound);
}

void dailyScript::exposionSndFun() { playOnce(explSound); }
void dailyScript::emitterSndFun() { playOnce(emitterSound); }
void dailyScript::clickSndFun() { playOnce(clickSnd); }
void dailyScript::ShowBanner() { ads::AdManager::ShowBanner(); }
void dailyScript::HideBanner() { ads::AdManager::HideBanner(); }

// Plays only through an active, enabled audio source on this same object, looked up at each call;
// an unset clip is silently ignored.
void dailyScript::playOnce(const rt::AudioClipPtr& clip) {
    if (!clip) return;
    auto* source = getComponent<rt::AudioSource>();
    if (source && source->isActiveAndEnabled()) source->playOneShot(clip);
}

}  // namespace shell
