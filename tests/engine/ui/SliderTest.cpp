#include <gtest/gtest.h>

#include "UiTest.h"
#include "engine/scene/Slider.h"

namespace stage::test {
namespace {

class SliderTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // A 200 × 20 track centred at (384, 500): it runs from x 284 to 484; the thumb is 30 × 30.
        slider = Slider::create(pictureSprite(200, 20), pictureSprite(200, 20), pictureSprite(30, 30));
        slider->setPosition(384, 500);
        slider->setValueChangedHandler([this](Slider* sender) { values.push_back(sender->getValue()); });
        layer->addChild(slider);
        step();
    }

    Slider* slider = nullptr;
    std::vector<float> values;
};

TEST_F(SliderTest, SetValueClampsToTheRangeAndCallsTheHandlerAtOnceEvenWhenUnchanged) {
    slider->setMaximumValue(10);
    values.clear();
    for (float v : {5.0f, 5.0f, -3.0f, 12.0f}) slider->setValue(v);
    EXPECT_EQ(values, (std::vector<float>{5, 5, 0, 10}));
    EXPECT_FLOAT_EQ(slider->getThumbSprite()->getPositionX(), 200.0f);
    EXPECT_FLOAT_EQ(slider->getProgressSprite()->getContentSize().width, 200.0f);
    slider->setValue(2.5f);
    EXPECT_FLOAT_EQ(slider->getThumbSprite()->getPositionX(), 50.0f);
    EXPECT_FLOAT_EQ(slider->getProgressSprite()->getContentSize().width, 50.0f);
}

TEST_F(SliderTest, RangeEndsPushEachOtherApartAndResetTheAllowedRange) {
    slider->setMaximumAllowedValue(0.5f);
    slider->setMinimumValue(3);  // past the maximum of 1: the maximum moves to 4
    EXPECT_EQ(slider->getMaximumValue(), 4.0f);
    EXPECT_EQ(slider->getMinimumAllowedValue(), 3.0f);
    EXPECT_EQ(slider->getValue(), 3.0f);
    slider->setMaximumValue(2);  // below the minimum: the minimum moves to 1
    EXPECT_EQ(slider->getMinimumValue(), 1.0f);
    EXPECT_EQ(slider->getMaximumAllowedValue(), 2.0f);
    EXPECT_EQ(slider->getValue(), 2.0f);
}

TEST_F(SliderTest, DraggingMovesTheValueWithinTheAllowedRange) {
    slider->setMinimumValue(0);
    slider->setMaximumValue(100);
    slider->setMinimumAllowedValue(10);
    slider->setMaximumAllowedValue(80);
    struct Case {
        float fromX, toX;
        float value;
    };
    const Case cases[] = {
        {284, 384, 50},  // half way along the track
        {384, 334, 25},
        {300, 474, 80},  // past the allowed maximum
        {300, 200, 10},  // off the left end: the allowed minimum
        {270, 284, 10},  // a press on the thumb hanging over the left end counts
    };
    for (const Case& c : cases) {
        down(c.fromX, 500);
        EXPECT_TRUE(slider->isSelected()) << c.fromX;
        move(c.toX, 500);
        up(c.toX, 500);
        EXPECT_FALSE(slider->isSelected());
        EXPECT_NEAR(slider->getValue(), c.value, 0.01f) << c.fromX << " → " << c.toX;
    }
}

TEST_F(SliderTest, ARotatedSliderFollowsTheFingerAlongItsTrack) {
    slider->setMaximumValue(100);
    slider->setRotation(-90);  // counter-clockwise: the track runs upwards, from y 400 to 600
    down(384, 410);
    move(384, 550);
    up(384, 550);
    EXPECT_NEAR(slider->getValue(), 75, 0.01f);
    down(300, 500);  // off the rotated track
    EXPECT_FALSE(slider->isSelected());
    up(300, 500);
}

TEST_F(SliderTest, TouchesMissWhenOffTheTrackAtScaleZeroHiddenOrDisabled) {
    struct Case {
        const char* what;
        std::function<void()> change, undo;
    };
    const Case cases[] = {
        {"scale 0", [this] { slider->setScale(0); }, [this] { slider->setScale(1); }},
        {"hidden parent", [this] { layer->setVisible(false); }, [this] { layer->setVisible(true); }},
        {"disabled", [this] { slider->setEnabled(false); }, [this] { slider->setEnabled(true); }},
    };
    values.clear();
    tap(384, 530);  // above the thumb
    EXPECT_TRUE(values.empty());
    for (const Case& c : cases) {
        c.change();
        tap(384, 500);
        EXPECT_TRUE(values.empty()) << c.what;
        c.undo();
    }
    tap(384, 500);
    EXPECT_FALSE(values.empty());
}

}  // namespace
}  // namespace stage::test
