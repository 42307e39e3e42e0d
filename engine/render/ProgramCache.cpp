/*
 * Holds one process-wide map from name to retained program. The constructor goes through clear(),
 * which puts the standard entry in place before the first lookup.
 */
#include "engine/render/ProgramCache.h"

namespace stage {

ProgramCache& ProgramCache::instance() {
    static ProgramCache cache;
    return cache;
}

ProgramCache::ProgramCache() { clear(); }

void ProgramCache::add(const std::string& name, ShaderProgram* program) {
    if (program)
        programs_[name] = program;
    else
        programs_.erase(name);
}

ShaderProgram* ProgramCache::get(const std::string& name) {
    auto it = programs_.find(name);
    return it == programs_.end() ? nullptr : it->second.get();
}

void ProgramCache::remove(const std::string& name) {
    if (name != kDefaultProgram) programs_.erase(name);
}

void ProgramCache::clear() {
    // Keeps a reference across the wipe, so the standard program survives with its GPU state; a
    // new one is made only when the map has none, as during construction.
    RefPtr<ShaderProgram> standard = get(kDefaultProgram);
    programs_.clear();
    programs_[kDefaultProgram] = standard ? standard : RefPtr<ShaderProgram>(ShaderProgram::createDefault());
}

}  // namespace stage
