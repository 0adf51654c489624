#pragma once
// Where the parts of the simulated phone's cards and dialogs lie in the game's picture: the
// host hit-tests taps with it and the view draws with it, so the two always agree. Picture
// pixels, origin lower left, y up. Sizes scale with the picture's short side (720 pixels is
// one unit a pixel).
#include "runtime/core/math.h"

namespace host {

// What covers the game, one at a time.
enum class CardKind {
    Interstitial,          // "Eclipse_Reklame", "reklama_Home_NoAdmob"
    StartupAd,             // "prikaziContinue"
    RewardedVideo,         // "ShowRewardVide0"
    RewardedInterstitial,  // "showRewardedInterstitial"
    ExitDialog,            // "show_custom_exit"
    CameraPrompt,          // "RequestCameraPremission"
};

// The buttons of the cards. Ads have Close and Action (the advert's own button); dialogs have
// Confirm (Quit, Allow) and Dismiss (Cancel, Deny).
enum class OverlayButton { Close, Action, Confirm, Dismiss };

bool isAdCard(CardKind kind);
bool isRewarded(CardKind kind);

struct AdCardLayout {
    float unit = 1;          // picture pixels per layout unit
    rt::Rect picture;        // the whole picture, covered by the card
    rt::Rect header;         // the strip along the top: the label and the close button
    rt::Rect label;          // the "Advertisement" chip's left end and height (its width follows the text)
    rt::Rect close;          // the close button (or its countdown) as drawn
    rt::Rect closeHit;       // where a tap reaches it: a finger's size around `close`
    rt::Rect creative;       // the advert's picture
    rt::Rect icon;           // inside the creative
    rt::Rect title;
    rt::Rect tagline;
    rt::Rect action;         // the advert's button
    rt::Rect status;         // rewarded: the "Reward in 3 s" line
    rt::Rect progress;       // rewarded: the bar under it
};

struct DialogLayout {
    float unit = 1;
    rt::Rect picture;
    rt::Rect panel;          // the dialog's card
    rt::Rect badge;          // the mark: round, over the panel's top edge (the exit dialog: inside it)
    rt::Rect title;
    rt::Rect message;
    rt::Rect confirm;        // Quit (left, as the game's exit panel has it) / Allow (right)
    rt::Rect dismiss;        // Stay (right) / Deny (left)
};

// Landscape pictures put the advert's icon beside its text, portrait ones above it.
AdCardLayout layoutAdCard(rt::Vec2 picture, bool rewarded);
// The exit dialog takes the geometry of the game's own exit panel, so both ways out look alike.
DialogLayout layoutDialog(rt::Vec2 picture, CardKind kind);
// The banner strip along the bottom edge, 8% of the picture's short side high.
rt::Rect bannerRect(rt::Vec2 picture);
// Where `button` of a card of `kind` reaches, or a zero-sized rect when the card has none.
rt::Rect buttonHitRect(CardKind kind, OverlayButton button, rt::Vec2 picture);

}  // namespace host
