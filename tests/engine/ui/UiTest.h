// A running scene with one layer to put controls in, on the harness.
#pragma once

#include "engine/scene/Layer.h"
#include "harness/Harness.h"
#include "engine/render/TestPictures.h"

namespace stage::test {

class UiTest : public Harness {
protected:
    void SetUp() override;
    Layer* layer = nullptr;
};

}  // namespace stage::test
