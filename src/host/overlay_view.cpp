/*
 * Draws one frame of the phone's overlay from an OverlayScene. drawOverlay paints back to front:
 * the banner, then one card, then the flash. Ad cards go to drawAdCard and other cards to
 * drawDialog, which hands the exit dialog to its own function; each asks the layout functions for
 * its rectangles and then fills them with shapes, sprites and text. Card sizes scale with the
 * layout's unit, banner sizes with the banner's height. Y grows upwards, so shadows and button
 * lips are drawn at y minus an offset, before the face that covers them.
 */
#include "host/overlay_view.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

#include "host/desktop_timings.h"
#include "host/overlay_art.h"
#include "host/overlay_painter.h"
#include "host/overlay_style.h"

namespace host {
namespace {

using namespace overlay_style::colors;
using rt::Color;
using rt::Rect;
using rt::Vec2;

// The look of one advert: its colours and words.
struct Advert {
    Color face, dark;
    std::string_view title, tagline, action;
    bool house = false;  // the maker's own advert: a shelf of its games instead of one icon
};

// Picked by position in advertFor, so the order matters: 0 and 1 are the interstitial's two
// variants, 2 the start-up ad, 3 any other ad card. A variant other than 1 falls back to entry 0.
constexpr Advert adverts[] = {
    {teal, tealDark, "Blaster Arcade", "Thirteen mini-games and a whole shelf of toy blasters.", "Play free"},
    {orange, orangeDark, "More from the makers", "Puzzles, racers and more toys to try, all free.", "See games", true},
    {blue, blueDark, "Blaster Arcade", "Tap, blast, repeat. New toys every week.", "Play free"},
    {pink, pinkDark, "Blaster Arcade", "Watch to the end to unlock your reward.", "Install"},
};

const Advert& advertFor(CardKind kind, int variant) {
    switch (kind) {
        case CardKind::Interstitial: return adverts[variant == 1 ? 1 : 0];
        case CardKind::StartupAd: return adverts[2];
        default: return adverts[3];
    }
}

Color darker(Color c, float by) { return rt::lerp(c, Color::black().withAlpha(c.a), by); }

// Moves each edge inwards by `by`, so both sides shrink by twice that: 100 by 60 inset by 10
// becomes 80 by 40. A negative value grows the rectangle, which gameButton uses for its outline.
Rect inset(Rect r, float by) { return {r.x + by, r.y + by, r.width - 2 * by, r.height - 2 * by}; }

// The largest size up to `size` at which `text` fits `width`.
float fitted(OverlayPainter& p, std::string_view text, float size, bool bold, float width) {
    // One measurement is enough because width is taken to grow in proportion to size: a text 400
    // wide at size 30 with 300 available gets 22.5. The test for w > 0 guards the division.
    const float w = p.textWidth(text, size, bold);
    return w > width && w > 0 ? size * width / w : size;
}

// A whole number of seconds as text, without allocating.
std::string_view seconds(char (&buffer)[16], double value, std::string_view before, std::string_view after) {
    // The result points into the caller's buffer, so it is good only while that buffer lives and
    // until it is written again. Each part is bounded by the room left in the 16 characters;
    // "Reward in 30 s" takes 14.
    char* out = buffer;
    const auto room = [&] { return static_cast<size_t>(std::end(buffer) - out); };
    const size_t b = std::min(before.size(), room());
    out = std::copy_n(before.data(), b, out);
    // Rounds up, so 2.1 becomes 3 and 0 appears only once nothing is left. Negative values, from a
    // clock past its target, count as 0.
    out = std::to_chars(out, std::end(buffer), static_cast<int>(std::ceil(std::max(0.0, value)))).ptr;
    const size_t a = std::min(after.size(), room());
    out = std::copy_n(after.data(), a, out);
    return {buffer, static_cast<size_t>(out - buffer)};
}

void pill(OverlayPainter& p, Rect r, Color fill, std::string_view label, float size, Color text) {
    p.roundedRect(r, r.height * 0.5f, fill);
    p.textCentred(label, r.center(), fitted(p, label, size, true, r.width - r.height * 0.5f), true, text);
}

// ---------------------------------------------------------------------------------------------

void drawBanner(OverlayPainter& p, Vec2 picture) {
    const Rect b = bannerRect(picture);
    const float h = b.height;
    p.rect(b, paper);
    // The line along the banner's top edge is 4% of its height but at least 1 thick: 2 at a height
    // of 50, and 1 instead of 0.8 at 20.
    p.rect({b.x, b.y + h - std::max(1.0f, h * 0.04f), b.width, std::max(1.0f, h * 0.04f)}, ink.withAlpha(0.18f));
    const float pad = h * 0.14f;
    const Rect icon{b.x + pad * 1.5f, b.y + pad, h - 2 * pad, h - 2 * pad};
    p.sprite(overlay_art::appIconSmall, icon);

    const Rect cta{b.x + b.width - pad * 1.5f - h * 2.2f, b.y + h * 0.2f, h * 2.2f, h * 0.6f};
    pill(p, cta, teal, "Open", h * 0.3f, Color::white());

    const float tx = icon.x + icon.width + pad * 1.5f;
    const float room = cta.x - pad * 2 - tx;
    constexpr std::string_view title = "Blaster Arcade \xE2\x80\x94 Ad";
    constexpr std::string_view sub = "Toy blasters and 13 mini-games. Free to play.";
    p.textAt(title, {tx, b.y + h * 0.54f}, fitted(p, title, h * 0.32f, true, room), true, ink);
    p.textAt(sub, {tx, b.y + h * 0.2f}, fitted(p, sub, h * 0.22f, false, room), false, greyDark);
}

void drawCloseButton(OverlayPainter& p, const AdCardLayout& l, const OverlayScene& s) {
    const Vec2 c = l.close.center();
    const float r = l.close.width * 0.5f;
    // closeEnabled alone decides between the cross and the countdown, not the clock; if the
    // seconds run past closeAfter while it is still false, the count stays at 0.
    if (s.closeEnabled) {
        const bool down = s.pressed == OverlayButton::Close;
        p.disc(c, r, Color::white().withAlpha(down ? 0.7f : 0.95f));
        p.sprite(overlay_art::cross, inset(l.close, r * 0.34f), ink);
        return;
    }
    char buffer[16];
    p.disc(c, r, Color::white().withAlpha(0.16f));
    p.disc(c, r * 0.82f, night);
    p.textCentred(seconds(buffer, desktop_timings::closeAfter - s.seconds, "", ""), c, r * 0.9f, true,
                  Color::white().withAlpha(0.85f));
}

void drawShelf(OverlayPainter& p, Rect r, float u) {
    // Four of the maker's games as tiles.
    const float gap = r.width * 0.08f, side = (r.width - gap) * 0.5f;
    const Color tiles[] = {blue, pink, green, yellow};
    const std::string_view glyphs[] = {overlay_art::star, overlay_art::play, overlay_art::check, overlay_art::star};
    for (int i = 0; i < 4; ++i) {
        const Rect t{r.x + (i % 2) * (side + gap), r.y + (i < 2 ? side + gap : 0), side, side};
        p.roundedRect({t.x, t.y - 6 * u, t.width, t.height}, side * 0.22f, Color::black().withAlpha(0.18f));
        p.roundedRect(t, side * 0.22f, tiles[i]);
        p.sprite(glyphs[i], inset(t, side * 0.24f), Color::white());
    }
}

void drawAdCard(OverlayPainter& p, const OverlayScene& s) {
    const bool rewarded = isRewarded(*s.card);
    const AdCardLayout l = layoutAdCard(s.picture, rewarded);
    const float u = l.unit;
    const Advert& ad = advertFor(*s.card, s.variant);

    p.rect(l.picture, night);
    p.rect(l.header, Color::hex(0x151823));
    const std::string_view label = rewarded ? "Rewarded advertisement" : "Advertisement";
    const float labelSize = l.label.height * 0.52f;
    const float lw = p.textWidth(label, labelSize, true) + l.label.height;
    pill(p, {l.label.x, l.label.y, lw, l.label.height}, yellow, label, labelSize, ink);
    drawCloseButton(p, l, s);

    // The advert itself: a flat, bright card with a few soft shapes behind its content.
    const Rect& c = l.creative;
    const float radius = 30 * u;
    p.roundedRect({c.x, c.y - 8 * u, c.width, c.height}, radius, Color::black().withAlpha(0.25f));
    p.roundedRect(c, radius, ad.face);
    // Cut at the card's straight edges, clear of its rounded corners.
    p.setClip(c);
    const float clear = radius + 4 * u;  // from a corner
    // The large disc is centred on the right edge with 42% of the height above it; taking `clear`
    // off that keeps it below the top corner's curve. At unit 1 a card 600 by 250 has a clear of
    // 34 and limits of 75, 240 and 71, so the radius is 71.
    const float bigR = std::min({c.height * 0.3f, c.width * 0.4f, c.height * 0.42f - clear});
    p.disc({c.x + c.width, c.y + c.height * 0.58f}, bigR, Color::white().withAlpha(0.10f));
    const float smallR = std::min(c.height * 0.22f, c.width * 0.25f);
    // Centred on the bottom edge; adding its own radius to `clear` puts its left end just past the
    // corner's curve, whatever its size.
    p.disc({c.x + clear + smallR, c.y}, smallR, ad.dark.withAlpha(0.35f));
    // Without this reset, everything drawn later would still be cut to the card's rectangle.
    p.setClip(std::nullopt);
    const float st = 28 * u;
    p.sprite(overlay_art::star, {c.x + c.width * 0.78f, c.y + c.height * 0.14f, st, st}, yellow);
    p.sprite(overlay_art::star, {c.x + c.width * 0.86f, c.y + c.height * 0.26f, st * 0.6f, st * 0.6f},
             Color::white().withAlpha(0.8f));

    Rect icon = l.icon;
    // Bobs by up to 8 units either way, one full swing taking about 2.1 seconds (a sine at 3
    // radians a second).
    if (rewarded) icon.y += static_cast<float>(std::sin(s.seconds * 3.0)) * 8 * u;  // the "video" moves
    if (ad.house) {
        drawShelf(p, icon, u);
    } else {
        // The tile fills all but a 6/256 margin of the icon's picture; its shadow matches it.
        const Rect tile = inset(icon, icon.width * 6 / 256);
        p.roundedRect({tile.x, tile.y - 10 * u, tile.width, tile.height}, tile.width * 0.23f, Color::black().withAlpha(0.2f));
        p.sprite(overlay_art::appIcon, icon);
    }

    const bool portrait = c.width <= c.height * 1.2f;
    const float titleSize = fitted(p, ad.title, l.title.height * 0.75f, true, l.title.width);
    if (portrait) p.textCentred(ad.title, l.title.center(), titleSize, true, Color::white());
    else p.textAt(ad.title, {l.title.x, l.title.y + l.title.height * 0.2f}, titleSize, true, Color::white());
    p.text(ad.tagline, {l.tagline.x, l.tagline.y + l.tagline.height}, 28 * u, false, Color::white().withAlpha(0.92f),
           portrait ? rt::TextAlign::Center : rt::TextAlign::Left, l.tagline.width);
    const bool down = s.pressed == OverlayButton::Action;
    // The dark lip stays 6 units below the button; pressing lowers only the face, by 3, so half
    // the lip still shows.
    p.roundedRect({l.action.x, l.action.y - 6 * u, l.action.width, l.action.height}, l.action.height * 0.5f, ad.dark);
    pill(p, down ? Rect{l.action.x, l.action.y - 3 * u, l.action.width, l.action.height} : l.action,
         down ? paper : Color::white(), ad.action, 30 * u, ad.dark);

    if (!rewarded) return;
    // The video's remaining time and the reward's bar.
    const double length = desktop_timings::rewardedLength;
    const bool done = s.seconds >= length;
    const float share = static_cast<float>(std::clamp(s.seconds / length, 0.0, 1.0));
    const Rect& bar = l.progress;
    p.roundedRect(bar, bar.height * 0.5f, Color::white().withAlpha(0.14f));
    // The fill is never narrower than it is high, which keeps its round ends: at 1% of a 400 by 12
    // bar it is 12 wide, not 4. That minimum would show a dot at the very start, so nothing is
    // drawn at 0.
    if (share > 0)
        p.roundedRect({bar.x, bar.y, std::max(bar.height, bar.width * share), bar.height}, bar.height * 0.5f,
                      done ? green : yellow);
    const float ts = l.status.height * 0.7f;
    const Vec2 at{l.status.x, l.status.y + l.status.height * 0.2f};
    if (done) {
        const float d = l.status.height * 0.9f;
        p.disc({at.x + d * 0.5f, l.status.center().y}, d * 0.5f, green);
        p.sprite(overlay_art::check, {at.x + d * 0.12f, l.status.center().y - d * 0.38f, d * 0.76f, d * 0.76f});
        p.textAt("Reward earned \xE2\x80\x94 close the advert to collect it", {at.x + d * 1.4f, at.y}, ts, true,
                 Color::white());
    } else {
        char buffer[16];
        p.sprite(overlay_art::play, {at.x - 4 * u, l.status.center().y - ts * 0.6f, ts * 1.2f, ts * 1.2f}, yellow);
        p.textAt(seconds(buffer, length - s.seconds, "Reward in ", " s"), {at.x + ts * 1.3f, at.y}, ts, true,
                 Color::white());
    }
}

// ---------------------------------------------------------------------------------------------

// A button as the game draws its own: a darker lip under an outlined face with a shine.
void gameButton(OverlayPainter& p, Rect r, float u, Color face, Color lip, std::string_view label, bool down) {
    const float radius = 22 * u;
    // When pressed, the face, outline, shine and label all move down by 3 units while the lip
    // stays, so the button seems to sink into it.
    const Rect f = down ? Rect{r.x, r.y - 3 * u, r.width, r.height} : r;
    p.roundedRect({r.x, r.y - 7 * u, r.width, r.height}, radius, lip);
    p.roundedRect(inset(f, -2 * u), radius + 2 * u, ink);
    p.roundedRect(f, radius, down ? darker(face, 0.1f) : face);
    p.roundedRect({f.x + 10 * u, f.y + f.height - 20 * u, f.width - 20 * u, 14 * u}, 7 * u, Color::white().withAlpha(0.28f));
    p.textCentred(label, f.center() + Vec2(0, 4 * u), fitted(p, label, f.height * 0.42f, true, f.width - 24 * u), true,
                  Color::white());
}

// The exit dialog in the look of the game's own exit panel ("ExitPanel", the splash's door), so
// that both ways out of the game are one dialog to the player.
void drawExitDialog(OverlayPainter& p, const OverlayScene& s) {
    const DialogLayout l = layoutDialog(s.picture, CardKind::ExitDialog);
    const float u = l.unit;
    p.rect(l.picture, dim);
    const float radius = 30 * u;
    p.roundedRect(l.panel, radius, teal);
    const Rect inside = inset(l.panel, 4 * u);
    // `panel` here is the colour, not l.panel. Reducing the corner radius by the same 4 units as
    // the rectangle keeps the teal border equally wide round the corners.
    p.roundedRect(inside, radius - 4 * u, panel);
    p.roundedRect({inside.x + 8 * u, inside.y + inside.height - 22 * u, inside.width - 16 * u, 16 * u}, 8 * u,
                  Color::white().withAlpha(0.06f));
    p.sprite(overlay_art::door, l.badge, teal);
    constexpr std::string_view title = "EXIT", message = "Do you really want to quit?";
    p.textCentred(title, l.title.center(), fitted(p, title, 44 * u, true, l.title.width), true, yellow);
    p.textCentred(message, l.message.center(), fitted(p, message, 28 * u, false, l.message.width), false, Color::white());
    gameButton(p, l.confirm, u, pink, pinkDark, "QUIT", s.pressed == OverlayButton::Confirm);
    gameButton(p, l.dismiss, u, green, greenDark, "STAY", s.pressed == OverlayButton::Dismiss);
}

void drawDialog(OverlayPainter& p, const OverlayScene& s) {
    // Any other card that is not an advert is drawn as the camera question below, so a new kind of
    // dialog needs its own branch here.
    if (*s.card == CardKind::ExitDialog) return drawExitDialog(p, s);
    const DialogLayout l = layoutDialog(s.picture, *s.card);
    const float u = l.unit;
    p.rect(l.picture, dim);

    const float radius = 28 * u;
    p.roundedRect({l.panel.x, l.panel.y - 8 * u, l.panel.width, l.panel.height}, radius, Color::black().withAlpha(0.3f));
    p.roundedRect(l.panel, radius, paper);
    const Vec2 bc = l.badge.center();
    const float br = l.badge.width * 0.5f;
    p.disc(bc, br + 8 * u, paper);
    p.disc(bc, br, blue);
    p.sprite(overlay_art::camera, inset(l.badge, br * 0.42f), Color::white());

    constexpr std::string_view title = "Allow camera access?";
    constexpr std::string_view message = "Blaster Arcade uses the camera's flashlight to light up the toy blasters.";
    p.textCentred(title, l.title.center(), fitted(p, title, 36 * u, true, l.title.width), true, ink);
    // One line or two, centred in the room between the title and the buttons.
    const float messageSize = 24 * u;
    // Measured with the same size and width it is drawn with, or the centring would be off. text()
    // takes the top of the block: one 60 high centred at y 300 starts at 330.
    const float blockHeight = p.textSize(message, messageSize, false, l.message.width).y;
    p.text(message, {l.message.x, l.message.center().y + blockHeight * 0.5f}, messageSize, false, greyDark,
           rt::TextAlign::Center, l.message.width);

    const bool dismissDown = s.pressed == OverlayButton::Dismiss, confirmDown = s.pressed == OverlayButton::Confirm;
    p.roundedRect(l.dismiss, l.dismiss.height * 0.5f, grey.withAlpha(dismissDown ? 0.45f : 0.25f));
    p.textCentred("Deny", l.dismiss.center(), 28 * u, true, ink);
    p.roundedRect({l.confirm.x, l.confirm.y - 5 * u, l.confirm.width, l.confirm.height}, l.confirm.height * 0.5f,
                  tealDark);
    const Rect face = confirmDown ? Rect{l.confirm.x, l.confirm.y - 3 * u, l.confirm.width, l.confirm.height} : l.confirm;
    pill(p, face, confirmDown ? darker(teal, 0.1f) : teal, "Allow", 28 * u, Color::white());
}

}  // namespace

// The same three conditions that drawOverlay tests, so a new layer there must be added here too.
// Seconds, variant and a pressed button count for nothing without a card.
bool overlayVisible(const OverlayScene& scene) { return scene.banner || scene.card || scene.flash > 0; }

void drawOverlay(OverlayPainter& painter, const OverlayScene& scene) {
    if (scene.banner) drawBanner(painter, scene.picture);
    if (scene.card) {
        if (isAdCard(*scene.card)) drawAdCard(painter, scene);
        else drawDialog(painter, scene);
    }
    // Drawn last so that it whitens the banner and the card as well; the flash value is used
    // directly as the alpha, so 0.5 is half white.
    if (scene.flash > 0) painter.rect({0, 0, scene.picture.x, scene.picture.y}, Color::white().withAlpha(scene.flash));
}

}  // namespace host
