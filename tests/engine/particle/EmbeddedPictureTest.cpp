/*
 * Feeds unpackEmbeddedPicture base64 text in three packings, then damaged text. Good input must
 * give the exact bytes of the fixture file without logging, and bad input must give nothing plus a
 * log line with the reason.
 */
#include <gtest/gtest.h>

#include "engine/particle/EmbeddedPicture.h"
#include "engine/platform/Files.h"
#include "LogCapture.h"

using namespace stage;
using stage::testing::LogCapture;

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
    // The result is compared as file bytes, not as decoded pixels, so all three packings must lead
    // to the same PNG file.
    auto expected = Files::readFile(STAGE_FIXTURES_DIR "/particle/dot.png");
    ASSERT_TRUE(expected);
    for (const char* text : {kGzipDot, kZlibDot, kBareDot}) {
        LogCapture log;
        EXPECT_EQ(unpackEmbeddedPicture(text, "dot.plist"), expected) << text;
        EXPECT_TRUE(log.lines().empty()) << log.joined();
    }
}

TEST(EmbeddedPicture, TextThatIsNotAPackedPictureIsRefusedWithTheReason) {
    struct Case {
        const char* text;
        const char* logged;
    };
    // The cases fail at successive stages: decoding the base64, recognising the compression, and
    // unpacking data that begins like kGzipDot but stops early.
    const Case cases[] = {
        {"", "is not base64"},
        {"H4sI*not base64*", "is not base64"},
        {"aGVsbG8sIHdvcmxk", "not gzip or zlib data"},  // "hello, world"
        {"H4sIAAAAAAAC/+sM8HPn5ZLiYmBg4PX0cAkC0kwgzMEGJIu28aoAKQ==", "cut short"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(unpackEmbeddedPicture(c.text, "bad.plist"), std::nullopt) << c.text;
        // Both fragments must stand in the same line, so the reason is tied to the name of the
        // file it concerns.
        EXPECT_TRUE(log.has({"bad.plist", c.logged})) << c.text << "\n" << log.joined();
    }
}
