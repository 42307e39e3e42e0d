/*
 * Collects manifest files, parses each one and merges the entries into a single plan, carrying on
 * after faults so that one run reports as many as possible. readManifests gathers the entries and
 * parse errors, then passes the entries to planPack, which drops repeats, refuses clashing file
 * names and checks texture references. The errors of both stages end up in the plan's own list,
 * and the entries that passed are returned beside them.
 */
#include "PackPlan.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "ManifestParser.h"

namespace assetgen {
namespace {

std::string locationOf(const SourceLine& where) { return where.file + ":" + std::to_string(where.line); }

}  // namespace

PackPlan readManifests(const std::vector<std::filesystem::path>& paths) {
    std::vector<std::filesystem::path> files;
    Diagnostics errors;
    for (const auto& path : paths) {
        std::error_code ec;
        if (std::filesystem::is_directory(path, ec)) {
            std::vector<std::filesystem::path> found;
            for (const auto& item : std::filesystem::directory_iterator(path, ec))
                if (item.path().extension() == ".manifest") found.push_back(item.path());
            // Directory iteration order is unspecified. Sorting makes the entry order, and so
            // which of two clashing declarations wins, the same on each run.
            std::sort(found.begin(), found.end());
            files.insert(files.end(), found.begin(), found.end());
        } else {
            // A path that doesn't exist lands here too and is reported when opening it fails.
            files.push_back(path);
        }
    }
    std::vector<Entry> entries;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            errors.push_back(Diagnostic{SourceLine{file.string(), 0}, "cannot read the manifest"});
            continue;
        }
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ParseResult parsed = parseManifest(text, file.string());
        std::move(parsed.entries.begin(), parsed.entries.end(), std::back_inserter(entries));
        std::move(parsed.errors.begin(), parsed.errors.end(), std::back_inserter(errors));
    }
    PackPlan plan = planPack(std::move(entries));
    errors.insert(errors.end(), plan.errors.begin(), plan.errors.end());
    // Parse errors come first, followed by those planPack found.
    plan.errors = std::move(errors);
    return plan;
}

PackPlan planPack(std::vector<Entry> entries) {
    PackPlan plan;
    std::map<std::string, SourceLine> claims;   // file name -> where the entry that makes it is declared
    std::set<std::string> canonicalsKept;
    std::vector<Entry> kept;
    for (Entry& entry : entries) {
        const std::string canonical = entry.canonical();
        if (canonicalsKept.count(canonical)) continue;   // the same declaration again
        bool clash = false;
        for (const std::string& file : entry.outputs()) {
            auto it = claims.find(file);
            if (it == claims.end()) continue;
            plan.errors.push_back(Diagnostic{entry.where, "\"" + file + "\" is already declared at " +
                                                               locationOf(it->second) +
                                                               " with different content"});
            // The loop goes on after a clash, so each file name already taken gets its own error.
            clash = true;
        }
        const std::vector<std::string> outputs = entry.outputs();
        // A set drops duplicates, so a smaller size means the entry would write two of its outputs
        // to one name.
        if (!clash && std::set<std::string>(outputs.begin(), outputs.end()).size() != outputs.size()) {
            plan.errors.push_back(Diagnostic{entry.where, "the skeleton, atlas and page names must differ"});
            clash = true;
        }
        if (clash) continue;
        canonicalsKept.insert(canonical);
        kept.push_back(std::move(entry));
        // Claims are made only once the entry is accepted, so a refused one reserves no names. The
        // location is read from kept.back() because entry has been moved from.
        for (const std::string& file : outputs) claims.emplace(file, kept.back().where);
    }

    // Runs after all claims are in, so a particle may name a texture that is declared later or in
    // another manifest.
    for (const Entry& entry : kept) {
        const auto* particle = std::get_if<ParticleSpec>(&entry.spec);
        if (particle && !particle->texture.empty() && !claims.count(particle->texture))
            plan.errors.push_back(Diagnostic{entry.where, "texture \"" + particle->texture + "\" is not declared in any manifest"});
    }
    plan.entries = std::move(kept);
    return plan;
}

}  // namespace assetgen
