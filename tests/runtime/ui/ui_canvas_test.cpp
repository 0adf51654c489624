// The canvas as a whole: which object a press reaches (UI ahead of the scene's colliders, topmost
// first, skipping what is hidden or locked) and how the canvases are drawn over the cameras.
#include "runtime/ui/ui_canvas.h"

#include <gtest/gtest.h>

#include "platform/null/null_render_device.h"
#include "runtime/render/camera.h"
#include "runtime/physics/physics3d.h"
#include "runtime/core/runtime_test_helpers.h"
#include "runtime/render/scene_renderer.h"
#include "runtime/ui/ui_button.h"
#include "runtime/ui/ui_canvas_group.h"
#include "runtime/ui/ui_mesh.h"
#include "runtime/ui/ui_slider.h"
#include "runtime/ui/ui_test_helpers.h"
#include "runtime/ui/ui_text.h"

namespace rt {
namespace {

using coretest::Log;
using coretest::Recorder;
using coretest::take;
using uitest::uiObject;
using uitest::uiPanel;
using uitest::UiApp;

// The middle of a 1280 by 720 screen, where panels anchored at (0.5, 0.5) without an offset are
// centred.
constexpr Vec2 centre{640, 360};  // pixels

// A camera tagged "MainCamera" looking at a 2x2x2 box at the origin that records its presses.
GameObject& boxBehind(Scene& scene, Log& log) {
    // At 72 pixels a unit the box covers 144 by 144 pixels around the centre, so x 568 to 712. The
    // presses beside a button rely on this size.
    GameObject& cam = scene.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    cam.addComponent<Camera>();  // orthographic, 5 units up from the centre: 72 pixels a unit
    GameObject& box = scene.createObject("Box");
    box.addComponent<BoxCollider>().size = {2, 2, 2};
    box.addComponent<Recorder>(log);
    return box;
}

TEST(UiPickTest, UiTakesThePressAheadOfAColliderBehindIt) {
    UiApp ui;
    Log log;
    boxBehind(ui.scene(), log);
    GameObject& buttonObject = uiPanel(ui.scene(), "Button", ui.root(), {0.5f, 0.5f}, {0, 0}, {100, 100});
    int clicks = 0;
    buttonObject.addComponent<UiButton>().onClick.addListener([&] { ++clicks; });
    // Button and box write to the same log under their own names, so one comparison shows both who
    // heard the press and who did not.
    buttonObject.addComponent<Recorder>(log);
    ui.settle();
    // Drops whatever was logged while the scene settled, so the next take holds only the tap's
    // events.
    take(log);

    ui.tap(centre);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(take(log), (Log{"Button:pointerDown", "Button:pointerUp"})) << "the box heard nothing";

    // Beside the button but still on the box (it spans 144 pixels): the press goes to the scene.
    ui.tap(centre + Vec2(60, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(take(log), (Log{"Box:pointerDown", "Box:pointerUp"}));
}

TEST(UiPickTest, TopmostWinsByCanvasOrderThenHierarchy) {
    UiApp ui;
    Scene& scene = ui.scene();
    // The half widths are 150 for First, 100 for Second and 125 for InsideFirst. The offsets 110,
    // 140 and 160 used below each fall just outside one more of them.
    GameObject& first = uiPanel(scene, "First", ui.root(), {0.5f, 0.5f}, {0, 0}, {300, 300});
    GameObject& second = uiPanel(scene, "Second", ui.root(), {0.5f, 0.5f}, {0, 0}, {200, 200});
    // Made last but placed under First. The order follows the hierarchy and not creation, so
    // Second still covers it.
    GameObject& insideFirst = uiPanel(scene, "InsideFirst", &first.transform(), {0.5f, 0.5f}, {0, 0}, {250, 250});
    EXPECT_EQ(UiCanvas::pick(scene, centre), &second) << "a later sibling draws over the earlier one's children";
    EXPECT_EQ(UiCanvas::pick(scene, centre + Vec2(110, 0)), &insideFirst) << "outside Second";
    EXPECT_EQ(UiCanvas::pick(scene, centre + Vec2(140, 0)), &first);
    EXPECT_EQ(UiCanvas::pick(scene, centre + Vec2(160, 0)), nullptr);

    // A canvas made later but sorted lower stays underneath; one sorted higher goes on top.
    GameObject& lowRoot = scene.createObject("LowCanvas");
    // The low canvas is made after the others, so only its sorting order can put it beneath them.
    lowRoot.addComponent<UiCanvas>().sortingOrder = -1;
    uiPanel(scene, "Low", &lowRoot.transform(), {0.5f, 0.5f}, {0, 0}, {400, 400});
    EXPECT_EQ(UiCanvas::pick(scene, centre), &second);
    // 160 is outside the three panels of the first canvas but within Low's half width of 200, so
    // the press falls through to the lower canvas.
    EXPECT_EQ(UiCanvas::pick(scene, centre + Vec2(160, 0))->name(), "Low");
    GameObject& highRoot = scene.createObject("HighCanvas");
    highRoot.addComponent<UiCanvas>().sortingOrder = 1;
    // Anchored to the lower left corner; 700 by 400 from there still takes in (640, 360).
    GameObject& high = uiPanel(scene, "High", &highRoot.transform(), {0, 0}, {0, 0}, {700, 400});
    EXPECT_EQ(UiCanvas::pick(scene, centre), &high);
}

TEST(UiPickTest, HiddenLockedAndNonTargetsLetPressesThrough) {
    // Each change is made to Top or to something above it. Under has the same place and size, so
    // it receives the press once Top no longer takes it.
    const struct {
        const char* name;
        void (*change)(GameObject& top);
    } cases[] = {
        {"inactive", [](GameObject& top) { top.setActive(false); }},
        {"image disabled", [](GameObject& top) { top.getComponent<UiImage>()->setEnabled(false); }},
        {"not a raycast target", [](GameObject& top) { top.getComponent<UiImage>()->raycastTarget = false; }},
        {"group not interactable", [](GameObject& top) { top.addComponent<UiCanvasGroup>().interactable = false; }},
        {"group does not block", [](GameObject& top) { top.addComponent<UiCanvasGroup>().blocksRaycasts = false; }},
        {"a parent's group does not block",
         [](GameObject& top) { top.transform().parent()->gameObject().addComponent<UiCanvasGroup>().blocksRaycasts = false; }},
        {"canvas disabled", [](GameObject& top) { top.getComponentInParent<UiCanvas>()->setEnabled(false); }},
    };
    for (const auto& c : cases) {
        UiApp ui;
        GameObject& under = uiPanel(ui.scene(), "Under", ui.root(), {0.5f, 0.5f}, {0, 0}, {200, 200});
        // Stands between the canvas and Top, so a group added to Top's parent affects Top and not
        // Under.
        GameObject& holder = ui.scene().createObject("Holder", ui.root());
        GameObject& top = uiPanel(ui.scene(), "Top", &holder.transform(), {0.5f, 0.5f}, {0, 0}, {200, 200});
        // Top has to take the press before the change, otherwise finding Under afterwards would
        // prove nothing. Fatal, so the change is not tried on a wrong start.
        ASSERT_EQ(UiCanvas::pick(ui.scene(), centre), &top) << c.name;
        c.change(top);
        // Disabling the canvas takes out Under as well, because both panels belong to it, and
        // nothing is left to pick.
        GameObject* expected = std::string(c.name) == "canvas disabled" ? nullptr : &under;
        EXPECT_EQ(UiCanvas::pick(ui.scene(), centre), expected) << c.name;
    }
}

TEST(UiPickTest, PressesOnALabelReachItsButton) {
    UiApp ui;
    GameObject& button = uiPanel(ui.scene(), "Button", ui.root(), {0.5f, 0.5f}, {0, 0}, {200, 80});
    button.addComponent<UiButton>();
    GameObject& label = uiObject(ui.scene(), "Label", &button.transform(), {0.5f, 0.5f}, {0, 0}, {180, 60});
    // The label is made a target on purpose, so the press hits the label itself and has to be
    // passed up to the button above it.
    label.addComponent<UiText>().raycastTarget = true;
    // A decoration without a button above it takes the press itself (and keeps it from the scene).
    GameObject& badge = uiPanel(ui.scene(), "Badge", ui.root(), {0, 0}, {50, 50}, {40, 40});

    EXPECT_EQ(UiCanvas::pick(ui.scene(), centre), &button);
    EXPECT_EQ(UiCanvas::pick(ui.scene(), {50, 50}), &badge);
    // Asks through the App, as real presses do, and must get the same answer as the direct call.
    EXPECT_EQ(ui.app.pointerEvents().pick(ui.scene(), centre), &button) << "installed in the App's pickers";
}

// A popup on its own canvas inside a screen's canvas, as the game's menus nest them: the screen's
// corner buttons are made after the popup, and the scene's box lies behind everything.
TEST(UiPickTest, AModalCanvasTakesEveryPressWhileShown) {
    UiApp ui;
    Log log;
    boxBehind(ui.scene(), log);
    Scene& scene = ui.scene();
    // A canvas inside a canvas: it lies under the first canvas' root in the hierarchy but sorts
    // and takes presses on its own.
    GameObject& popupRoot = scene.createObject("Popup", ui.root());
    auto& popup = popupRoot.addComponent<UiCanvas>();
    popup.sortingOrder = 5;
    popup.modal = true;
    GameObject& ok = uiPanel(scene, "Ok", &popupRoot.transform(), {0.5f, 0.5f}, {0, 0}, {100, 60});
    int oks = 0;
    ok.addComponent<UiButton>().onClick.addListener([&] { ++oks; });
    // Later than the popup under the same root, so by hierarchy alone it would come out on top.
    // The popup's sorting order and modal flag have to outweigh that.
    GameObject& corner = uiPanel(scene, "Corner", ui.root(), {0, 0}, {60, 60}, {80, 80});
    int corners = 0;
    corner.addComponent<UiButton>().onClick.addListener([&] { ++corners; });
    ui.settle();
    take(log);

    ui.tap({60, 60});
    // x 700 misses the Ok button, which ends at 690, and hits the box, which ends at 712. Without
    // the modal flag this press would go on to the scene.
    ui.tap(centre + Vec2(60, 0));  // on the box, beside the popup's button
    EXPECT_EQ(corners, 0) << "a button drawn after the popup in the canvas beneath";
    EXPECT_EQ(take(log), Log{}) << "the box behind";
    // Picking returns the popup's root and not null. A null result would let the press go on to
    // the colliders.
    EXPECT_EQ(UiCanvas::pick(scene, {60, 60}), &popupRoot) << "the popup's root takes what it does not handle";
    ui.tap(centre);
    EXPECT_EQ(oks, 1);

    // A canvas sorted above the popup (a message over it) still takes its presses.
    GameObject& aboveRoot = scene.createObject("Above");
    aboveRoot.addComponent<UiCanvas>().sortingOrder = 9;
    GameObject& above = uiPanel(scene, "Message", &aboveRoot.transform(), {0, 0}, {60, 60}, {80, 80});
    // The modal canvas holds back only what is beneath it: sorting order 9 is above the popup's 5.
    EXPECT_EQ(UiCanvas::pick(scene, {60, 60}), &above);
    // Hidden again, because the message covers the corner button that the next tap must reach.
    aboveRoot.setActive(false);

    popupRoot.setActive(false);
    // The same point that was blocked before. Nothing but the popup's visibility has changed for
    // the corner button.
    ui.tap({60, 60});
    EXPECT_EQ(corners, 1) << "a hidden popup lets presses through";
    ui.tap(centre + Vec2(60, 0));
    EXPECT_EQ(take(log), (Log{"Box:pointerDown", "Box:pointerUp"}));
}

TEST(UiPickTest, EveryFreshAppGetsItsOwnPicker) {
    // The apps live one after the other in the same process. Setting up the picker once per
    // process would pass the first round and fail the second.
    for (int round = 0; round < 2; ++round) {
        UiApp ui;
        GameObject& panel = uiPanel(ui.scene(), "Panel", ui.root(), {0.5f, 0.5f}, {0, 0}, {100, 100});
        EXPECT_EQ(ui.app.pointerEvents().pick(ui.scene(), centre), &panel) << "app " << round;
    }
}

// A settings panel built as content builders build them, on a screen larger than the layout's.
TEST(UiPanelTest, TitleButtonAndSliderWorkTogetherOnAScaledCanvas) {
    // Both screen sides are 1.5 times the reference size, so the canvas scale is 1.5 whichever
    // side the match favours. The sizes below are in canvas units; pointer positions are in
    // pixels.
    App app(uitest::screenOf(1920, 1080));
    Scene& scene = app.scene();
    GameObject& canvasObject = scene.createObject("Canvas");
    UiCanvas& canvas = canvasObject.addComponent<UiCanvas>();
    canvas.referenceResolution = {1280, 720};
    canvas.matchWidthOrHeight = 0.5f;

    GameObject& panel = scene.createObject("SettingsPanel", &canvasObject.transform());
    // 600 by 400 units become 900 by 600 pixels around (960, 540).
    panel.addComponent<UiRect>().place({0.5f, 0.5f}, {0, 0}, {600, 400});
    panel.addComponent<UiImage>().color = Color::hex(0x1e2230, 0.9f);

    GameObject& title = scene.createObject("Title", &panel.transform());
    UiRect& titleRect = title.addComponent<UiRect>();
    // The anchors span the panel's whole top edge, so the title's width follows the panel.
    titleRect.setAnchors({0, 1}, {1, 1});
    titleRect.pivot = {0.5f, 1};
    // Across, the delta is added to the anchored span: 600 - 40 = 560 units. Up and down both
    // anchors coincide, so 80 is the height itself.
    titleRect.sizeDelta = {-40, 80};
    // With the pivot on the title's upper edge, this leaves a gap of 20 units below the panel's
    // top.
    titleRect.anchoredPosition = {0, -20};
    UiText& titleText = title.addComponent<UiText>();
    titleText.text = "Settings";
    titleText.fontSize = 48;
    titleText.bold = true;
    titleText.alignment = TextAnchor::MiddleCenter;

    GameObject& ok = scene.createObject("OkButton", &panel.transform());
    ok.addComponent<UiRect>().place({0.5f, 0}, {0, 30}, {220, 70});
    ok.addComponent<UiImage>().color = Color::hex(0x3aa655);
    UiButton& button = ok.addComponent<UiButton>();
    int closed = 0;
    button.onClick.addListener([&] { ++closed; });
    GameObject& okLabel = scene.createObject("Label", &ok.transform());
    // The label fills the button, so its centred text stays in the middle at whatever size the
    // button has.
    okLabel.addComponent<UiRect>().stretch();
    UiText& okText = okLabel.addComponent<UiText>();
    okText.text = "OK";
    okText.fontSize = 36;
    okText.alignment = TextAnchor::MiddleCenter;

    GameObject& sliderObject = scene.createObject("Volume", &panel.transform());
    sliderObject.addComponent<UiRect>().place({0.5f, 0.5f}, {0, 0}, {440, 24});
    sliderObject.addComponent<UiImage>().color = Color::gray();
    GameObject& fillArea = scene.createObject("Fill Area", &sliderObject.transform());
    // A plain rect without an image. It only gives the fill a space to be measured in and adds no
    // quad.
    fillArea.addComponent<UiRect>().stretch();
    GameObject& fill = scene.createObject("Fill", &fillArea.transform());
    fill.addComponent<UiRect>().stretch();
    fill.addComponent<UiImage>().color = Color::hex(0xf2b233);
    GameObject& handleArea = scene.createObject("Handle Slide Area", &sliderObject.transform());
    handleArea.addComponent<UiRect>().stretch();
    GameObject& handle = scene.createObject("Handle", &handleArea.transform());
    // The last argument centres the pivot, so the handle's middle, rather than its left edge,
    // marks the value.
    handle.addComponent<UiRect>().place({0, 0.5f}, {0, 0}, {36, 48}, {0.5f, 0.5f});
    handle.addComponent<UiImage>();
    UiSlider& slider = sliderObject.addComponent<UiSlider>();
    slider.setFillRect(fill);
    slider.setHandleRect(handle);
    slider.setValue(0.8f);
    // Not a value the checks below expect, so it shows if the listener never ran.
    float saved = -1;
    slider.onDragEnd.addListener([&](float v) { saved = v; });

    const float s = canvas.scale();  // sqrt(1.5 * 1.5): 1.5 pixels a unit
    ASSERT_NEAR(s, 1.5f, 1e-4f);
    const Vec2 middle{960, 540};
    UiMesh mesh;
    UiCanvas::collectAll(scene, mesh);
    // The panel gives 1, the letters of Settings 8, the button and the letters of OK 3, and the
    // track, fill and handle 3: 15 quads in all. The two area objects have only rects.
    EXPECT_EQ(mesh.size(), 1u + 8 + (1 + 2) + 3) << "panel, title glyphs, button and its label, slider parts";
    // The handle sits at the value's share of the slider's 440 units: 0.3 * 440 * 1.5 = 198 pixels
    // right of the middle, at x 1158.
    EXPECT_NEAR(handle.getComponent<UiRect>()->screenRect().center().x, middle.x + (0.8f - 0.5f) * 440 * s, 0.01f);

    app.step(1.0 / 60);
    // From the panel's centre, down 200 to its lower edge, up 30 to the button's edge and up 35 to
    // its middle: -135 units, or -202.5 pixels.
    const Vec2 okAt = middle + Vec2(0, (-200 + 30 + 35) * s);
    app.input().pointerDown(0, okAt);
    // Press and release are given separate frames, so the button sees the pointer down before it
    // sees it up.
    app.step(1.0 / 60);
    app.input().pointerUp(0, okAt);
    app.step(1.0 / 60);
    EXPECT_EQ(closed, 1);

    // Read before the press, because the handle moves with the drag and both later positions are
    // measured from where it started.
    const Vec2 handleAt = handle.getComponent<UiRect>()->screenRect().center();
    app.input().pointerDown(0, handleAt);
    app.step(1.0 / 60);
    // 198 pixels to the left are 0.3 of the track, which takes the value from 0.8 to 0.5.
    app.input().pointerMove(0, handleAt - Vec2(0.3f * 440 * s, 0));
    app.step(1.0 / 60);
    // Released where the move ended, so the release adds no further change to the value.
    app.input().pointerUp(0, handleAt - Vec2(0.3f * 440 * s, 0));
    app.step(1.0 / 60);
    EXPECT_NEAR(slider.value(), 0.5f, 1e-4f);
    // The drag-end listener has to receive the final value, not the one from the start of the
    // drag.
    EXPECT_NEAR(saved, 0.5f, 1e-4f);
}

// --- drawing ------------------------------------------------------------------------------------

TEST(UiDrawTest, CanvasesDrawInSortingOrderThenHierarchyWithGroupAlpha) {
    UiApp ui;
    Scene& scene = ui.scene();
    // This canvas and its panel are filled before the panels of the first canvas, so A coming out
    // last must be due to the sorting order.
    GameObject& overlayRoot = scene.createObject("Overlay");  // woke after the canvas but drawn later
    overlayRoot.addComponent<UiCanvas>().sortingOrder = 5;
    GameObject& a = uiPanel(scene, "A", &overlayRoot.transform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    // Each visible panel has its own red value, which is how the quads are told apart below.
    a.getComponent<UiImage>()->color = Color{0.4f, 0, 0, 1};
    GameObject& b = uiPanel(scene, "B", ui.root(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    b.getComponent<UiImage>()->color = Color{0.1f, 0, 0, 1};
    GameObject& c = uiPanel(scene, "C", &b.transform(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    c.getComponent<UiImage>()->color = Color{0.2f, 0, 0, 1};
    GameObject& d = uiPanel(scene, "D", ui.root(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    d.getComponent<UiImage>()->color = Color{0.3f, 0, 0, 1};
    d.addComponent<UiCanvasGroup>().alpha = 0.5f;
    GameObject& hidden = uiPanel(scene, "Hidden", ui.root(), {0.5f, 0.5f}, {0, 0}, {10, 10});
    // An alpha of zero leaves no quad at all, so five panels give four quads.
    hidden.addComponent<UiCanvasGroup>().alpha = 0;

    UiMesh mesh;
    UiCanvas::collectAll(scene, mesh);
    // Fatal, as the checks below index four quads.
    ASSERT_EQ(mesh.size(), 4u);
    // Red in 8 bits: 0.1 * 255 = 25.5 is rounded to 26, 0.2 gives 51, 0.3 gives 77 and 0.4 gives
    // 102.
    const uint8_t reds[] = {26, 51, 77, 102};  // B, C (B's child), D, then the higher canvas' A
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(mesh.quads()[i].color.r, reds[i]) << i;
    // 0.5 * 255 = 127.5, rounded to 128. The group's alpha reaches the quad through the vertex
    // colour.
    EXPECT_EQ(mesh.quads()[2].color.a, 128) << "the group's alpha";
}

TEST(UiDrawTest, SceneRendererDrawsTheCanvasesLastInScreenPixels) {
    UiApp ui;
    Scene& scene = ui.scene();
    GameObject& cam = scene.createObject("Main Camera");
    cam.addComponent<Camera>();
    cam.transform().setPosition({0, 0, -10});
    // With the pivot in its lower left corner at the screen's corner, the panel covers exactly 0
    // to 100 by 0 to 50 pixels.
    uiPanel(scene, "Panel", ui.root(), {0, 0}, {0, 0}, {100, 50}).getComponent<UiRect>()->pivot = {0, 0};

    NullRenderDevice device;
    SceneRenderer renderer;
    device.beginFrame(1280, 720);
    // The renderer opens and closes its own passes; the caller only provides the frame around it.
    renderer.render(scene, device, {0, 0, 1280, 720});
    device.endFrame();

    ASSERT_EQ(device.passes().size(), 2u) << "the camera's, then the UI's";
    const auto& uiPass = device.passes().back();
    // A clear colour on the second pass would wipe out what the camera has drawn.
    EXPECT_FALSE(uiPass.desc.clearColor.has_value()) << "drawn over the camera's picture";
    ASSERT_EQ(uiPass.batchCount, 1u);
    const DrawBatch& batch = device.batches()[uiPass.firstBatch];
    EXPECT_EQ(batch.state.blend, BlendMode::Alpha);
    // The panel's corners come out of the pass' projection at the screen's corner.
    const Mat4& vp = uiPass.desc.viewProjection;
    // Inverted limits, with each value filling both components, so the first vertex sets all four
    // bounds.
    Vec2 lo{1e9f}, hi{-1e9f};
    for (uint32_t i = 0; i < batch.indexCount; ++i) {
        // The batch names a range of indices, and each index names a vertex. Corners shared by the
        // two triangles come up twice, which does not affect a minimum or maximum.
        const Vertex& v = device.vertices()[device.indices()[batch.firstIndex + i]];
        const Vec4 clip = vp * Vec4(v.position, 1);
        // Dividing by w gives -1 to 1, which maps to 0 to 1 and then to pixels with y upwards. A
        // clip x of -0.84375 becomes 0.078125, which is pixel 100 of 1280.
        const Vec2 pixel{(clip.x / clip.w * 0.5f + 0.5f) * 1280, (clip.y / clip.w * 0.5f + 0.5f) * 720};
        lo = glm::min(lo, pixel);
        hi = glm::max(hi, pixel);
    }
    EXPECT_NEAR(lo.x, 0, 1e-3f);
    EXPECT_NEAR(lo.y, 0, 1e-3f);
    EXPECT_NEAR(hi.x, 100, 1e-3f);
    EXPECT_NEAR(hi.y, 50, 1e-3f);

    // With no camera the UI still draws after the black clear.
    cam.setActive(false);
    device.beginFrame(1280, 720);
    renderer.render(scene, device, {0, 0, 1280, 720});
    device.endFrame();
    // Still two: one pass for the clear and one for the UI. The count also relies on the new frame
    // starting with an empty list of passes.
    EXPECT_EQ(device.passes().size(), 2u);
}

}  // namespace
}  // namespace rt
