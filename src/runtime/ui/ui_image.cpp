#include "runtime/ui/ui_image.h"

#include <algorithm>
#include <cmath>

#include "runtime/ui/ui_mesh.h"
#include "runtime/ui/ui_rect.h"

namespace rt {
namespace {

constexpr float quarterTurn = 1.5707964f;  // radians
constexpr float fullTurn = 6.2831855f;     // radians

// A point of the unit square [-1, 1]² seen from its centre at `angle` (radians, counter-clockwise
// from +x): where that ray leaves the square. Angles are those of the square, not of the rect, so a
// pie on any rect reaches a corner at an eighth, as the sprite's own picture would.
Vec2 squareEdge(float angle) {
    const Vec2 d{std::cos(angle), std::sin(angle)};
    return d / std::max(std::abs(d.x), std::abs(d.y));
}

}  // namespace

void UiImage::setNativeSize() {
    if (!sprite) return;
    if (UiRect* r = getComponent<UiRect>()) {
        r->anchorMax = r->anchorMin;
        r->sizeDelta = sprite->pixelSize;
    }
}

Rect UiImage::fitted(const Rect& rect) const {
    if (!preserveAspect || !sprite || sprite->pixelSize.x <= 0 || sprite->pixelSize.y <= 0 || rect.width == 0 ||
        rect.height == 0)
        return rect;
    const float spriteAspect = sprite->pixelSize.x / sprite->pixelSize.y;
    const float rectAspect = rect.width / rect.height;
    // Shrink towards the pivot (the local origin), as the editor's "preserve aspect" does.
    Rect out = rect;
    if (std::abs(rectAspect) > spriteAspect) {
        out.width = std::copysign(std::abs(rect.height) * spriteAspect, rect.width);
        out.x = rect.x * (out.width / rect.width);
    } else {
        out.height = std::copysign(std::abs(rect.width) / spriteAspect, rect.height);
        out.y = rect.y * (out.height / rect.height);
    }
    return out;
}

void UiImage::emit(UiMesh& mesh, const UiDrawContext& context) {
    const Color c = drawnColor(context.alpha);
    if (c.a <= 0) return;
    const TextureId texture = sprite ? sprite->texture : TextureId::None;
    const Rect uv = sprite ? sprite->uv : Rect{0, 0, 1, 1};
    switch (type) {
    case Type::Simple: {
        const Rect whole = fitted(context.frame.rect);
        mesh.addRect(context.frame.toScreen, sprite ? sprite->drawnPart(whole) : whole, uv, c, texture);
        break;
    }
    case Type::Sliced:
        emitSliced(mesh, context, c, texture, uv);
        break;
    case Type::Filled:
        emitFilled(mesh, context, fitted(context.frame.rect), c, texture, uv);
        break;
    }
}

void UiImage::emitSliced(UiMesh& mesh, const UiDrawContext& context, Color color, TextureId texture, Rect uv) const {
    const Rect& r = context.frame.rect;
    const Vec2 pixels = sprite ? sprite->pixelSize : Vec2(1, 1);
    const Vec4 border = glm::max(sliceBorder, Vec4(0));
    const float perUnit = slicePixelsPerUnit > 0 ? slicePixelsPerUnit : 1;
    // Drawn border widths in canvas units, shrunk together when the rect is too small for them.
    float left = border.x / perUnit, bottom = border.y / perUnit, right = border.z / perUnit, top = border.w / perUnit;
    if (left + right > std::abs(r.width) && left + right > 0) {
        const float k = std::abs(r.width) / (left + right);
        left *= k, right *= k;
    }
    if (bottom + top > std::abs(r.height) && bottom + top > 0) {
        const float k = std::abs(r.height) / (bottom + top);
        bottom *= k, top *= k;
    }
    const float xs[4] = {r.x, r.x + left, r.x + r.width - right, r.x + r.width};
    const float ys[4] = {r.y, r.y + bottom, r.y + r.height - top, r.y + r.height};
    const float us[4] = {uv.x, uv.x + uv.width * std::min(1.0f, border.x / pixels.x),
                         uv.x + uv.width * (1 - std::min(1.0f, border.z / pixels.x)), uv.x + uv.width};
    const float vs[4] = {uv.y, uv.y + uv.height * std::min(1.0f, border.y / pixels.y),
                         uv.y + uv.height * (1 - std::min(1.0f, border.w / pixels.y)), uv.y + uv.height};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] == xs[i] || ys[j + 1] == ys[j]) continue;
            mesh.addRect(context.frame.toScreen, {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]},
                         {us[i], vs[j], us[i + 1] - us[i], vs[j + 1] - vs[j]}, color, texture);
        }
}

