// Skeleton runtime speed: posing many animated skeletons per frame, and reading skeleton JSON.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/skeleton/AnimationState.h"

using namespace stage;

namespace {

// Builds skeleton JSON in memory and times two uses of it. The posing benchmark parses a
// one-animation text once, before timing, and steps twenty skeletons that share that data while
// each keeps its own pose and animation state. The loading benchmark parses a text of forty
// animations anew in each iteration. Both report, beside the time per iteration, a time per unit
// of work: per bone or per megabyte.
constexpr int kSkeletons = 20;
constexpr int kBones = 60;

// Bones in a shallow tree (each hangs off one of the first bones), each with a rotate and a translate
// timeline of eight keys (the rotation eased by a Bézier when `eased`); a slot per bone showing a region
// or a weighted mesh when `withSkins`.
std::string skeletonJson(int bones, int animations, bool withSkins, bool eased) {
    const std::string curve = eased ? ", \"curve\": 0.25, \"c3\": 0.75" : "";
    std::string json = R"({"skeleton": {"spine": "3.8.99"}, "bones": [{"name": "b0"})";
    // Bone i hangs off bone i / 4, so a parent is listed before its children: b1 to b3 hang off
    // b0, and b59 reaches the root through b14 and b3.
    for (int i = 1; i < bones; ++i)
        json += ",{\"name\": \"b" + std::to_string(i) + "\", \"parent\": \"b" + std::to_string(i / 4) +
                "\", \"x\": 12.5, \"y\": -3.25, \"rotation\": 15.5, \"length\": 20}";
    json += "], \"slots\": [";
    for (int i = 0; i < bones; ++i)
        json += std::string(i ? "," : "") + "{\"name\": \"s" + std::to_string(i) + "\", \"bone\": \"b" + std::to_string(i) +
                "\", \"attachment\": \"a" + std::to_string(i) + "\"}";
    json += "], \"skins\": [{\"name\": \"default\", \"attachments\": {";
    for (int i = 0; withSkins && i < bones; ++i) {
        json += std::string(i ? "," : "") + "\"s" + std::to_string(i) + "\": {\"a" + std::to_string(i) + "\": ";
        if (i % 2 == 0) {
            json += R"({"x": 10.5, "y": 2.25, "rotation": -90, "width": 64, "height": 48}})";
        } else {
            // Each vertex is a bone count followed by bone, x, y and weight for each of those
            // bones. The first reads as 2 bones: bone 0 at (-4.5, 3.25) with weight 0.5 and bone 1
            // at (12.5, 3.25) with 0.5. The weights of a vertex add up to 1, and the four vertices
            // match the four uv pairs.
            json += R"({"type": "mesh", "uvs": [0, 1, 1, 1, 1, 0, 0, 0], "triangles": [0, 1, 2, 2, 3, 0], "hull": 4,
                       "vertices": [2, 0, -4.5, 3.25, 0.5, 1, 12.5, 3.25, 0.5, 1, 1, 22.5, 1.5, 1, 1, 1, 20.5, -1.5, 1,
                                    2, 0, 4.5, 3.25, 0.75, 1, 2.5, 1.25, 0.25]}})";
        }
    }
    json += "}}], \"animations\": {";
    for (int a = 0; a < animations; ++a) {
        json += std::string(a ? "," : "") + "\"anim" + std::to_string(a) + "\": {\"bones\": {";
        for (int i = 0; i < bones; ++i) {
            json += std::string(i ? "," : "") + "\"b" + std::to_string(i) + "\": {\"rotate\": [";
            for (int k = 0; k < 8; ++k)
                json += std::string(k ? "," : "") + "{\"time\": " + std::to_string(k * 0.1333) + ", \"angle\": " +
                        std::to_string(k * 7.25 - 20) + curve + "}";
            json += "], \"translate\": [";
            for (int k = 0; k < 8; ++k)
                json += std::string(k ? "," : "") + "{\"time\": " + std::to_string(k * 0.1333) + ", \"x\": " +
                        std::to_string(k * 1.5) + ", \"y\": " + std::to_string(k * -0.75) + "}";
            json += "]}";
        }
        json += "}}";
    }
    return json + "}}";
}

// Argument 0: linear keys; 1: Bézier-eased rotation keys.
void poseUpdate(benchmark::State& state) {
    // Declared before the skeletons and states, which are built from its raw pointer, so it is
    // destroyed after them.
    RefPtr<SkeletonData> data = SkeletonData::createFromJson(skeletonJson(kBones, 1, true, state.range(0) != 0), nullptr);
    std::vector<std::unique_ptr<Skeleton>> skeletons;
    std::vector<std::unique_ptr<AnimationState>> states;
    for (int i = 0; i < kSkeletons; ++i) {
        skeletons.push_back(std::make_unique<Skeleton>(data.get()));
        states.push_back(std::make_unique<AnimationState>(data.get()));
        states.back()->setAnimation(0, "anim0", true);
        // The last skeleton starts 19 × 0.037 = 0.703 s in, short of the last key at 7 × 0.1333 =
        // 0.933 s, so the skeletons sit between different keys.
        states.back()->update(0.037f * static_cast<float>(i));  // spread over the cycle
    }
    for (auto _ : state) {
        for (int i = 0; i < kSkeletons; ++i) {
            // The order matters: the clock moves first, apply then poses the bones for the new
            // time, and the world transforms are worked out from that pose.
            states[static_cast<std::size_t>(i)]->update(1.0f / 60.0f);
            states[static_cast<std::size_t>(i)]->apply(*skeletons[static_cast<std::size_t>(i)]);
            skeletons[static_cast<std::size_t>(i)]->updateWorldTransform();
        }
        benchmark::DoNotOptimize(skeletons.front()->getBones().back().worldX);
    }
    // The inverted rate gives seconds per bone. One iteration poses 20 × 60 = 1,200 bones, so 120
    // µs per iteration would show as 100 ns.
    state.counters["per_bone"] =
        benchmark::Counter(kSkeletons * kBones, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(poseUpdate)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void jsonLoad(benchmark::State& state) {
    Log::setEchoToStderr(false);
    std::string json = skeletonJson(kBones, 40, true, true);
    for (auto _ : state) {
        RefPtr<SkeletonData> data = SkeletonData::createFromJson(json, nullptr);
        benchmark::DoNotOptimize(data.get());
        // Drained in each iteration so that objects a load leaves in the pool don't pile up over
        // the run; the cost of releasing them counts as part of the load.
        AutoreleasePool::current().drain();
    }
    double megabytes = static_cast<double>(json.size()) / (1024.0 * 1024.0);
    state.counters["MB"] = megabytes;
    state.counters["per_MB"] =
        benchmark::Counter(megabytes, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(jsonLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
