// The gallery's bitmap step: a picture goes through PNG and back unchanged in size; bytes out of
// range or that are no picture are refused.
#include "jigsaw/android_bitmap.h"

#include <gtest/gtest.h>

namespace {

using namespace jigsaw;

TEST(AndroidBitmap, APictureBecomesABitmapOfItsSize) {
    const rt::Image picture(512, 512, rt::Color::hex(0x3a86ff));
    const auto bitmap = toAndroidBitmap(picture);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->width, 512);
    EXPECT_EQ(bitmap->height, 512);
    EXPECT_FALSE(bitmap->png.empty());
}

TEST(AndroidBitmap, BadBytesAreRefused) {
    const std::vector<uint8_t> png = rt::encodePng(rt::Image(4, 4, rt::Color::white()));
    const std::vector<uint8_t> junk(64, 7);
    struct Case {
        const std::vector<uint8_t>* bytes;
        int offset, count;
    };
    const int size = static_cast<int>(png.size());
    for (const Case c : {Case{&junk, 0, 64}, Case{&png, 0, size + 1}, Case{&png, -1, size}, Case{&png, 0, 0},
                         Case{&png, size, 1}, Case{&png, 1, size - 1}})
        EXPECT_FALSE(BitmapFactory::decodeByteArray(*c.bytes, c.offset, c.count)) << c.offset << " " << c.count;
    EXPECT_TRUE(BitmapFactory::decodeByteArray(png, 0, size));
}

}  // namespace
