#pragma once
// Shows a sprite (or, without one, a plain rectangle of its colour) in its rect.
//
//   Simple  the sprite stretched over the rect (or fitted inside it with preserveAspect).
//   Sliced  nine-slice: the corners keep their size, the edges and middle stretch; sliceBorder
//           gives the borders in sprite pixels and slicePixelsPerUnit how many of them make a
//           canvas unit. Borders larger than the rect shrink to fit.
//   Filled  only a part is shown, by fillAmount (0..1):
//           Horizontal from the left or right edge (fillOrigin Left / Right),
//           Vertical from the bottom or top edge (Bottom / Top),
//           Radial360 a pie sweeping from the middle of the fillOrigin edge, clockwise or not,
//           drawn as a fan of triangles that keeps the sprite's picture in place.
//           Origins that do not fit the method count as its first one (Left or Bottom).
#include "runtime/core/math.h"
#include "runtime/render/sprite.h"
#include "runtime/ui/ui_graphic.h"

namespace rt {

class UiImage : public UiGraphic {
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial360 };
    enum class FillOrigin { Left, Right, Bottom, Top };

    SpriteRef sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    float fillAmount = 1;                // 0..1
    bool preserveAspect = false;         // Simple and Filled: fit the sprite's shape inside the rect
    Vec4 sliceBorder{0, 0, 0, 0};        // sprite pixels: left, bottom, right, top
    float slicePixelsPerUnit = 1;        // sprite pixels per canvas unit for the borders

    // Sizes the object's UiRect to the sprite's pixel size (one pixel, one canvas unit).
    void setNativeSize();

    void emit(UiMesh& mesh, const UiDrawContext& context) override;

private:
    Rect fitted(const Rect& rect) const;
    void emitSliced(UiMesh& mesh, const UiDrawContext& context, Color color, TextureId texture, Rect uv) const;
    void emitFilled(UiMesh& mesh, const UiDrawContext& context, const Rect& rect, Color color, TextureId texture,
                    Rect uv) const;
    void emitRadial(UiMesh& mesh, const glm::mat3& toScreen, const Rect& rect, float amount, Color color,
                    TextureId texture, Rect uv) const;
};

}  // namespace rt
