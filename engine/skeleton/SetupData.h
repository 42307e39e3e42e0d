// The setup-pose records of a skeleton file: bones, slots, IK constraints and events.
#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace stage {

// What a bone takes from its parent besides the translation.
enum class TransformMode { Normal, OnlyTranslation, NoRotationOrReflection, NoScale, NoScaleOrReflection };

enum class BlendMode { Normal, Additive, Multiply, Screen };

struct BoneData {
    std::string name;
    int index = 0;
    int parent = -1;  // index of the parent bone, -1 for a root; parents always come first
    float length = 0.0f;
    float x = 0.0f, y = 0.0f;
    float rotation = 0.0f;  // degrees, counter-clockwise
    float scaleX = 1.0f, scaleY = 1.0f;
    float shearX = 0.0f, shearY = 0.0f;
    TransformMode transformMode = TransformMode::Normal;
    bool skinRequired = false;  // exists only while the active skin lists it
};

struct SlotData {
    std::string name;
    int index = 0;
    int bone = 0;
    Color4F color;
    bool hasDarkColor = false;
    Color4F darkColor{0.0f, 0.0f, 0.0f, 1.0f};
    std::string attachmentName;  // "" for none
    BlendMode blendMode = BlendMode::Normal;
};

struct IkConstraintData {
    std::string name;
    int order = 0;
    std::vector<int> bones;  // one or two bones, parent first
    int target = 0;
    float mix = 1.0f;
    float softness = 0.0f;
    bool bendPositive = true;
    bool compress = false;
    bool stretch = false;
    bool uniform = false;
    bool skinRequired = false;
};

struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    std::string audioPath;
    float volume = 1.0f;
    float balance = 0.0f;
};

}  // namespace stage
