// The jigsaw controller's ways out of the game: the settings menu with its music and effects
// switches, rating, sharing, more games, the publisher's pages, and the finished picture saved to
// the phone's gallery.
#include "ads/ad_manager.h"
#include "ads/banner_settings.h"
#include "ads/native_ad_control.h"
#include "host/host_bridge.h"
#include "host/store_links.h"
#include "jigsaw/android_bitmap.h"
#include "jigsaw/assets_holder.h"
#include "jigsaw/audio_manager.h"
#include "jigsaw/main_menu_control.h"
#include "runtime/core/app.h"
#include "runtime/core/log.h"
#include "runtime/core/web_client.h"
#include "runtime/render/camera.h"
#include "runtime/ui/ui_image.h"

namespace jigsaw {

namespace keys = menu_keys;

namespace {

// Both page buttons pass through here, so an address that is not http is logged and dropped before
// it can reach the opener.
void openPage(rt::App& app, std::string_view page) {
    if (!rt::isHttpAddress(page)) {
        rt::logWarning("the jigsaw does not open '", page, "': not a web address");
        return;
    }
    // The opener is a callback held in the banner settings; while it is unset the request ends
    // here without a message.
    if (auto& open = ads::bannerSettings(app).openUrl) open(page);
}

}  // namespace

// Brings the audio manager and both icons in line with the stored switches. The keys read
// backwards from their names: nonzero means off. The icons are set even when there is no audio
// manager.
void MainMenuControl::applySoundSwitches() {
    AudioManager* audio = AudioManager::Instance();
    const rt::PrefsStore& prefs = app().prefs();
    const bool musicOff = prefs.getInt(keys::soundOn) != 0;
    const bool effectsOff = prefs.getInt(keys::effectsOn) != 0;
    if (audio) {
        if (musicOff) audio->MuteAudio();
        else audio->EnableAudio();
        if (effectsOff) audio->MuteEffects();
        else audio->EnableEffects();
    }
    if (soundImage) soundImage->sprite = musicOff ? soundOffSprite : soundOnSprite;
    if (effectsImage) effectsImage->sprite = effectsOff ? soundOffSprite : soundOnSprite;
}

void MainMenuControl::ShowSettingsMenu(bool isFromGame) {
    statics(app()).canRotate = false;
    isSettingsOpenedFromGame = isFromGame;
    // Settings live under the menu canvas, so opening them from a game brings the menu root back,
    // hides the panels that might still be open on it, and takes the game view down.
    if (isFromGame) {
        show(menuCanvas, true);
        if (mainMenu) mainMenu->gameObject().setActive(true);
        for (rt::ObjectId panel : {dificultPanel, continuePuzzleMenu, puzzleDoneMenu}) show(panel, false);
        showGameView(false);
    }
    show(settingsMenu, true);
    if (soundImage) soundImage->sprite = app().prefs().getInt(keys::soundOn) != 0 ? soundOffSprite : soundOnSprite;
    if (effectsImage) effectsImage->sprite = app().prefs().getInt(keys::effectsOn) != 0 ? soundOffSprite : soundOnSprite;
}

void MainMenuControl::CloseSettingsMenu() {
    statics(app()).canRotate = true;
    show(settingsMenu, false);
    // Undoes the swap made on opening and returns early, so the menu's native ads and banner come
    // back only when the player stays in the menu. The flag is cleared so that it cannot affect a
    // later close.
    if (isSettingsOpenedFromGame) {
        isSettingsOpenedFromGame = false;
        show(menuCanvas, false);
        if (mainMenu) mainMenu->gameObject().setActive(false);
        showGameView(true);
        return;
    }
    if (auto* control = ads::NativeADControl::Instance()) control->ShowMainMenuAds();
    ads::AdManager::ShowBanner();
}

void MainMenuControl::ToggleAudio() {
    rt::PrefsStore& prefs = app().prefs();
    AudioManager* audio = AudioManager::Instance();
    // This is the state after the toggle, not before it: a stored 1 (off) makes nowOn true and
    // writes 0, while a stored 0 makes it false and writes 1. The sound and the icon below follow
    // the new state.
    const bool nowOn = prefs.getInt(keys::soundOn) != 0;
    prefs.setInt(keys::soundOn, nowOn ? 0 : 1);
    if (audio) {
        if (nowOn) audio->EnableAudio();
        else audio->MuteAudio();
    }
    if (soundImage) soundImage->sprite = nowOn ? soundOnSprite : soundOffSprite;
    prefs.flush();
}

void MainMenuControl::ToggleEffects() {
    rt::PrefsStore& prefs = app().prefs();
    AudioManager* audio = AudioManager::Instance();
    // Same inverted flag as in ToggleAudio: a stored 1 means the effects were off and are now
    // being turned on.
    const bool nowOn = prefs.getInt(keys::effectsOn) != 0;
    prefs.setInt(keys::effectsOn, nowOn ? 0 : 1);
    if (audio) {
        if (nowOn) audio->EnableEffects();
        else audio->MuteEffects();
    }
    if (effectsImage) effectsImage->sprite = nowOn ? soundOnSprite : soundOffSprite;
    prefs.flush();
}

// Hands the current picture to the host as PNG data under a generated name. Without an assets
// holder or a picture source it does nothing; an empty picture is logged and not sent.
void MainMenuControl::MoveImageToGalery() {
    AssetsHolder* assets = AssetsHolder::Instance();
    const int picture = statics(app()).selectedImage;
    if (!assets || !assets->pictureSource) return;
    const rt::Image& full = assets->pictureSource(picture);
    if (full.empty()) {
        rt::logWarning("the jigsaw has no picture ", picture, " to save");
        return;
    }
    // Works on its own image, leaving the source's picture untouched; with no galleryCopy it is
    // sent at its full size.
    const rt::Image texture = galleryCopy ? galleryCopy(full, menu_tuning::galleryPictureSize) : full;
    // Kept in a field because OpenShareMore later passes the same name to the host. Picture 7
    // gives the set name followed by "Puzzle7".
    shareName = assets->importedSet.setName + "Puzzle" + std::to_string(picture);
    const auto bitmap = toAndroidBitmap(texture);
    // A failed conversion yields no bitmap, so there are no bytes to hand over.
    if (!bitmap) return;
    if (host::HostBridge::present()) host::HostBridge::callWithData("createDirectoryAndSaveFile", shareName, bitmap->png);
}

void MainMenuControl::OpenShareMore() {
    if (host::HostBridge::present()) host::HostBridge::call("ShareMore", shareName);
}

void MainMenuControl::RateApp() {
    show(rateMenu, false);
    if (host::HostBridge::present()) host::HostBridge::call("Rate");
    app().prefs().setInt(keys::rated, 1);
    app().prefs().flush();
    ads::AdManager::FlurrySingle("RateClicked");
    rotateOn();
}

// Stores neither flag, so unlike RateApp and DontRateEver this choice leaves nothing behind in the
// preferences.
void MainMenuControl::RateLater() {
    show(rateMenu, false);
    rotateOn();
}

void MainMenuControl::DontRateEver() {
    // Flushed at once so that the refusal is written out before the player can leave the app.
    app().prefs().setInt(keys::dontRateEver, 1);
    app().prefs().flush();
    show(rateMenu, false);
    rotateOn();
}

void MainMenuControl::ShareApp() {
    if (host::HostBridge::present()) host::HostBridge::call("Share");
}

void MainMenuControl::OpenMoreGames() { ads::AdManager::MoreGames(); }

void MainMenuControl::OpenPrivacyPolicy() { openPage(app(), host::store_links::privacyPage); }

void MainMenuControl::OpenSocialPage() { openPage(app(), host::store_links::socialPage); }

}  // namespace jigsaw
