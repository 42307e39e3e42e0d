// Frame time of the GL renderer drawing N textured, rotated, alpha-blended sprites from two textures
// through the scene graph, next to a bare baseline on the same context that streams the same quads
// into one vertex buffer and draws each texture's quads with one call. Headless (offscreen EGL).
// Run: bench_RenderBench (release build); compare BM_StageSprites/N and BM_StageSpritesLifted/N
// with BM_Baseline/N. BM_SceneWalk/N times the scene graph's part alone, on the null renderer.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

#include "engine/platform/GlWindow.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/NullRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace stage {
namespace {

constexpr int kWidth = 768;
constexpr int kHeight = 1024;
constexpr float kSide = 32.0f;

GlWindow& window() {
    static std::unique_ptr<GlWindow> instance = [] {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        GlWindowConfig config;
        config.headless = true;
        config.width = kWidth;
        config.height = kHeight;
        auto made = GlWindow::create(config);
        if (!made) std::abort();
        return made;
    }();
    return *instance;
}

GlRenderer& renderer() {
    window();
    static GlRenderer instance;
    instance.setDrawableSize(kWidth, kHeight);
    return instance;
}

// A soft disc, so blending matters.
Image discPicture(uint8_t r, uint8_t g, uint8_t b) {
    Image image;
    image.width = image.height = static_cast<int>(kSide);
    image.premultiplied = true;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            float dx = (static_cast<float>(x) + 0.5f) / kSide - 0.5f, dy = (static_cast<float>(y) + 0.5f) / kSide - 0.5f;
            float a = std::max(0.0f, 1.0f - 2.0f * std::sqrt(dx * dx + dy * dy));
            image.rgba.insert(image.rgba.end(), {static_cast<uint8_t>(r * a), static_cast<uint8_t>(g * a),
                                                 static_cast<uint8_t>(b * a), static_cast<uint8_t>(255 * a)});
        }
    return image;
}

struct Placement {
    float x, y, rotation;
};

std::vector<Placement> placements(int count) {
    std::mt19937 random(42);
    std::uniform_real_distribution<float> x(0, kWidth), y(0, kHeight), angle(0, 360);
    std::vector<Placement> out(static_cast<size_t>(count));
    for (Placement& p : out) p = {x(random), y(random), angle(random)};
    return out;
}

// How the two textures' sprites stand in the tree.
enum class Layout {
    // The first half from one texture, the second from the other, as a scene's layers would be.
    Halves,
    // Alternating, each under a parent of its own (a scene's props and their overlays), the second
    // texture's sprites lifted to a global z of their own: the scene-wide grouping brings each
    // texture's sprites together again.
    LiftedPairs,
};

// The two textures' sprites under one root, the textures kept alive with them.
struct SpriteTree {
    RefPtr<Texture2D> textures[2];
    RefPtr<Node> root;
    std::vector<Sprite*> sprites;
};

SpriteTree spriteTree(int count, Layout layout) {
    SpriteTree tree{{Texture2D::createWithImage(discPicture(255, 128, 0)),
                     Texture2D::createWithImage(discPicture(0, 128, 255))},
                    Node::create(),
                    {}};
    Node* root = tree.root.get();
    std::vector<Sprite*>& sprites = tree.sprites;
    int index = 0;
    Node* pair = nullptr;
    for (const Placement& p : placements(count)) {
        bool second = layout == Layout::Halves ? index >= count / 2 : index % 2 == 1;
        Sprite* sprite = Sprite::createWithTexture(tree.textures[second ? 1 : 0].get());
        sprite->setPosition(p.x, p.y);
        sprite->setRotation(p.rotation);
        sprite->setOpacity(200);
        if (layout == Layout::Halves) {
            root->addChild(sprite);
        } else {
            if (!second) {
                pair = Node::create();
                root->addChild(pair);
            }
            if (second) sprite->setGlobalZOrder(1.0f);
            pair->addChild(sprite);
        }
        sprites.push_back(sprite);
        ++index;
    }
    return tree;
}

void drawSprites(benchmark::State& state, Layout layout) {
    GlRenderer& gl = renderer();
    auto [textures, root, sprites] = spriteTree(static_cast<int>(state.range(0)), layout);
    for (auto _ : state) {
        for (Sprite* sprite : sprites) sprite->setRotation(sprite->getRotation() + 1.0f);
        gl.beginFrame(Size(kWidth, kHeight), Color4F(0, 0, 0, 1));
        root->visit(gl, AffineTransform::IDENTITY);
        gl.endFrame();
        glFinish();
    }
    state.counters["batches"] = static_cast<double>(gl.batchesLastFrame());
}

void BM_StageSprites(benchmark::State& state) { drawSprites(state, Layout::Halves); }
void BM_StageSpritesLifted(benchmark::State& state) { drawSprites(state, Layout::LiftedPairs); }

