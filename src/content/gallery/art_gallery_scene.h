#pragma once
// The art and sound gallery: what the drawing and sound toolkits make, on one screen. Every
// sound pad plays its synthesised clip when tapped. Reached with --scene ArtGallery.
namespace rt {
class App;
}

namespace content {

inline constexpr int artGalleryBuildIndex = 102;

void registerArtGallery(rt::App& app);

}  // namespace content
