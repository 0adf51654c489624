#include "content/jigsaw/jigsaw_pictures.h"

#include <array>

#include "content/jigsaw/jigsaw_pictures_painters.h"
#include "runtime/core/log.h"

namespace content::jigsaw_pictures {
namespace {

struct Entry {
    std::string_view title;
    void (*paint)(rt::Image&);
};

// The order players meet them in: the kinds take turns, so the first few already show the range.
// Picture 0 is the first a new player sees, so it is the friendliest.
constexpr std::array<Entry, count> pictures = {{
    {"Sunny Hills", painters::sunnyHills},
    {"Coral Reef", painters::coralReef},
    {"Stained Glass", painters::stainedGlass},
    {"Mountain Sunset", painters::mountainSunset},
    {"Space Voyage", painters::spaceVoyage},
    {"Patchwork Quilt", painters::patchworkQuilt},
    {"Island Sea", painters::islandSea},
    {"Candy Land", painters::candyLand},
    {"Mandala", painters::mandala},
    {"Desert Cacti", painters::desertCacti},
    {"Red Barn Farm", painters::redBarnFarm},
    {"Gem Cells", painters::gemCells},
    {"Forest Lake", painters::forestLake},
    {"Hilltop Castle", painters::hilltopCastle},
    {"Kaleidoscope", painters::kaleidoscope},
    {"Snowy Village", painters::snowyVillage},
    {"Fruit Bowl", painters::fruitBowl},
    {"Painted Tiles", painters::paintedTiles},
    {"City Lights", painters::cityLights},
    {"Aquarium", painters::aquarium},
    {"Prism", painters::prismTriangles},
    {"Balloon Festival", painters::hotAirBalloons},
    {"Toy Shop", painters::toyShop},
    {"Rainbow Meadow", painters::rainbowMeadow},
    {"Lighthouse Cove", painters::lighthouseCove},
    {"Koi Pond", painters::koiPond},
    {"Autumn Trees", painters::autumnTrees},
    {"Flower Garden", painters::flowerGarden},
    {"Harbour Town", painters::harbourTown},
    {"Northern Lights", painters::northernLights},
    {"Jungle Parrots", painters::jungleParrots},
    {"Steam Train", painters::steamTrain},
}};

}  // namespace

rt::Image paint(int index, int size) {
    if (index < 0 || index >= count) {
        rt::logWarning("jigsaw_pictures: no picture ", index, " (there are ", count, ")");
        return {};
    }
    if (size < 1) {
        rt::logWarning("jigsaw_pictures: cannot paint picture ", index, " at size ", size);
        return {};
    }
    rt::Image image(size, size, rt::Color::white());
    if (image.empty()) return image;  // the image has said why
    pictures[index].paint(image);
    // Painters may leave soft edges against nothing; the jigsaw wants solid pieces.
    for (size_t i = 3; i < image.pixels.size(); i += 4) image.pixels[i] = 255;
    return image;
}

std::string_view title(int index) {
    if (index < 0 || index >= count) return {};
    return pictures[index].title;
}

}  // namespace content::jigsaw_pictures
