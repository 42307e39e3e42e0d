// The desktop program lisa-john. For now it only runs headless: a small built-in scene for a given
// number of game seconds, in fixed 1/60 s frames on the null renderer.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/render/Image.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

void printUsage() {
    std::fprintf(stderr, "usage: lisa-john --headless --until SECONDS\n");
}

bool parseSeconds(const char* text, double& seconds) {
    char* end = nullptr;
    seconds = std::strtod(text, &end);
    return end != text && *end == '\0' && std::isfinite(seconds) && seconds >= 0.0;
}

// A box that crosses the screen and comes back, so a run has something moving.
stage::Scene* makeDemoScene() {
    using namespace stage;
    Scene* scene = Scene::create();
    scene->addChild(ColorLayer::create(Color4B(40, 40, 60, 255)));
    Sprite* box = Sprite::createWithTexture(Texture2D::createWithImage(Image::placeholder(), "demo box"));
    box->setPosition(100, 512);
    scene->addChild(box);
    box->schedule(
        [box, direction = 1.0f](float dt) mutable {
            float x = box->getPositionX() + direction * 300.0f * dt;
            if (x > 668.0f || x < 100.0f) direction = -direction;
            box->setPositionX(x);
        },
        "move");
    return scene;
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    double until = -1.0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--headless") == 0) {
            headless = true;
        } else if (std::strcmp(argv[i], "--until") == 0 && i + 1 < argc && parseSeconds(argv[i + 1], until)) {
            ++i;
        } else {
            std::fprintf(stderr, "lisa-john: unknown or incomplete option '%s'\n", argv[i]);
            printUsage();
            return 2;
        }
    }
    if (!headless || until < 0.0) {
        printUsage();
        return 2;
    }

    stage::Director* director = stage::Director::getInstance();
    director->setFrameSize(768, 1024);
    director->setDesignResolutionSize(768, 1024);
    director->runWithScene(makeDemoScene());
    const long frames = std::lround(until / kFrame);
    for (long frame = 0; frame < frames && !director->hasEnded(); ++frame) director->tick(kFrame);
    std::printf("lisa-john: %ld frames, %.3f game seconds\n", frames, director->getElapsedTime());
    director->reset();
    return 0;
}
