#pragma once
// The weapon carousel (level 1 of the main scene). It shows one weapon picture at a time, steps
// with next/previous (refused while the picture's slide runs, see FlittoScr), remembers the
// position across runs in "weaponPosition", and locks every position from 13 on until
// "gunUnlocked" + position is 1. A locked picture shows the lock panel (watch a rewarded video to
// unlock); after enough locked pictures in one visit of the menu it offers a rewarded
// interstitial with a five-second countdown instead. It also shows the rate request and cycles
// the menu's pages. The last position is the mini-games entry, not a weapon.
//
// Sits on the weapon menu's root object. The object references are scene content, filled by the
// builder; those left empty (NoVideoPanel, watchVideoEffPanel until their owners set them) make
// the steps that show them do nothing. A second carousel that wakes destroys its own object.
//
// Class-wide operations read App::current(); call them only while an App exists.
//
// Operations by name: "nextWeapon", "prevWeapon", "RightBut", "leftButton",
// "PrikaziRewardVideo", "PrikaziRewardInt", "CancelRewInt", "rate", "rateNotSure", "rateNo",
// "ratePanelFlurry", "rateNaExitFlurry", "share", "more", "Showbanner", "playSnd", "Otvori_URL",
// "siblingAppFlurry", "checkRewardWeapons", "RatePanelTurnOn", "CheckIfVideoAvailable",
// "CheckIfInterRewardedAvailable", "Unlock", "UnlockInt", "upaliMiniGames", "openMiniGames",
// "clearBusy".
#include <functional>
#include <string>
#include <vector>

#include "runtime/audio/audio_clip.h"
#include "runtime/core/component.h"
#include "runtime/core/object_id.h"
#include "runtime/core/singleton.h"
#include "runtime/render/sprite.h"

namespace rt {
class App;
class AudioSource;
class UiText;
}  // namespace rt

namespace shell {

namespace menu_holder_tuning {
constexpr int firstLocked = 13;            // positions below are never locked
constexpr double stepGuard = 0.6;          // seconds: the busy flag clears after a step
constexpr int countdownFrom = 5;           // the rewarded-interstitial offer's first number
constexpr double countdownFirst = 0.75;    // seconds the first number shows
constexpr double countdownStep = 1.0;      // seconds each later number shows
constexpr double countdownLength = countdownFirst + (countdownFrom - 1) * countdownStep;  // seconds to the ad
constexpr double unlockDelay = 1.25;       // seconds from a shown ad to reading its flag
constexpr double availabilityDelay = 0.5;  // seconds from the no-video panel to asking again
constexpr double afterUnlockInt = 0.6;     // seconds from an interstitial unlock to the panels going
constexpr double afterUnlock = 1.0;        // seconds from a video unlock to the panels going
constexpr int declinedOffer = -2;          // ShowLockedWeapons after a declined offer
constexpr int usedOffer = -1;              // ShowLockedWeapons after an interstitial unlock
}  // namespace menu_holder_tuning

namespace menu_holder_keys {
inline constexpr const char* weaponPosition = "weaponPosition";
inline constexpr const char* gunUnlocked = "gunUnlocked";  // + the 0-based position in decimal
inline constexpr const char* UnlockedEff = "UnlockedEff";  // + the effect number
inline constexpr const char* rated = "rated";
inline constexpr const char* noOfStarts = "noOfStarts";
}  // namespace menu_holder_keys

class menuHolderS : public rt::Component, public rt::SingleInstance<menuHolderS> {
public:
    struct Statics {
        int weaponPosition = 0;      // 0-based; mirrors "weaponPosition"
        int ClickedBackBtn = 0;      // returns to the weapon menu in this run; never reset
        int ShowLockedWeapons = 0;   // locked pictures shown since the last offer
        bool CanShowIntRew = false;  // one rewarded-interstitial offer per visit of the menu
        bool unlockEff = false;      // the pending video unlocks an effect (else a weapon)
    };
    static Statics& statics(rt::App& app);
    static Statics& statics();  // of the current App, which must exist

