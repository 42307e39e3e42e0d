// Frame timers: per-frame node updates, keyed callbacks per target with interval, repeat count and
// delay, and tasks posted from any thread to run at the start of the next frame.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace stage {

class Node;

class Scheduler {
public:
    using Callback = std::function<void(float dt)>;
    using Task = std::function<void()>;

    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Schedules `callback` under `key` for `target` (retained while scheduled). It fires first after
    // `delay` (or after `interval` when delay is 0), then every `interval`, repeat + 1 times in all;
    // repeat >= kRepeatForever runs until unscheduled. Interval 0 fires once per frame.
    // A timer that is due several times in one frame (interval shorter than the frame) fires that
    // many times, each call getting the interval as dt, so counts stay true to game time.
    // Re-scheduling a key that is scheduled replaces it: when the old or the new timer is a one-shot
    // (repeat 0) the new one counts from now; a repeating timer re-scheduled as repeating keeps the
    // time elapsed in its current period and takes the new interval, repeat count and callback.
    void schedule(Callback callback, Ref* target, float interval, unsigned repeat, float delay, bool paused,
                  const std::string& key);
    void scheduleOnce(Callback callback, Ref* target, float delay, bool paused, const std::string& key);
    void unschedule(const std::string& key, const Ref* target);
    bool isScheduled(const std::string& key, const Ref* target) const;

    // Per-frame node->update(dt), run before the keyed timers, in the order they were scheduled.
    void scheduleUpdate(Node* node, bool paused);
    void unscheduleUpdate(const Node* node);
    bool isUpdateScheduled(const Node* node) const;

    // Timers and update of the target, both.
    void unscheduleAllForTarget(const Ref* target);
    void unscheduleAll();

    // Pauses what the target has scheduled now; what is scheduled later runs unless added paused.
    void pauseTarget(const Ref* target);
    // Resumes everything the target has, with the time that was left.
    void resumeTarget(const Ref* target);

    // Thread-safe; tasks run first-in first-out at the start of the next frame (runPostedTasks).
    void runOnFrameThread(Task task);
    // Runs the tasks posted before this call; tasks they post wait for the next frame.
    void runPostedTasks();
    void clearPostedTasks();

    // One frame: updates, then timers. Callbacks may schedule and unschedule anything, themselves
    // included; what is scheduled during the frame starts counting in the next one.
    void update(float dt);

    std::size_t timerCount() const;

private:
    struct Timer {
        RefPtr<Ref> target;
        std::string key;
        std::shared_ptr<Callback> callback;  // shared so a callback can replace itself while running
        double interval = 0.0;
        double delay = 0.0;
        double elapsed = 0.0;
        unsigned repeat = 0;
        unsigned fired = 0;
        bool inDelay = false;
        bool paused = false;
        bool dead = false;
        unsigned generation = 0;  // bumped when re-scheduled in place
    };
    struct UpdateEntry {
        RefPtr<Node> node;
        bool paused = false;
        bool dead = false;
    };

    Timer* findTimer(const std::string& key, const Ref* target) const;
    UpdateEntry* findUpdate(const Node* node);
    const UpdateEntry* findUpdate(const Node* node) const;
    void advance(Timer& timer, float dt);
    void fire(Timer& timer, float dt);
    void kill(Timer& timer);
    void compactIfIdle();
    void compact();

    std::vector<std::unique_ptr<Timer>> timers_;  // in order of scheduling
    std::unordered_map<const Ref*, std::vector<Timer*>> timersByTarget_;
    std::vector<UpdateEntry> updates_;
    bool updating_ = false;
    bool hasDead_ = false;

    mutable std::mutex tasksMutex_;
    std::vector<Task> tasks_;
};

}  // namespace stage
