/*
 * Turns a picture size into rectangles for the ad cards, the dialogs and the banner, by arithmetic
 * alone: nothing is stored, so equal inputs give equal rectangles. Sizes in layout units become
 * pixels through one factor taken from the short side. An ad card is laid out from the outside in:
 * header, then the creative in the height left over, then the icon, texts and button inside it.
 * buttonHitRect runs the same layouts again and picks one rectangle out, so a change to a layout
 * moves the tap areas with it.
 */
#include "host/overlay_layout.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

namespace units {
constexpr float reference = 720;      // picture pixels of the short side at one pixel a unit
constexpr float margin = 48;
constexpr float headerHeight = 76;
constexpr float labelHeight = 34;
constexpr float labelWidth = 220;
constexpr float closeSize = 46;
constexpr float closeReach = 16;      // around the close button: fingers are larger than it
constexpr float widestCreative = 1100;
constexpr float rewardedFooter = 118;  // the status line and bar under a rewarded creative
constexpr float actionWidth = 280;
constexpr float actionHeight = 76;
constexpr float titleHeight = 62;
constexpr float taglineHeight = 96;
constexpr float gap = 22;
constexpr float widestDialog = 620;
constexpr float dialogHeight = 340;
constexpr float badgeSize = 92;
constexpr float buttonHeight = 70;
// The game's exit panel, from its centre (y up).
constexpr rt::Vec2 exitPanel{700, 460};
constexpr float exitMarkSize = 100, exitMarkY = 96;
constexpr rt::Vec2 exitTitle{620, 60};
constexpr float exitTitleY = 20;
constexpr rt::Vec2 exitMessage{580, 110};
constexpr float exitMessageY = -40;
constexpr rt::Vec2 exitButton{220, 84};
constexpr rt::Vec2 exitButtonAt{130, -165};  // x: either side of the centre
}  // namespace units

// Pixels per unit: 1280x720 gives 1 and 2400x1080 gives 1.5. The short side counts as at least one
// pixel, so the factor stays above zero even for an empty picture.
float unitOf(rt::Vec2 picture) { return std::max(1.0f, std::min(picture.x, picture.y)) / units::reference; }

rt::Rect grown(rt::Rect r, float by) { return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by}; }

}  // namespace

// Decided by exclusion: a kind added to CardKind counts as an ad, with Close and Action buttons,
// until it is named here.
bool isAdCard(CardKind kind) { return kind != CardKind::ExitDialog && kind != CardKind::CameraPrompt; }
bool isRewarded(CardKind kind) { return kind == CardKind::RewardedVideo || kind == CardKind::RewardedInterstitial; }

AdCardLayout layoutAdCard(rt::Vec2 picture, bool rewarded) {
    AdCardLayout l;
    const float u = l.unit = unitOf(picture);
    const float w = picture.x, h = picture.y, m = units::margin * u;
    l.picture = {0, 0, w, h};
    l.header = {0, h - units::headerHeight * u, w, units::headerHeight * u};
    const float headerMid = l.header.y + l.header.height * 0.5f;
    l.label = {m * 0.5f, headerMid - units::labelHeight * u * 0.5f, units::labelWidth * u, units::labelHeight * u};
    const float cs = units::closeSize * u;
    l.close = {w - m * 0.5f - cs, headerMid - cs * 0.5f, cs, cs};
    // 16 units on each side make the 46-unit button a 78-unit target; the drawn rectangle stays as
    // it is.
    l.closeHit = grown(l.close, units::closeReach * u);

    // The creative starts above the status line and bar when there are any, otherwise above a
    // plain margin.
    const float bottom = rewarded ? units::rewardedFooter * u : m;
    // At 1280x720 the 1100-unit limit wins over the 1184 left between the margins, and centring
    // puts the creative at x = 90; at 720x1280 the margins win with 624.
    const float cw = std::min(w - 2 * m, units::widestCreative * u);
    l.creative = {(w - cw) * 0.5f, bottom, cw, l.header.y - m * 0.5f - bottom};
    if (rewarded) {
        l.progress = {l.creative.x, m * 0.75f, cw, 14 * u};
        l.status = {l.creative.x, l.progress.y + l.progress.height + 10 * u, cw, 34 * u};
    }

    const rt::Rect& c = l.creative;
    // Height of title, tagline and button with the gaps between them: 62 + 22 + 96 + 33 + 76 = 289
    // units. The steps down through `top` below must add up to the same sum, or the block is no
    // longer centred.
    const float blockText = units::titleHeight * u + units::gap * u + units::taglineHeight * u + units::gap * u * 1.5f +
                            units::actionHeight * u;
    // The creative's shape decides, not the picture's. A 720x720 picture leaves a creative of
    // 624x572, and 624 is under 1.2 x 572, so it is stacked like a portrait one.
    if (c.width > c.height * 1.2f) {
        const float side = std::min(c.height * 0.62f, c.width * 0.3f);
        l.icon = {c.x + m, c.y + (c.height - side) * 0.5f, side, side};
        // The texts get what the icon leaves. At 1280x720 the icon is 330 wide from x = 138, so
        // they start at 516 and are 626 wide.
        const float tx = l.icon.x + side + m;
        const float tw = c.x + c.width - m - tx;
        // With y up, the block is filled downwards from its top edge, half its height above the
        // creative's middle.
        float top = c.y + c.height * 0.5f + blockText * 0.5f;
        l.title = {tx, top - units::titleHeight * u, tw, units::titleHeight * u};
        top = l.title.y - units::gap * u;
        l.tagline = {tx, top - units::taglineHeight * u, tw, units::taglineHeight * u};
        top = l.tagline.y - units::gap * u * 1.5f;
        l.action = {tx, top - units::actionHeight * u, units::actionWidth * u, units::actionHeight * u};
    } else {
        const float side = std::min(c.width * 0.5f, c.height * 0.32f);
        // Here the icon and the margin under it belong to the centred block: at 720x1280 that is
        // 312 + 48 + 289 = 649.
        const float block = side + m + blockText;
        float top = c.y + c.height * 0.5f + block * 0.5f;
        l.icon = {c.x + (c.width - side) * 0.5f, top - side, side, side};
        top = l.icon.y - m;
        const float tx = c.x + m, tw = c.width - 2 * m;
        l.title = {tx, top - units::titleHeight * u, tw, units::titleHeight * u};
        top = l.title.y - units::gap * u;
        l.tagline = {tx, top - units::taglineHeight * u, tw, units::taglineHeight * u};
        top = l.tagline.y - units::gap * u * 1.5f;
        const float aw = units::actionWidth * u;
        l.action = {c.x + (c.width - aw) * 0.5f, top - units::actionHeight * u, aw, units::actionHeight * u};
    }
    return l;
}