    // Whether the offer is due for these counts (the rule of checkRewardWeapons, step 4).
    static bool offerDue(int clickedBackBtn, int showLockedWeapons);
    // Whether `position` is locked by the stored "gunUnlocked" + position.
    static bool isLocked(rt::App& app, int position);
    // The player comes back to the weapon menu (from the stage, the splash or the quick pick):
    // ClickedBackBtn + 1, ShowLockedWeapons = 0, CanShowIntRew = true.
    static void countReturn(rt::App& app);

    // --- scene content ------------------------------------------------------------------------
    std::vector<rt::SpriteRef> weaponsImages;  // one per position; the last is the mini-games entry
    std::vector<std::string> oruzjaPrefabs;    // weapon template names, position order
    std::vector<std::string> weaponNames;      // shown under the picture, position order
    rt::ObjectId ImageToChange;                // the picture (UiImage); its AudioSource is weaponAud
    rt::ObjectId NameText;                     // the UiText under the picture
    rt::ObjectId SelectButton;                 // hidden at the mini-games entry
    rt::ObjectId LockOverlay;                  // darkening and padlock over a locked picture
    rt::ObjectId PageDots;                     // parent of one dot (UiImage) per position
    rt::AudioSource* weaponAud = nullptr;
    rt::AudioClipPtr swapW;
    rt::ObjectId menuHolder;                   // parent of the pages; exactly one is shown
    int menuInterger = 1;                      // the shown page, 1-based
    int menuTotal = 0;
    rt::ObjectId rewardPanel;
    rt::ObjectId rewardInterstPanel;
    rt::UiText* TimerTxt = nullptr;
    rt::ObjectId OfferPicture;                 // the weapon on offer (UiImage) on rewardInterstPanel
    int timer = 0;
    rt::ObjectId NoVideoPanel;                 // set by the scene builder that owns it
    rt::ObjectId watchVideoEffPanel;           // the effect-unlock offer; set by its owner
    rt::ObjectId ratePanel;
    rt::ObjectId MoreGamesObj;                 // shown only at the mini-games entry
    int kojeOruzje = 0;                        // the unlocked weapon or effect, 1-based, for analytics
    std::string EffType;
    int rated = 0;
    int noOfStarts = 0;

    // The effect a rewarded video unlocks while the stage is up, and how its lock overlay goes;
    // the colour effect panel sets both.
    int effectToUnlock = 0;
    std::function<void(int)> hideEffectLock;

    // --- buttons --------------------------------------------------------------------------------
    void nextWeapon();
    void prevWeapon();
    void RightBut();
    void leftButton();
    void PrikaziRewardVideo();
    void PrikaziRewardInt();
    void CancelRewInt();
    void rate();
    void rateNotSure();
    void rateNo();
    void ratePanelFlurry();
    void rateNaExitFlurry();
    void share();
    void more();
    void Showbanner();
    void playSnd();
    void Otvori_URL(const std::string& url);
    void siblingAppFlurry();
    // The mini-games entry's button: opens the hub panel over the weapon menu.
    void openMiniGames();

    // --- from other parts of the scene ----------------------------------------------------------
    void checkRewardWeapons();
    void RatePanelTurnOn();
    void CheckIfVideoAvailable();
    void CheckIfInterRewardedAvailable();
    void Unlock();
    void UnlockInt();
    void upaliMiniGames();
    void ShowInterRewPanel();

    int positionCount() const { return static_cast<int>(weaponsImages.size()); }

protected:
    void awake() override;
    void onEnable() override;
    void start() override;
    void onDestroy() override;

private:
    void step(int delta);
    void showPicture();
    void showPage(int page);
    void hideRewardPanels();
    rt::Sequence countdown();
    void clearBusy();
    rt::Sequence afterInterUnlock();
    rt::Sequence afterVideoUnlock();
    void afterEffectUnlock();
    void setShown(rt::ObjectId id, bool on);
    bool shown(rt::ObjectId id) const;
    bool stageUp() const;
};

}  // namespace shell
