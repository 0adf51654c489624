/*
 * Walks the object tree below a canvas for two ends: to emit graphics into a mesh, and to find
 * what a press lands on. collectAll and pick both take their canvases from orderedCanvases, start
 * at rootFrame and pass frames down through nodeFrame, so presses are tested against frames worked
 * out the way drawing does. Drawing goes through the list forwards, picking backwards. A canvas is
 * in that list only between awake, which registers it, and onDestroy.
 */
#include "runtime/ui/ui_canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "runtime/core/app.h"
#include "runtime/ui/ui_canvas_group.h"
#include "runtime/ui/ui_graphic.h"
#include "runtime/ui/ui_mesh.h"
#include "runtime/ui/ui_selectable.h"

namespace rt {
namespace {

namespace canvas_limits {
constexpr float minScale = 1e-3f;  // pixels per canvas unit; keeps a broken setup from dividing by 0
}

// Per App: whether the picker is in, and the canvases in drawing order (reused every frame).
struct CanvasState {
    bool pickerInstalled = false;
    std::vector<UiCanvas*> ordered;
};

// Drawing and picking share this one list, and the next call clears and refills it, so finish with
// the reference before calling again. Sorting orders 2, 0, 2 come out as 0, 2, 2, with the two 2s
// still in registry order.
const std::vector<UiCanvas*>& orderedCanvases(Scene& scene) {
    auto& ordered = scene.app().shared().get<CanvasState>().ordered;
    ordered.clear();
    for (UiCanvas* c : scene.registry<UiCanvas>())
        if (c->isActiveAndEnabled()) ordered.push_back(c);
    // Insertion sort: stable, in place, and there are only ever a handful of canvases.
    for (size_t i = 1; i < ordered.size(); ++i)
        for (size_t j = i; j > 0 && ordered[j - 1]->sortingOrder > ordered[j]->sortingOrder; --j)
            std::swap(ordered[j - 1], ordered[j]);
    return ordered;
}

// A node's frame: the canvas root keeps the one it is given, a UiRect places itself in it.
UiFrame nodeFrame(const GameObject& object, const UiFrame& parent, bool isRoot) {
    if (isRoot) return parent;
    if (const UiRect* r = object.getComponent<UiRect>()) return r->placeIn(parent);
    return parent;
}

// The groups on an object are multiplied in before its graphics are emitted, so component order
// does not matter: 0.5 from above and a group of 0.5 here draw at 0.25. Factors are clamped to at
// most 1, so once alpha is 0 no descendant could raise it and the subtree is skipped.
void drawTree(GameObject& object, const UiFrame& parentFrame, float alpha, float canvasScale, bool isRoot,
              UiMesh& mesh) {
    if (!object.activeInHierarchy()) return;
    if (!isRoot && object.getComponent<UiCanvas>()) return;  // draws itself
    UiDrawContext context{nodeFrame(object, parentFrame, isRoot), alpha, canvasScale};
    const auto& components = object.components();
    for (const auto& c : components)
        if (const auto* group = dynamic_cast<const UiCanvasGroup*>(c.get()); group && group->enabled())
            context.alpha *= std::clamp(group->alpha, 0.0f, 1.0f);
    if (context.alpha <= 0) return;
    for (const auto& c : components)
        if (auto* graphic = dynamic_cast<UiGraphic*>(c.get()); graphic && graphic->isActiveAndEnabled())
            graphic->emit(mesh, context);
    for (Transform* child : object.transform().children())
        drawTree(child->gameObject(), context.frame, context.alpha, canvasScale, false, mesh);
}

// hit is written only after the whole component list has been read, so a blocking group drops the
// object and its subtree wherever it stands in that list. Children are visited even when the point
// misses this node, so one reaching outside its parent can still be hit.
void pickTree(GameObject& object, const UiFrame& parentFrame, bool isRoot, Vec2 point, GameObject*& hit) {
    if (!object.activeInHierarchy()) return;
    if (!isRoot && object.getComponent<UiCanvas>()) return;  // picked on its own
    bool target = false;
    for (const auto& c : object.components()) {
        if (const auto* group = dynamic_cast<const UiCanvasGroup*>(c.get())) {
            if (group->enabled() && (!group->interactable || !group->blocksRaycasts)) return;
        } else if (const auto* graphic = dynamic_cast<const UiGraphic*>(c.get())) {
            target = target || (graphic->raycastTarget && graphic->isActiveAndEnabled());
        } else if (const auto* selectable = dynamic_cast<const UiSelectable*>(c.get())) {
            target = target || selectable->isActiveAndEnabled();
        }
    }
    const UiFrame frame = nodeFrame(object, parentFrame, isRoot);
    // Later in the walk means drawn later, so on top: the last hit wins.
    if (target && frame.contains(point)) hit = &object;
    for (Transform* child : object.transform().children()) pickTree(child->gameObject(), frame, false, point, hit);
}

// Presses bubble up to the element that handles them, as far as the canvas.
GameObject* handlerFor(GameObject& hit, const GameObject& canvasObject) {
    // The canvas object itself is still examined before the loop ends. With no active selectable
    // on the way up, the hit object keeps the press.
    for (Transform* t = &hit.transform(); t; t = t->parent()) {
        GameObject& object = t->gameObject();
        for (const auto& c : object.components())
            if (const auto* s = dynamic_cast<const UiSelectable*>(c.get()); s && s->isActiveAndEnabled())
                return &object;
        if (&object == &canvasObject) break;
    }
    return &hit;
}

}  // namespace

float UiCanvas::scale() const {
    float s = scaleFactor;
    if (scaleMode == ScaleMode::ScaleWithScreenSize) {
        Screen& screen = app().screen();
        if (referenceResolution.x > 0 && referenceResolution.y > 0 && screen.width() > 0 && screen.height() > 0) {
            // A 2560 by 720 screen with a 1280 by 720 reference gives logs 1 and 0: Expand takes
            // 2^0 = 1, while a match of 0.5 gives 2^0.5, about 1.41.
            const float logWidth = std::log2(static_cast<float>(screen.width()) / referenceResolution.x);
            const float logHeight = std::log2(static_cast<float>(screen.height()) / referenceResolution.y);
            if (screenMatch == ScreenMatch::Expand) {
                s = std::exp2(std::min(logWidth, logHeight));
            } else {
                const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
                s = std::exp2(logWidth + (logHeight - logWidth) * match);
            }
        } else {
            s = 1;
        }
    }
    // NaN, infinite, negative and tiny scales become minScale, since size and rootFrame divide by
    // the result.
    return std::isfinite(s) && s > canvas_limits::minScale ? s : canvas_limits::minScale;
}

Rect UiCanvas::area() const {
    const Screen& screen = app().screen();
    if (useSafeArea) return screen.safeArea();
    return {0, 0, static_cast<float>(screen.width()), static_cast<float>(screen.height())};
}

Vec2 UiCanvas::size() const {
    const Rect a = area();
    return Vec2(a.width, a.height) / scale();
}

UiFrame UiCanvas::rootFrame() const {
    const float s = scale();
    const Rect a = area();
    UiFrame f;
    // glm takes columns, so the third is the translation: with scale 2 and an area starting at (0,
    // 100), unit (10, 20) lands on pixel (20, 140).
    f.toScreen = glm::mat3(glm::vec3(s, 0, 0), glm::vec3(0, s, 0), glm::vec3(a.x, a.y, 1));
    f.rect = {0, 0, a.width / s, a.height / s};
    return f;
}

void UiCanvas::collect(UiMesh& mesh) {
    if (!isActiveAndEnabled()) return;
    drawTree(gameObject(), rootFrame(), 1.0f, scale(), true, mesh);
}

void UiCanvas::collectAll(Scene& scene, UiMesh& mesh) {
    for (UiCanvas* c : orderedCanvases(scene)) c->collect(mesh);
}

Mat4 UiCanvas::screenProjection(int screenWidth, int screenHeight) {
    // At least 1 each way, because a zero extent would make the projection divide by zero.
    return glm::ortho(0.0f, static_cast<float>(std::max(screenWidth, 1)), 0.0f,
                      static_cast<float>(std::max(screenHeight, 1)), -1.0f, 1.0f);
}

GameObject* UiCanvas::pick(Scene& scene, Vec2 screenPoint) {
    const auto& ordered = orderedCanvases(scene);
    // Topmost first: the first canvas hit takes the press, and a modal one ends the search.
    for (auto c = ordered.rbegin(); c != ordered.rend(); ++c) {
        GameObject* hit = nullptr;
        pickTree((*c)->gameObject(), (*c)->rootFrame(), true, screenPoint, hit);
        if (hit) return handlerFor(*hit, (*c)->gameObject());
        if ((*c)->modal) return &(*c)->gameObject();
    }
    return nullptr;
}

void UiCanvas::awake() {
    scene().registry<UiCanvas>().push_back(this);
    auto& state = app().shared().get<CanvasState>();
    // Once per App, however many canvases wake. The lambda captures nothing, so it does not depend
    // on the canvas that added it staying alive.
    if (!state.pickerInstalled) {
        state.pickerInstalled = true;
        app().pointerEvents().addPicker(pointer_priority::ui,
                                        [](Scene& scene, Vec2 point) { return UiCanvas::pick(scene, point); });
    }
}

void UiCanvas::onDestroy() { std::erase(scene().registry<UiCanvas>(), this); }

}  // namespace rt
