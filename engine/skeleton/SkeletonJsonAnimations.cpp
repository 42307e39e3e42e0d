// Animations: bone, slot, IK, deform, draw-order and event keys.
#include <algorithm>
#include <limits>

#include "engine/base/Log.h"
#include "engine/skeleton/SkeletonJsonReader.h"

namespace stage {

// Keys must not go back in time: those that do are dropped, with one log line per timeline.
template <class Visit>
void SkeletonJsonReader::forEachKey(JsonValue keys, const std::string& what, Visit visit) {
    // Starts at the lowest float, so a first key with a negative time is accepted.
    float last = -std::numeric_limits<float>::max();
    int dropped = 0;
    for (auto [unused, key] : keys.items()) {
        (void)unused;
        float time = key.getFloat("time", 0.0f);
        // Strictly less, so keys sharing a time are all kept, in file order. Times 0, 0.5, 0.3,
        // 0.5 drop only the 0.3: last stays at 0.5 and the final key passes.
        if (time < last) {
            ++dropped;
            continue;
        }
        last = time;
        visit(key, time);
    }
    if (dropped > 0) warn(what + formatString(": %d keys go back in time; dropped", dropped));
}

// Takes floats from a budget shared by the timelines that ask for it. Comparing before subtracting
// keeps the unsigned budget from wrapping, and a refused request takes nothing, so a smaller one
// later can still fit.
bool SkeletonJsonReader::spend(std::size_t floats, const std::string& what) {
    if (floats <= budget_) {
        budget_ -= floats;
        return true;
    }
    warn(what + " holds more key data than a skeleton may; skipped");
    return false;
}

// 3.0–3.7 write "stepped" or [cx1, cy1, cx2, cy2]; 3.8 writes cx1 as the number "curve" with c2..c4 beside it.
void SkeletonJsonReader::readCurve(JsonValue key, const std::string& what, KeyFrames& out) {
    // Each path below adds exactly one curve, so curve i belongs to key i; a path that added none
    // would shift the curves of all later keys.
    JsonValue curve = key["curve"];
    // Numbers left out take the defaults 0, 0, 1, 1 by position: a key with only "curve": 0.25
    // becomes (0.25, 0, 1, 1).
    if (curve.isNumber()) {
        out.addCurve(BezierCurve(curve.asFloat(0.0f), key.getFloat("c2", 0.0f), key.getFloat("c3", 1.0f), key.getFloat("c4", 1.0f)));
    } else if (curve.isArray() && curve.size() == 4) {
        out.addCurve(BezierCurve(curve.at(0).asFloat(0.0f), curve.at(1).asFloat(0.0f), curve.at(2).asFloat(1.0f),
                                 curve.at(3).asFloat(1.0f)));
    } else if (curve.asString() == "stepped") {
        out.addCurve(Curve::Kind::Stepped);
    } else {
        // A missing or null curve and the word "linear" are ordinary and stay silent; only other
        // values are logged, once.
        if (curve.isArray()) warnOnce(what + formatString(": a curve of %zu numbers instead of 4; linear used", curve.size()));
        else if (curve.exists() && !curve.isNull() && curve.asString() != "linear")
            warnOnce(what + ": unknown curve \"" + std::string(curve.asString()) + "\"; linear used");
        out.addCurve(Curve::Kind::Linear);
    }
}

// Reads keys into flat rows: times gets one entry per key and values gets stride floats, so key i
// owns values from i * stride. With stride 2 the third key is written at 4 and 5. Returns false
// when no key was kept, which callers use to drop the timeline.
template <class Fill>
bool SkeletonJsonReader::readKeys(JsonValue keys, int stride, KeyFrames& out, const std::string& what, Fill fill) {
    out.stride = stride;
    forEachKey(keys, what, [&](JsonValue key, float time) {
        out.times.push_back(time);
        std::size_t start = out.values.size();
        out.values.resize(start + static_cast<std::size_t>(stride));
        // The pointer handed to fill holds only during this call, since the resize for the next
        // key may move the array. fill must write no more than stride floats.
        fill(key, out.values.data() + start);
        readCurve(key, what, out);
    });
    return !out.times.empty();
}

void SkeletonJsonReader::readAnimations(JsonValue animations) {
    for (auto [name, json] : animations.items()) {
        // The map serves as a set of names already taken, so the first animation of a name is kept
        // and later ones are not read at all.
        if (!animationsByName_.emplace(std::string(name), 0).second) {
            warn("a second animation named \"" + std::string(name) + "\"; skipped");
            continue;
        }
        readAnimation(name, json);
    }
}

// Gathers all timelines into one local animation and appends it at the end. Names are resolved to
// indices and mesh pointers along the way, so bones, slots, skins, IK constraints and events must
// have been read before any animation.
void SkeletonJsonReader::readAnimation(std::string_view name, JsonValue json) {
    Animation animation{std::string(name)};
    readBoneTimelines(json["bones"], animation);
    readSlotTimelines(json["slots"], animation);
    readIkTimelines(json["ik"], animation);
    // The older key is consulted only when the newer one is absent; an empty "deform" still hides
    // "ffd". Draw order below works the same way.
    readDeformTimelines(json["deform"].exists() ? json["deform"] : json["ffd"], animation);
    readDrawOrder(json["drawOrder"].exists() ? json["drawOrder"] : json["draworder"], animation);
    readEventKeys(json["events"], animation);
    if (json["transform"].size() > 0 || json["path"].size() > 0 || json["paths"].size() > 0)
        warnOnce("transform and path constraint keys are not applied");
    // Must follow the readers above, so that the duration covers every timeline and event, and
    // come before the move.
    animation.computeDuration();
    data_.animations_.push_back(std::move(animation));
}

// Calls visit(index, type, keys, what) for each timeline of each bone or slot the section names;
// unknown names are skipped with a log line.
template <class Visit>
void SkeletonJsonReader::forEachTimeline(JsonValue section, const char* kind, const Animation& animation, Visit visit) {
    // The kind is both the word used in log lines and the switch for the lookup: anything other
    // than "bone" is looked up as a slot.
    bool bones = std::string_view(kind) == "bone";
    for (auto [name, timelines] : section.items()) {
        int index = bones ? boneIndex(name) : slotIndex(name);
        std::string owner = "animation \"" + animation.getName() + "\", " + kind + " \"" + std::string(name) + "\"";
        if (index < 0) {
            warn(owner + ": no such " + kind + "; skipped");
            continue;
        }
        for (auto [type, keys] : timelines.items()) visit(index, type, keys, owner + ", " + std::string(type));
    }
}

void SkeletonJsonReader::readBoneTimelines(JsonValue bones, Animation& animation) {
    forEachTimeline(bones, "bone", animation, [&](int bone, std::string_view type, JsonValue keys, const std::string& what) {
        BoneTimeline timeline;
        timeline.bone = bone;
        // Stays false for an unknown type or when no key was kept, so no empty timeline reaches
        // the animation.
        bool read = false;
        if (type == "rotate") {
            timeline.property = BoneTimeline::Property::Rotate;
            read = readKeys(keys, 1, timeline.keys, what, [](JsonValue key, float* values) {
                // "angle" wins when both spellings are present; "value" is read only without it.
                values[0] = key["angle"].exists() ? key.getFloat("angle", 0.0f) : key.getFloat("value", 0.0f);
            });
        } else if (type == "translate" || type == "shear") {
            // Translation is a length and follows the load scale, shear does not: at load scale
            // 0.5 an x of 40 becomes 20 for translate and stays 40 for shear.
            float scale = type == "translate" ? scale_ : 1.0f;
            timeline.property = type == "translate" ? BoneTimeline::Property::Translate : BoneTimeline::Property::Shear;
            read = readKeys(keys, 2, timeline.keys, what, [scale](JsonValue key, float* values) {
                values[0] = key.getFloat("x", 0.0f) * scale;
                values[1] = key.getFloat("y", 0.0f) * scale;
            });
        } else if (type == "scale") {
            timeline.property = BoneTimeline::Property::Scale;
            read = readKeys(keys, 2, timeline.keys, what, [](JsonValue key, float* values) {
                // Scale is a factor, so a missing axis means 1, not 0, and the load scale is not
                // applied.
                values[0] = key.getFloat("x", 1.0f);
                values[1] = key.getFloat("y", 1.0f);
            });
        } else {
            warnOnce("bone timelines of type \"" + std::string(type) + "\" are not read");
        }
        if (read) animation.boneTimelines.push_back(std::move(timeline));
    });
}

void SkeletonJsonReader::readSlotTimelines(JsonValue slots, Animation& animation) {
    forEachTimeline(slots, "slot", animation, [&](int slot, std::string_view type, JsonValue keys, const std::string& what) {
        if (type == "attachment") {
            AttachmentTimeline timeline;
            timeline.slot = slot;
            // Uses forEachKey directly because these keys carry a name instead of floats and have
            // no curve. times and names grow together, one entry each per key.
            forEachKey(keys, what, [&](JsonValue key, float time) {
                timeline.times.push_back(time);
                timeline.names.emplace_back(key.getString("name"));
            });
            if (!timeline.times.empty()) animation.attachmentTimelines.push_back(std::move(timeline));
        } else if (type == "color" || type == "twoColor") {
            SlotColorTimeline timeline;
            timeline.slot = slot;
            timeline.twoColor = type == "twoColor";
            // Rows are light r, g, b, a and then, for two colours, dark r, g, b; the alpha of dark
            // is not stored. The single-colour form copies only the first four, so the dark value
            // read for it goes unused.
            auto fill = [&](JsonValue key, float* values) {
                Color4F light = readColor(timeline.twoColor ? key["light"] : key["color"], Color4F::WHITE, what);
                Color4F dark = readColor(key["dark"], Color4F::BLACK, what);
                const float channels[7] = {light.r, light.g, light.b, light.a, dark.r, dark.g, dark.b};
                std::copy(channels, channels + (timeline.twoColor ? 7 : 4), values);
            };
            // The stride has to match the number of floats fill copies, 7 or 4, or rows would
            // overlap or run past the end.
            if (readKeys(keys, timeline.twoColor ? 7 : 4, timeline.keys, what, fill))
                animation.colorTimelines.push_back(std::move(timeline));
        } else {
            warnOnce("slot timelines of type \"" + std::string(type) + "\" are not read");
        }
    });
}

void SkeletonJsonReader::readIkTimelines(JsonValue ik, Animation& animation) {
    for (auto [constraintName, keys] : ik.items()) {
        int constraint = find(ikByName_, constraintName);
        std::string what = "animation \"" + animation.getName() + "\", IK \"" + std::string(constraintName) + "\"";
        if (constraint < 0) {
            warn(what + ": no such constraint; skipped");
            continue;
        }
        IkTimeline timeline;
        timeline.constraint = constraint;
        const float scale = scale_;
        // The exporter leaves out values equal to the constraint's own defaults, so bendPositive defaults to true.
        auto fill = [&timeline, scale](JsonValue key, float* values) {
            // Mix is a proportion and stays as written, while softness is a length and follows the
            // load scale.
            values[0] = key.getFloat("mix", 1.0f);
            values[1] = key.getFloat("softness", 0.0f) * scale;
            // Kept beside the float rows rather than in them. fill runs once per accepted key, so
            // entry i matches times[i] even when keys were dropped.
            timeline.bendPositive.push_back(key.getBool("bendPositive", true) ? 1 : 0);
        };
        if (readKeys(keys, 2, timeline.keys, what, fill)) animation.ikTimelines.push_back(std::move(timeline));
    }
}

void SkeletonJsonReader::readDeformTimelines(JsonValue deform, Animation& animation) {
    for (auto [skinName, slots] : deform.items()) {
        // May be nullptr for an unknown skin. That is not reported here but by the check below,
        // once for each attachment listed under it.
        const Skin* skin = findSkin(skinName);
        for (auto [slotName, attachments] : slots.items()) {
            int slot = slotIndex(slotName);
            for (auto [attachmentKey, keys] : attachments.items()) {
                std::string what = "animation \"" + animation.getName() + "\", deform of \"" + std::string(attachmentKey) +
                                   "\" on slot \"" + std::string(slotName) + "\" in skin \"" + std::string(skinName) + "\"";
                const Attachment* found = skin && slot >= 0 ? skin->getAttachment(slot, attachmentKey) : nullptr;
                // The cast below depends on this test: every type other than Region is treated as
                // a VertexAttachment.
                if (!found || found->type == AttachmentType::Region) {
                    warn(what + ": no such mesh; skipped");
                    continue;
                }
                const auto* target = static_cast<const VertexAttachment*>(found);
                std::size_t length = target->deformLength();
                // Each key is stored as a full row however few vertices it lists, so the cost is
                // length times keys: 200 floats and 30 keys take 6000. It is paid before reading,
                // so keys dropped later for their time are charged too. A mesh with no floats to
                // deform is passed over silently.
                if (length == 0 || !spend(length * keys.size(), what)) continue;
                DeformTimeline timeline;
                timeline.slot = slot;
                timeline.attachment = target;
                // Offsets from the setup vertices; a key lists some of them from `offset` on, the rest are 0.
                const float scale = scale_;
                auto fill = [&](JsonValue key, float* values) {
                    std::fill(values, values + length, 0.0f);
                    JsonValue given = key["vertices"];
                    // A negative offset counts as 0, which also keeps the conversion to unsigned
                    // from giving a huge index.
                    std::size_t start = static_cast<std::size_t>(std::max(0, key.getInt("offset", 0)));
                    std::size_t count = given.size();
                    // start is tested first because length - start would wrap if start were
                    // larger; start + count is never formed.
                    if (start > length || count > length - start) {
                        warnOnce(what + ": a key reaches past the mesh's vertices; cut short");
                        // With length 8, offset 6 and 4 numbers given, only 2 fit, so values 6 and
                        // 7 are written and the rest ignored. With offset 10 nothing is written
                        // and the row stays all zero.
                        count = start > length ? 0 : length - start;
                    }
                    for (std::size_t i = 0; i < count; ++i) values[start + i] = given.at(i).asFloat(0.0f) * scale;
                };
                if (readKeys(keys, static_cast<int>(length), timeline.keys, what, fill))
                    animation.deformTimelines.push_back(std::move(timeline));
            }
        }
    }
}

// A key lists moved slots with their offsets from the setup order; the others fill the gaps in setup order.
bool SkeletonJsonReader::drawOrderOf(JsonValue offsets, std::vector<int>& order) {
    std::size_t count = data_.slots_.size();
    // order maps a place to the slot drawn there, and -1 marks a place still free.
    order.assign(count, -1);
    std::vector<bool> moved(count, false);
    for (auto [unused, entry] : offsets.items()) {
        (void)unused;
        int slot = slotIndex(entry.getString("slot"));
        // An unknown slot or one listed twice spoils the whole key. On false the order is left
        // partly filled, so the caller must not use it.
        if (slot < 0 || moved[static_cast<std::size_t>(slot)]) return false;
        long target = static_cast<long>(slot) + entry.getInt("offset", 0);
        // The target must lie within the list and still be free; two slots sent to one place are
        // refused rather than letting the later one win.
        if (target < 0 || target >= static_cast<long>(count) || order[static_cast<std::size_t>(target)] >= 0) return false;
        order[static_cast<std::size_t>(target)] = slot;
        moved[static_cast<std::size_t>(slot)] = true;
    }
    std::size_t next = 0;
    // With 4 slots and slot 3 moved by -2, the order is first -1, 3, -1, -1 and ends as 0, 3, 1,
    // 2. Every moved slot took exactly one place, so free places and unmoved slots are equal in
    // number and next cannot run off the end.
    for (int& place : order) {
        if (place >= 0) continue;
        while (moved[next]) ++next;
        place = static_cast<int>(next++);
    }
    return true;
}

void SkeletonJsonReader::readDrawOrder(JsonValue keys, Animation& animation) {
    // Without keys nothing is assigned, so the animation's draw order timeline stays as it was
    // constructed.
    if (keys.size() == 0) return;
    std::string what = "animation \"" + animation.getName() + "\", draw order";
    DrawOrderTimeline timeline;
    bool withinBudget = true;
    forEachKey(keys, what, [&](JsonValue key, float time) {
        std::vector<int> order;
        JsonValue offsets = key["offsets"];
        // A key without offsets moves no slot; it is stored with an empty order and costs no
        // budget.
        if (offsets.size() > 0) {
            // Once refused, the flag stays false, so later keys with offsets neither ask again nor
            // log again.
            withinBudget = withinBudget && spend(data_.slots_.size(), what);
            if (!withinBudget) return;
            if (!drawOrderOf(offsets, order)) {
                warn(what + formatString(": the key at %g moves slots onto each other or off the list; skipped",
                                         static_cast<double>(time)));
                // Leaves only this key out; the return ends the visit, not the loop, and the
                // budget spent on it is not given back.
                return;
            }
        }
        timeline.times.push_back(time);
        timeline.orders.push_back(std::move(order));
    });
    // Running out of budget discards the whole timeline, including keys already read, instead of
    // keeping one that stops partway.
    if (withinBudget && !timeline.times.empty()) animation.drawOrderTimeline = std::move(timeline);
}

void SkeletonJsonReader::readEventKeys(JsonValue keys, Animation& animation) {
    std::string what = "animation \"" + animation.getName() + "\", events";
    forEachKey(keys, what, [&](JsonValue key, float time) {
        int index = find(eventsByName_, key.getString("name"));
        if (index < 0) {
            warn(what + ": unknown event \"" + std::string(key.getString("name")) + "\"; skipped");
            return;
        }
        // The event's own values stand in for fields the key leaves out: with a setup int of 5, a
        // key without "int" gets 5, while one with "int": 0 gets 0.
        const EventData& setup = data_.events_[static_cast<std::size_t>(index)];
        EventKey event;
        event.time = time;
        event.event = index;
        event.intValue = key.getInt("int", setup.intValue);
        event.floatValue = key.getFloat("float", setup.floatValue);
        event.stringValue = std::string(key.getString("string", setup.stringValue));
        event.volume = key.getFloat("volume", setup.volume);
        event.balance = key.getFloat("balance", setup.balance);
        // forEachKey lets no time go backwards, so the list is in time order without sorting, and
        // events at the same time keep their file order.
        animation.events.push_back(std::move(event));
    });
}

}  // namespace stage