void UiImage::emitFilled(UiMesh& mesh, const UiDrawContext& context, const Rect& rect, Color color,
                         TextureId texture, Rect uv) const {
    const float amount = std::isfinite(fillAmount) ? std::clamp(fillAmount, 0.0f, 1.0f) : 0.0f;
    if (amount <= 0) return;
    if (fillMethod == FillMethod::Radial360) {
        emitRadial(mesh, context.frame.toScreen, rect, amount, color, texture, uv);
        return;
    }
    Rect part = rect, partUv = uv;
    if (fillMethod == FillMethod::Horizontal) {
        part.width *= amount;
        partUv.width *= amount;
        if (fillOrigin == FillOrigin::Right) {
            part.x += rect.width - part.width;
            partUv.x += uv.width - partUv.width;
        }
    } else {
        part.height *= amount;
        partUv.height *= amount;
        if (fillOrigin == FillOrigin::Top) {
            part.y += rect.height - part.height;
            partUv.y += uv.height - partUv.height;
        }
    }
    mesh.addRect(context.frame.toScreen, part, partUv, color, texture);
}

void UiImage::emitRadial(UiMesh& mesh, const glm::mat3& toScreen, const Rect& rect, float amount, Color color,
                         TextureId texture, Rect uv) const {
    float start = quarterTurn;  // Top
    if (fillOrigin == FillOrigin::Right) start = 0;
    else if (fillOrigin == FillOrigin::Bottom) start = 3 * quarterTurn;
    else if (fillOrigin == FillOrigin::Left) start = 2 * quarterTurn;
    const float sweep = amount * fullTurn;
    const float sign = fillClockwise ? -1.0f : 1.0f;

    // Square space [-1, 1]² to the rect and to the sprite's uv area: both affine, so one fan
    // in square space lands exactly on the picture.
    const Vec2 centre = rect.center();
    const Vec2 half{rect.width * 0.5f, rect.height * 0.5f};
    const Vec2 uvCentre = uv.center();
    const Vec2 uvHalf{uv.width * 0.5f, uv.height * 0.5f};
    auto toRect = [&](Vec2 s) { return centre + s * half; };
    auto toUv = [&](Vec2 s) { return uvCentre + s * uvHalf; };

    // The fan's rim: the start, every corner the sweep passes, the end. The square's edges are
    // straight between corners, so triangles between these points cover the pie exactly.
    Vec2 previous = squareEdge(start);
    float travelled = 0;
    // Corners lie at odd eighths; the first one ahead of the start in the sweep's direction:
    const float eighth = quarterTurn * 0.5f;
    const float along = fillClockwise ? -start : start;  // angles measured in the sweep's direction
    float nextCorner = (std::floor((along - eighth) / quarterTurn) + 1) * quarterTurn + eighth - along;
    if (nextCorner <= 1e-6f) nextCorner += quarterTurn;
    while (travelled < sweep) {
        const float step = std::min(nextCorner, sweep);
        const Vec2 point = squareEdge(start + sign * step);
        mesh.addTriangle(toScreen, toRect({0, 0}), toRect(previous), toRect(point), toUv({0, 0}), toUv(previous),
                         toUv(point), color, texture);
        previous = point;
        travelled = step;
        nextCorner += quarterTurn;
    }
}

}  // namespace rt
