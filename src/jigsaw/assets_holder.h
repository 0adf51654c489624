#pragma once
// The jigsaw scene's picture set. `importedSet` holds the pictures by index (`setImages`) and
// their thumbnails (`setIcons`); their textures are made on first use from the scene's picture
// source and kept while the holder lives, so a set of 32 large pictures costs only what is shown.
#include <functional>
#include <string>
#include <vector>

#include "runtime/core/component.h"
#include "runtime/core/singleton.h"
#include "runtime/art/image.h"
#include "runtime/render/sprite.h"

namespace jigsaw {

namespace picture_units {
constexpr float worldSize = 10.24f;  // world units a picture spans before the guide's scale
}

struct Set {
    int setID = 0;
    std::string setName;
    rt::SpriteRef splash;
    std::vector<rt::SpriteRef> setIcons;   // null until first asked for
    std::vector<rt::SpriteRef> setImages;  // null until first asked for
};

class AssetsHolder : public rt::Component, public rt::SingleInstance<AssetsHolder> {
public:
    // Where the pixels come from (scene content): index -> picture or thumbnail. An empty image
    // gives no sprite.
    using Source = std::function<const rt::Image&(int index)>;
    Source pictureSource, iconSource;
    // The splash's picture (scene content), made into `importedSet.splash` on first use.
    std::function<rt::Image()> splashSource;
    Set importedSet;

    // Sizes both lists to `count` pictures.
    void setPictureCount(int count);
    int pictureCount() const { return static_cast<int>(importedSet.setImages.size()); }
    // The picture's sprite, made on first use; null (logged) for an index outside the set.
    rt::SpriteRef image(int index);
    rt::SpriteRef icon(int index);
    // The set's splash picture; null without a source.
    rt::SpriteRef splash();

protected:
    void awake() override;
    void onDestroy() override;

private:
    rt::SpriteRef make(std::vector<rt::SpriteRef>& list, const Source& source, int index, const char* what);
    rt::SpriteRef spriteOf(const rt::Image& pixels, std::string name);
    std::vector<rt::TextureId> textures_;
};

}  // namespace jigsaw
