/*
 * Composes a hue rotation from five simple turns: two tilt the grey axis onto z, one spins about z
 * by the angle, and two undo the tilt in reverse order.
 */
#include "game/kit/HueMatrix.h"

#include <cmath>

namespace game {

namespace {

void setRows(ColorMatrix m, const float (&rows)[3][3]) {
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) m[row][column] = rows[row][column];
}

// The turns that lay the grey axis (1, 1, 1) onto z and back.
const float kInvSqrt2 = 1.0f / std::sqrt(2.0f);
const float kInvSqrt3 = 1.0f / std::sqrt(3.0f);
const float kSqrt2OverSqrt3 = std::sqrt(2.0f) / std::sqrt(3.0f);

}  // namespace

void xRotateMat(ColorMatrix m, float sine, float cosine) {
    setRows(m, {{1.0f, 0.0f, 0.0f}, {0.0f, cosine, sine}, {0.0f, -sine, cosine}});
}

void yRotateMat(ColorMatrix m, float sine, float cosine) {
    setRows(m, {{cosine, 0.0f, -sine}, {0.0f, 1.0f, 0.0f}, {sine, 0.0f, cosine}});
}

void zRotateMat(ColorMatrix m, float sine, float cosine) {
    setRows(m, {{cosine, sine, 0.0f}, {-sine, cosine, 0.0f}, {0.0f, 0.0f, 1.0f}});
}

void matrixMult(const ColorMatrix a, const ColorMatrix b, ColorMatrix out) {
    // The product is finished here before anything is written to out, which is what lets hueMatrix
    // multiply m in place.
    float product[3][3];
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) product[y][x] = b[y][0] * a[0][x] + b[y][1] * a[1][x] + b[y][2] * a[2][x];
    setRows(out, product);
}

void premultiplyAlpha(ColorMatrix m, float factor) {
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) m[row][column] *= factor;
}

// Each matrixMult(turn, m, m) puts the turn on the right of m, so a row vector meets the turns in
// call order. Grey (1, 1, 1) becomes (1, 0, √2) after the first and (0, 0, √3) after the second,
// where the z turn cannot move it.
void hueMatrix(ColorMatrix m, float angle) {
    float turn[3][3];
    xRotateMat(m, kInvSqrt2, kInvSqrt2);
    yRotateMat(turn, -kInvSqrt3, kSqrt2OverSqrt3);
    matrixMult(turn, m, m);
    zRotateMat(turn, std::sin(angle), std::cos(angle));
    matrixMult(turn, m, m);
    yRotateMat(turn, kInvSqrt3, kSqrt2OverSqrt3);
    matrixMult(turn, m, m);
    xRotateMat(turn, -kInvSqrt2, kInvSqrt2);
    matrixMult(turn, m, m);
}

}  // namespace game
