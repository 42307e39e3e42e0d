// What a program state's uniform callback writes through at draw time. The GPU renderer sends the
// values to the program being drawn with; tests may record them.
#pragma once

#include <string>

namespace stage {

class UniformSetter {
public:
    virtual ~UniformSetter() = default;
    virtual void setInt(const std::string& name, int value) = 0;
    virtual void setFloat(const std::string& name, float value) = 0;
    virtual void setVec2(const std::string& name, float x, float y) = 0;
    virtual void setVec3(const std::string& name, float x, float y, float z) = 0;
    virtual void setVec4(const std::string& name, float x, float y, float z, float w) = 0;
    // Nine or sixteen floats as the graphics API takes them: column by column unless transposed.
    virtual void setMat3(const std::string& name, const float* values, bool transpose = false) = 0;
    virtual void setMat4(const std::string& name, const float* values, bool transpose = false) = 0;
};

}  // namespace stage
