// Class names as the replay and the trace spell them: the demangled dynamic type of a node, with or
// without its namespaces.
#pragma once

#include <string>

namespace stage {
class Node;
class Scene;
}  // namespace stage

namespace host {

// "game::Wakeup_View" (cached per type).
const std::string& qualifiedClassName(const stage::Node& node);
// "Wakeup_View".
std::string className(const stage::Node& node);
// The name without the namespaces of its outermost type ("a::B<c::D>" gives "B<c::D>").
std::string withoutNamespaces(const std::string& qualified);
// The class of the scene's first child that is a layer, or of the scene itself when it has none.
std::string sceneLayerClass(const stage::Scene& scene);

}  // namespace host
