#include <gtest/gtest.h>

#include <string>

#include "engine/particle/EmbeddedPicture.h"
#include "engine/platform/Files.h"

using namespace stage;

namespace {

// dot.png (a 2 × 2 picture) three ways: gzip'd as the designer tool writes it, zlib'd, and bare.
constexpr const char* kGzipDot =
    "H4sIAAAAAAAC/+sM8HPn5ZLiYmBg4PX0cAkC0kwgzMEGJIu28aoAKRFPF8eQilvJP/iZeHh4eXj+Nwp0MMTu5Kg0WRWSDZRn8HT1c1nnlNAEAMVOSPlNAAAA";
constexpr const char* kZlibDot =
    "eJzrDPBz5+WS4mJgYOD19HAJAtJMIMzBBiSLtvGqACkRTxfHkIpbyT/4mXh4eHl4/jcKdDDE7uSoNFkVkg2UZ/B09XNZ55TQBAATRRC4";
constexpr const char* kBareDot =
    "iVBORw0KGgoAAAANSUhEUgAAAAIAAAACCAYAAABytg0kAAAAFElEQVR42mP4DwIMDA0MDP+BEIgAXbkIeTSqVGsAAAAASUVORK5CYII=";

}  // namespace

TEST(EmbeddedPicture, GzipZlibAndBarePicturesAllGiveThePictureFile) {
    auto expected = Files::readFile(STAGE_FIXTURES_DIR "/particle/dot.png");
    ASSERT_TRUE(expected);
    for (const char* text : {kGzipDot, kZlibDot, kBareDot}) {
        std::string why;
        EXPECT_EQ(unpackEmbeddedPicture(text, why), expected) << text;
        EXPECT_EQ(why, "");
    }
}

TEST(EmbeddedPicture, TextThatIsNotAPackedPictureIsRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* why;
    };
    const Case cases[] = {
        {"", "is not base64"},
        {"H4sI*not base64*", "is not base64"},
        {"aGVsbG8sIHdvcmxk", "not gzip or zlib data"},  // "hello, world"
        {"H4sIAAAAAAAC/+sM8HPn5ZLiYmBg4PX0cAkC0kwgzMEGJIu28aoAKQ==", "cut short"},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(unpackEmbeddedPicture(c.text, why), std::nullopt) << c.text;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.text << ": " << why;
    }
}
