/*
 * Turns a node's dynamic type into a readable class name. The name is demangled once per type and
 * cached under a lock; className cuts the namespaces off it, and sceneLayerClass applies that to a
 * scene's first layer.
 */
#include "host/ClassName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <typeindex>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace host {

const std::string& qualifiedClassName(const stage::Node& node) {
    static std::mutex mutex;
    static std::map<std::type_index, std::string> names;
    const std::type_info& type = typeid(node);
    std::lock_guard lock(mutex);
    auto found = names.find(type);
    if (found != names.end()) return found->second;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    // If demangling fails, the raw type name serves instead.
    std::string name = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    // Map entries stay put when others are added, so the returned reference outlives the lock.
    return names.emplace(type, std::move(name)).first->second;
}

std::string withoutNamespaces(const std::string& qualified) {
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i < qualified.size(); ++i) {
        char c = qualified[i];
        // A :: inside brackets does not count: "(anonymous namespace)::Foo<a::B>" gives
        // "Foo<a::B>".
        if (c == '<' || c == '(') ++depth;
        else if (c == '>' || c == ')') --depth;
        else if (depth == 0 && c == ':' && i + 1 < qualified.size() && qualified[i + 1] == ':') start = i + 2;
    }
    return qualified.substr(start);
}

std::string className(const stage::Node& node) { return withoutNamespaces(qualifiedClassName(node)); }

std::string sceneLayerClass(const stage::Scene& scene) {
    for (const stage::Node* child : scene.getChildren())
        if (dynamic_cast<const stage::Layer*>(child)) return className(*child);
    return className(scene);
}

}  // namespace host
