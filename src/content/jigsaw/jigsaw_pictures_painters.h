#pragma once
// The painters behind jigsaw_pictures::paint, one per picture, grouped by kind in the
// jigsaw_pictures_*.cpp files. Each covers every pixel of a square image in design units
// (kit::span across) and may leave alpha as it likes: paint() makes the result opaque.
#include "runtime/art/image.h"

namespace content::jigsaw_pictures::painters {

// Landscapes
void sunnyHills(rt::Image& image);
void mountainSunset(rt::Image& image);
void islandSea(rt::Image& image);
void desertCacti(rt::Image& image);
void forestLake(rt::Image& image);
void snowyVillage(rt::Image& image);
void cityLights(rt::Image& image);
void hotAirBalloons(rt::Image& image);
void lighthouseCove(rt::Image& image);
void northernLights(rt::Image& image);
void steamTrain(rt::Image& image);

// Mosaics and patterns
void stainedGlass(rt::Image& image);
void paintedTiles(rt::Image& image);
void gemCells(rt::Image& image);
void patchworkQuilt(rt::Image& image);
void mandala(rt::Image& image);
void kaleidoscope(rt::Image& image);
void prismTriangles(rt::Image& image);

// Scenes
void coralReef(rt::Image& image);
void spaceVoyage(rt::Image& image);
void candyLand(rt::Image& image);
void redBarnFarm(rt::Image& image);
void hilltopCastle(rt::Image& image);
void fruitBowl(rt::Image& image);
void aquarium(rt::Image& image);
void toyShop(rt::Image& image);
void rainbowMeadow(rt::Image& image);
void autumnTrees(rt::Image& image);
void koiPond(rt::Image& image);
void flowerGarden(rt::Image& image);
void harbourTown(rt::Image& image);
void jungleParrots(rt::Image& image);

}  // namespace content::jigsaw_pictures::painters
