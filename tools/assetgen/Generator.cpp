/*
 * Brings an asset folder in line with its manifests while making only what changed. Run reads the
 * plan, compares each entry with its saved stamp, removes files no longer listed, makes the stale
 * entries in parallel, then saves the stamps and an index. A stamp pairs the entry's file list
 * with a hash of the generator version and canonical text. Workers share the report and the stamps
 * under one mutex, and an entry that fails with an exception is reported without stopping the
 * others.
 */
#include "Generator.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <mutex>
#include <set>

#include "ExternalTool.h"
#include "Files.h"
#include "FontLocator.h"
#include "FontMaker.h"
#include "MakeContext.h"
#include "NameColour.h"
#include "PackPlan.h"
#include "ParallelFor.h"
#include "ParticleMaker.h"
#include "PictureMaker.h"
#include "SkeletonMaker.h"
#include "SoundMaker.h"
#include "StampStore.h"

namespace assetgen {
namespace {

// Raise when the files made from an unchanged entry would change: every stamp differs, everything is made again.
constexpr const char* kGeneratorVersion = "assetgen 1";

// In order of preference; the first one installed is used.
constexpr const char* kLabelFaces[] = {"DejaVuSans-Bold", "LiberationSans-Bold", "DejaVuSans"};

std::string stampOf(const Entry& entry, const MakeContext& context) {
    std::string text = std::string(kGeneratorVersion) + "\n" + entry.canonical();
    // A sound made without its tool is a fallback: make it again once the tool is there.
    if (std::holds_alternative<SoundSpec>(entry.spec))
        text += std::string("\nlame=") + (context.haveLame ? "1" : "0") + " espeak=" + (context.haveEspeak ? "1" : "0");
    // Sixteen hex digits and the terminating zero. The padding fixes the length, so a hash never
    // equals the "-" that marks a failed entry.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(stableHash(text)));
    return hex;
}

bool needsLabels(const Entry& entry) {
    return std::holds_alternative<PictureSpec>(entry.spec) || std::holds_alternative<SkeletonSpec>(entry.spec);
}

std::vector<Output> makeOutputs(const Entry& entry, MakeContext& context) {
    if (const auto* p = std::get_if<PictureSpec>(&entry.spec)) return makePicture(entry, *p, context);
    if (const auto* s = std::get_if<SkeletonSpec>(&entry.spec)) return makeSkeleton(entry, *s, context);
    if (const auto* p = std::get_if<ParticleSpec>(&entry.spec)) return makeParticle(entry, *p, context);
    if (const auto* s = std::get_if<SoundSpec>(&entry.spec)) return makeSound(entry, *s, context);
    // Font is the one alternative left; a new spec type needs its own branch above, or std::get
    // throws.
    return makeFont(entry, std::get<FontSpec>(entry.spec), context);
}

// Slow kinds first, so the last thread to finish is not the one that drew a voice line.
int costRank(const Entry& entry) {
    // Voices rank 0, other sounds 1, skeletons 2, the rest 3. make() takes a rank below 2 to mean
    // a sound, so keep the two in step.
    if (const auto* s = std::get_if<SoundSpec>(&entry.spec)) return s->kind == SoundKind::Voice ? 0 : 1;
    return std::holds_alternative<SkeletonSpec>(entry.spec) ? 2 : 3;
}

void removeScratchLeftovers(const std::filesystem::path& folder) {
    std::error_code ec;
    for (const auto& item : std::filesystem::directory_iterator(folder, ec))
        if (item.path().filename().string().starts_with(kScratchPrefix)) std::filesystem::remove(item.path(), ec);
}

// Sorted by name, so the text does not depend on manifest order. A skeleton gives three lines: its
// own, its atlas and its page.
std::string indexText(const std::vector<Entry>& entries) {
    std::vector<std::pair<std::string, std::string>> lines;   // name, kind
    for (const Entry& entry : entries) {
        const std::vector<std::string> files = entry.outputs();
        lines.emplace_back(files[0], entry.kindName());
        if (std::holds_alternative<SkeletonSpec>(entry.spec)) {
            lines.emplace_back(files[1], "atlas");
            lines.emplace_back(files[2], "page");
        }
    }
    std::sort(lines.begin(), lines.end());
    std::string text;
    for (const auto& [name, kind] : lines) text += kind + "\t" + name + "\n";
    return text;
}

class Run {
public:
    Run(const GeneratorOptions& options, RunReport& report) : options_(options), report_(report) {}