namespace {

// Places each part by its offset from the picture's centre, so the parts keep their places
// relative to each other on any picture shape.
DialogLayout layoutExitDialog(rt::Vec2 picture) {
    DialogLayout l;
    const float u = l.unit = unitOf(picture);
    l.picture = {0, 0, picture.x, picture.y};
    const float pw = std::min(picture.x - 2 * units::margin * u, units::exitPanel.x * u);
    const float ph = units::exitPanel.y * u;
    const rt::Vec2 c = picture * 0.5f;
    const auto around = [&](rt::Vec2 centre, rt::Vec2 size) {
        return rt::Rect{centre.x - size.x * 0.5f, centre.y - size.y * 0.5f, size.x, size.y};
    };
    l.panel = around(c, {pw, ph});
    l.badge = around(c + rt::Vec2(0, units::exitMarkY * u), rt::Vec2(units::exitMarkSize * u));
    l.title = around(c + rt::Vec2(0, units::exitTitleY * u), units::exitTitle * u);
    l.message = around(c + rt::Vec2(0, units::exitMessageY * u), units::exitMessage * u);
    const float bx = std::min(units::exitButtonAt.x * u, pw * 0.5f - units::exitButton.x * u * 0.5f - 8 * u);
    // Centres 130 units either side with buttons 220 wide leave 40 units between them. Confirm is
    // on the left here, the reverse of layoutDialog's other cards.
    l.confirm = around(c + rt::Vec2(-bx, units::exitButtonAt.y * u), units::exitButton * u);
    l.dismiss = around(c + rt::Vec2(bx, units::exitButtonAt.y * u), units::exitButton * u);
    return l;
}

}  // namespace

DialogLayout layoutDialog(rt::Vec2 picture, CardKind kind) {
    if (kind == CardKind::ExitDialog) return layoutExitDialog(picture);
    DialogLayout l;
    const float u = l.unit = unitOf(picture);
    l.picture = {0, 0, picture.x, picture.y};
    const float pw = std::min(picture.x - 2 * units::margin * u, units::widestDialog * u);
    const float ph = units::dialogHeight * u;
    l.panel = {(picture.x - pw) * 0.5f, (picture.y - ph) * 0.5f, pw, ph};
    const float bs = units::badgeSize * u;
    // Centred on the panel's top edge, so half of the badge stands above the panel; the title
    // below therefore starts under its lower half.
    l.badge = {l.panel.x + (pw - bs) * 0.5f, l.panel.y + ph - bs * 0.5f, bs, bs};

    const float pad = 28 * u;
    // Two equal buttons with three equal pads: a 620-unit panel gives (620 - 84) / 2 = 268 each.
    const float bw = (pw - 3 * pad) * 0.5f, bh = units::buttonHeight * u;
    l.dismiss = {l.panel.x + pad, l.panel.y + pad, bw, bh};
    l.confirm = {l.dismiss.x + bw + pad, l.panel.y + pad, bw, bh};
    const float titleTop = l.panel.y + ph - bs * 0.5f - 24 * u;
    l.title = {l.panel.x + pad, titleTop - 50 * u, pw - 2 * pad, 50 * u};
    const float messageBottom = l.dismiss.y + bh + 18 * u;
    // The message takes the height left between the buttons and the title, 98 units as the sizes
    // stand. Taller buttons or a lower title shrink it.
    l.message = {l.title.x, messageBottom, l.title.width, l.title.y - 6 * u - messageBottom};
    return l;
}

// A short side of 720 gives 57.6, rounded to 58 whole pixels; a negative size gives height zero.
rt::Rect bannerRect(rt::Vec2 picture) {
    // A phone's banner is as tall held either way: the short side measures it.
    return {0, 0, picture.x, std::round(std::max(0.0f, std::min(picture.x, picture.y)) * 0.08f)};
}

rt::Rect buttonHitRect(CardKind kind, OverlayButton button, rt::Vec2 picture) {
    if (isAdCard(kind)) {
        // The rewarded flag matters to taps too: the higher footer moves the creative's middle,
        // and the Action button with it, up by 35 units.
        const AdCardLayout l = layoutAdCard(picture, isRewarded(kind));
        if (button == OverlayButton::Close) return l.closeHit;
        if (button == OverlayButton::Action) return l.action;
        return {};
    }
    const DialogLayout l = layoutDialog(picture, kind);
    if (button == OverlayButton::Confirm) return l.confirm;
    if (button == OverlayButton::Dismiss) return l.dismiss;
    return {};
}

}  // namespace host