// The scene graph's own share of a frame: the same trees walked, ordered and turned into quads for a
// renderer that draws nothing (the software rasteriser under the GL runs dwarfs it).
void walkSprites(benchmark::State& state, Layout layout) {
    auto [textures, root, sprites] = spriteTree(static_cast<int>(state.range(0)), layout);
    NullRenderer null;
    for (auto _ : state) {
        for (Sprite* sprite : sprites) sprite->setRotation(sprite->getRotation() + 1.0f);
        null.beginFrame(Size(kWidth, kHeight), Color4F(0, 0, 0, 1));
        root->visit(null, AffineTransform::IDENTITY);
        null.endFrame();
    }
}

void BM_SceneWalk(benchmark::State& state) { walkSprites(state, Layout::Halves); }
void BM_SceneWalkLifted(benchmark::State& state) { walkSprites(state, Layout::LiftedPairs); }

// The baseline: what the same picture takes with nothing but a vertex buffer and a draw per texture.
class Baseline {
    struct V {
        float x, y;
        uint8_t r, g, b, a;
        float u, v;
    };

public:
    Baseline() {
        const char* vertex = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_texCoord;
out vec4 v_color;
out vec2 v_texCoord;
void main() {
    gl_Position = vec4(a_position / vec2(384.0, 512.0) - 1.0, 0.0, 1.0);
    v_color = a_color;
    v_texCoord = a_texCoord;
})";
        const char* fragment = R"(#version 330 core
in vec4 v_color;
in vec2 v_texCoord;
uniform sampler2D u_texture;
out vec4 fragColor;
void main() { fragColor = texture(u_texture, v_texCoord) * v_color; })";
        program_ = glCreateProgram();
        for (auto [kind, source] : {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
            GLuint shader = glCreateShader(kind);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(program_, shader);
            glDeleteShader(shader);
        }
        glLinkProgram(program_);
        glGenVertexArrays(1, &vao_);
        glBindVertexArray(vao_);
        glGenBuffers(1, &vbo_);
        glGenBuffers(1, &ibo_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 20, nullptr);
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, 20, reinterpret_cast<void*>(8));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, 20, reinterpret_cast<void*>(12));
        for (int i = 0; i < 2; ++i) {
            Image image = discPicture(i ? 0 : 255, 128, i ? 255 : 0);
            glGenTextures(1, &textures_[i]);
            glBindTexture(GL_TEXTURE_2D, textures_[i]);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         image.rgba.data());
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        }
    }
    ~Baseline() {
        glDeleteTextures(2, textures_);
        glDeleteBuffers(1, &vbo_);
        glDeleteBuffers(1, &ibo_);
        glDeleteVertexArrays(1, &vao_);
        glDeleteProgram(program_);
    }

    void frame(std::vector<Placement>& quads) {
        vertices_.clear();
        for (Placement& p : quads) {
            p.rotation += 1.0f;
            float radians = -p.rotation * 3.14159265f / 180.0f, c = std::cos(radians) * kSide / 2, s = std::sin(radians) * kSide / 2;
            const float corners[4][4] = {{-1, -1, 0, 1}, {1, -1, 1, 1}, {-1, 1, 0, 0}, {1, 1, 1, 0}};
            for (const auto& k : corners)
                vertices_.push_back({p.x + k[0] * c - k[1] * s, p.y + k[0] * s + k[1] * c, 200, 200, 200, 200, k[2], k[3]});
        }
        std::size_t count = quads.size();
        if (indices_.size() < count * 6) {
            indices_.clear();
            for (uint32_t q = 0; q < count; ++q)
                for (uint32_t i : {0u, 1u, 2u, 2u, 1u, 3u}) indices_.push_back(q * 4 + i);
            glBindVertexArray(vao_);
            glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices_.size() * 4), indices_.data(), GL_STATIC_DRAW);
        }
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(program_);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(V)), vertices_.data(), GL_STREAM_DRAW);
        std::size_t half = count / 2;
        glBindTexture(GL_TEXTURE_2D, textures_[0]);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(half * 6), GL_UNSIGNED_INT, nullptr);
        glBindTexture(GL_TEXTURE_2D, textures_[1]);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>((count - half) * 6), GL_UNSIGNED_INT,
                       reinterpret_cast<void*>(half * 6 * 4));
        glFinish();
    }

private:
    GLuint program_ = 0, vao_ = 0, vbo_ = 0, ibo_ = 0;
    GLuint textures_[2] = {};
    std::vector<V> vertices_;
    std::vector<uint32_t> indices_;
};

void BM_Baseline(benchmark::State& state) {
    renderer();  // the same context, made current
    Baseline baseline;
    std::vector<Placement> quads = placements(static_cast<int>(state.range(0)));
    for (auto _ : state) baseline.frame(quads);
}

BENCHMARK(BM_StageSprites)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StageSpritesLifted)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Baseline)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneWalk)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SceneWalkLifted)->Arg(200)->Arg(1000)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace stage

BENCHMARK_MAIN();
