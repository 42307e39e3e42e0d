// The colour-rotation math behind the hue sprite: 3 × 3 float matrices stored row by row
// (m[row][column]). Rotating colours about RGB's grey axis changes their hue and keeps greys grey.
#pragma once

namespace game {

using ColorMatrix = float[3][3];

void xRotateMat(ColorMatrix m, float sine, float cosine);
void yRotateMat(ColorMatrix m, float sine, float cosine);
void zRotateMat(ColorMatrix m, float sine, float cosine);
// out := b × a, that is out[y][x] = Σk b[y][k] × a[k][x]; out may be a or b.
void matrixMult(const ColorMatrix a, const ColorMatrix b, ColorMatrix out);
void premultiplyAlpha(ColorMatrix m, float factor);
// The rotation by `angle` radians about the grey axis. A texel (r, g, b) drawn through it becomes
// (r, g, b) × m as a row vector.
void hueMatrix(ColorMatrix m, float angle);

}  // namespace game