    void execute() {
        PackPlan plan = readManifests(options_.manifests);
        for (const Diagnostic& d : plan.errors) report_.errors.push_back(d.toString());
        // Stops before the output folder is touched: entries lost to a manifest error would
        // otherwise look unlisted and have their files removed.
        if (!report_.ok()) return;

        const auto& out = options_.outFolder;
        std::error_code ec;
        std::filesystem::create_directories(out, ec);
        if (ec) return report_.errors.push_back("cannot create " + out.string() + ": " + ec.message());

        context_.scratchFolder = out;
        // Both flags must be set before the first stampOf(), which mixes them into the stamps of
        // sounds.
        context_.haveLame = toolOnPath("lame");
        context_.haveEspeak = toolOnPath("espeak-ng");
        context_.warn = [this](const std::string& text) { warn(text); };
        StampStore stamps = StampStore::load(out);

        std::vector<const Entry*> stale;
        std::set<std::string> current;
        for (const Entry& entry : plan.entries) {
            const std::vector<std::string> files = entry.outputs();
            current.insert(files.begin(), files.end());
            auto it = stamps.stamps().find(entry.name);
            // Hash, file list and presence on disk must all agree. Deleting just a skeleton's page
            // makes the whole entry stale, and its three files are made again.
            const bool same = it != stamps.stamps().end() && it->second.hash == stampOf(entry, context_) &&
                              it->second.files == files &&
                              std::all_of(files.begin(), files.end(), [&](const std::string& f) {
                                  return std::filesystem::exists(out / f, ec);
                              });
            if (same)
                ++report_.upToDate;
            else
                stale.push_back(&entry);
        }
        // Goes before make(), which overwrites stamps and with them the old file lists. If a
        // skeleton's page is renamed, only the old stamp still names the former file.
        removeUnlisted(stamps, current);
        if (!stale.empty()) {
            removeScratchLeftovers(out);
            make(stale, stamps);
        }
        // Saved even when entries failed, so that their files stay tracked.
        stamps.save(out);
        const std::string index = indexText(plan.entries);
        if (!fileHolds(out / kPackIndexName, index)) writeFileAtomically(out, kPackIndexName, index.data(), index.size());
        // Workers finish in no fixed order; sorting makes the report repeatable.
        std::sort(report_.generated.begin(), report_.generated.end());
        std::sort(report_.removed.begin(), report_.removed.end());
    }

private:
    // Makers reach this from worker threads through context_.warn. mutex_ is not recursive, so it
    // must not be called with the lock held.
    void warn(const std::string& text) {
        std::lock_guard lock(mutex_);
        report_.warnings.push_back(text);
    }

    // Only files a stamp says we made are ever removed.
    void removeUnlisted(StampStore& stamps, const std::set<std::string>& current) {
        for (auto it = stamps.stamps().begin(); it != stamps.stamps().end();) {
            for (const std::string& file : it->second.files) {
                if (current.count(file)) continue;
                std::error_code ec;
                if (std::filesystem::remove(options_.outFolder / file, ec)) report_.removed.push_back(file);
            }
            // The key is an entry's name, also its main file, so current contains it while the
            // entry is listed. erase returns the next iterator, hence the empty step in the loop
            // head.
            it = current.count(it->first) ? std::next(it) : stamps.stamps().erase(it);
        }
    }

    void make(std::vector<const Entry*> stale, StampStore& stamps) {
        std::stable_sort(stale.begin(), stale.end(), [](const Entry* a, const Entry* b) { return costRank(*a) < costRank(*b); });
        const bool hasSounds = std::any_of(stale.begin(), stale.end(), [](const Entry* e) { return costRank(*e) < 2; });
        if (hasSounds && !context_.haveLame) warn("lame is not installed: sounds are written as WAV under their names");
        if (hasSounds && !context_.haveEspeak) warn("espeak-ng is not installed: voice lines are tones");
        std::unique_ptr<LabelRenderer> labels;
        if (std::any_of(stale.begin(), stale.end(), [](const Entry* e) { return needsLabels(*e); })) {
            for (const char* face : kLabelFaces) {
                if (auto path = findInstalledFace(face)) {
                    labels = std::make_unique<LabelRenderer>(*path);
                    break;
                }
            }
            if (!labels || !labels->usable()) warn("no usable label font: pictures carry no names");
            context_.labels = labels.get();
        }

        // The lambda borrows this function's locals, so it relies on parallelFor returning only
        // after the last call has ended.
        parallelFor(stale.size(), options_.threads, [&](std::size_t i) {
            const Entry& entry = *stale[i];
            try {
                std::vector<Output> outputs = makeOutputs(entry, context_);
                // Files are written outside the lock to let workers overlap. The stamp follows
                // only after the last file, so an entry that throws halfway is not taken as up to
                // date.
                for (const Output& o : outputs) writeFileAtomically(options_.outFolder, o.name, o.bytes.data(), o.bytes.size());
                std::lock_guard lock(mutex_);
                stamps.stamps()[entry.name] = Stamp{stampOf(entry, context_), entry.outputs()};
                for (const Output& o : outputs) report_.generated.push_back(o.name);
            } catch (const std::exception& e) {
                std::lock_guard lock(mutex_);
                // Still tracked, so its files go if the entry goes; a hash that never matches makes it again.
                stamps.stamps()[entry.name] = Stamp{"-", entry.outputs()};
                report_.errors.push_back(entry.where.file + ":" + std::to_string(entry.where.line) + ": cannot make \"" +
                                         entry.name + "\": " + e.what());
            }
        });
        // The renderer dies with this function, but context_ lives on.
        context_.labels = nullptr;
    }

    const GeneratorOptions& options_;
    RunReport& report_;
    MakeContext context_;
    // Guards report_ and the stamps while workers run; execute() uses them without it before and
    // after.
    std::mutex mutex_;
};

}  // namespace

RunReport generatePack(const GeneratorOptions& options) {
    RunReport report;
    Run(options, report).execute();
    return report;
}

}  // namespace assetgen
