/*
 * Turns engine callbacks into trace events. The constructor puts lambdas into the engine's global
 * observer slots and the log's sinks, and the destructor clears the slots and removes the two
 * sinks by their stored ids. Added nodes must pass two filters before they are written, while
 * audio, address, log and missing-asset events go straight through. The lambdas capture this
 * object, which holds only a reference to the trace, so the trace must outlive it.
 */
#include "host/TraceHooks.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "host/ClassName.h"
#include "host/TapTarget.h"
#include "host/TraceWriter.h"

namespace host {

namespace {

// Brings a requested volume into 0 to 1 for the trace: 1.4 is reported as 1 and -0.2 as 0.
float unit(float volume) { return std::clamp(volume, 0.0f, 1.0f); }

nlohmann::json audioFields(const stage::AudioCall& call) {
    using Op = stage::AudioCall::Op;
    const stage::Audio& audio = stage::Audio::instance();
    switch (call.op) {
        case Op::PlayEffect: return {{"file", call.file}, {"id", call.id}, {"loop", call.loop}};
        case Op::StopEffect: return {{"id", call.id}};
        case Op::PlayMusic: return {{"file", call.file}, {"loop", call.loop}};
        case Op::PreloadEffect: return {{"file", call.file}};
        // The call comes before the backend takes the new value: report the volumes it leads to.
        case Op::MusicVolume: return {{"music", unit(call.volume)}, {"effects", audio.getEffectsVolume()}};
        case Op::EffectsVolume: return {{"music", audio.getBackgroundMusicVolume()}, {"effects", unit(call.volume)}};
        // Other operations carry no details, so their event has only its time and kind.
        default: return nlohmann::json::object();
    }
}

}  // namespace

bool TraceHooks::isGameContainer(const stage::Node& node) {
    // The casts also match classes derived from Sprite and Label, so the game's own pictures and
    // texts are left out too.
    if (dynamic_cast<const stage::Sprite*>(&node) || dynamic_cast<const stage::Label*>(&node)) return false;
    // A search limited to position 0 is a prefix test: stage::Layer is rejected, while a name with
    // stage:: further in is not.
    return qualifiedClassName(node).rfind("stage::", 0) != 0;
}

bool TraceHooks::isUnderRunningScene(const stage::Node& node) {
    const stage::Node* root = &node;
    while (root->getParent()) root = root->getParent();
    stage::Scene* running = stage::Director::getInstance()->getRunningScene();
    // During a transition the running scene is the transition itself, so a tree rooted in the
    // incoming scene needs the second test. A layer filled before it joins a scene has another
    // root: its children go unreported, and only the layer is traced when it is added.
    return running && (root == running || root == sceneOnScreen());
}

TraceHooks::TraceHooks(TraceWriter& trace) : trace_(trace) {
    stage::Director::getInstance()->setSceneChangedObserver([this](stage::Scene* running) {
        if (running) trace_.event("scene", {{"name", sceneLayerClass(*running)}});
    });
    stage::Node::setChildAddedObserver([this](stage::Node* parent, stage::Node* child) {
        if (!isUnderRunningScene(*parent) || !isGameContainer(*child)) return;
        trace_.event("add", {{"name", className(*child)}, {"z", child->getLocalZOrder()}, {"tag", child->getTag()}});
    });
    stage::Audio::setObserver(
        [this](const stage::AudioCall& call) { trace_.event(stage::audioOpName(call.op), audioFields(call)); });
    stage::Application::setUrlObserver([this](const std::string& url) { trace_.event("url", {{"url", url}}); });
    logSink_ = stage::Log::addSink([this](stage::LogLevel level, const std::string& tag, const std::string& text) {
        trace_.event("log", {{"level", stage::Log::levelName(level)}, {"tag", tag}, {"text", text}});
    });
    missingSink_ = stage::Log::addMissingSink(
        [this](const std::string& kind, const std::string& file, const std::string& part) {
            nlohmann::json fields = {{"kind", kind}, {"file", file}};
            if (!part.empty()) fields[kind] = part;  // kind "animation": the animation's name
            trace_.event("missing", std::move(fields));
        });
}

TraceHooks::~TraceHooks() {
    stage::Director::getInstance()->setSceneChangedObserver({});
    stage::Node::setChildAddedObserver({});
    stage::Audio::setObserver(nullptr);
    stage::Application::setUrlObserver(nullptr);
    stage::Log::removeSink(logSink_);
    stage::Log::removeSink(missingSink_);
}

}  // namespace host
