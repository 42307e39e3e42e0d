/*
 * Drives node updates and keyed timers once per frame and keeps a separate queue of posted tasks.
 * timers_ owns the timers, while timersByTarget_ indexes the same objects for lookup by target.
 * Cancelling only marks an entry dead; compact removes it when no update is running, so indices
 * and pointers stay valid while callbacks run. Only the task queue is locked, so everything else
 * must stay on one thread.
 */
#include "engine/runtime/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"

namespace stage {

namespace {
// Frame times are float sums; a timer due at 1.0 s must fire on the 60th frame of 1/60 s, not the 61st.
constexpr double kDueSlack = 1e-6;

bool runsForever(unsigned repeat) { return repeat >= kRepeatForever; }
}  // namespace

Scheduler::~Scheduler() {
    // With the flag off, unscheduleAll compacts at once, and targets are released while the
    // scheduler's members still exist.
    updating_ = false;
    unscheduleAll();
}

void Scheduler::schedule(Callback callback, Ref* target, float interval, unsigned repeat, float delay, bool paused,
                         const std::string& key) {
    if (!callback) return;
    double period = std::max(0.0f, interval);
    if (Timer* existing = findTimer(key, target)) {
        bool bothRepeat = existing->repeat != 0 && repeat != 0;
        if (bothRepeat) {
            // A new function object instead of an assignment into the old one, which may be the
            // callback running right now.
            existing->callback = std::make_shared<Callback>(std::move(callback));
            existing->interval = period;
            existing->repeat = repeat;
            existing->paused = paused;
            // Tells an advance loop that is inside this timer to stop for this frame.
            ++existing->generation;
            return;
        }
        // The dead timer stays in the index until compaction; findTimer skips it, so the new one
        // can use the same key.
        kill(*existing);
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->callback = std::make_shared<Callback>(std::move(callback));
    timer->interval = period;
    timer->delay = std::max(0.0f, delay);
    timer->inDelay = delay > 0.0f;
    timer->repeat = repeat;
    timer->paused = paused;
    // The raw pointer must be taken before the move below. It survives growth of timers_, since
    // each timer has its own allocation.
    timersByTarget_[target].push_back(timer.get());
    timers_.push_back(std::move(timer));
    compactIfIdle();
}

void Scheduler::scheduleOnce(Callback callback, Ref* target, float delay, bool paused, const std::string& key) {
    schedule(std::move(callback), target, 0.0f, 0, delay, paused, key);
}

void Scheduler::unschedule(const std::string& key, const Ref* target) {
    if (Timer* timer = findTimer(key, target)) {
        kill(*timer);
        compactIfIdle();
    }
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const { return findTimer(key, target) != nullptr; }

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const Ref* target) const {
    auto it = timersByTarget_.find(target);
    if (it == timersByTarget_.end()) return nullptr;
    for (Timer* timer : it->second)
        if (!timer->dead && timer->key == key) return timer;
    return nullptr;
}

void Scheduler::scheduleUpdate(Node* node, bool paused) {
    if (!node) return;
    if (UpdateEntry* entry = findUpdate(node)) {
        // A second call changes the pause state only; the node keeps its place in the order.
        entry->paused = paused;
        return;
    }
    updates_.push_back(UpdateEntry{node, paused, false});
}

void Scheduler::unscheduleUpdate(const Node* node) {
    if (UpdateEntry* entry = findUpdate(node)) {
        entry->dead = true;
        hasDead_ = true;
        compactIfIdle();
    }
}

bool Scheduler::isUpdateScheduled(const Node* node) const { return findUpdate(node) != nullptr; }

Scheduler::UpdateEntry* Scheduler::findUpdate(const Node* node) {
    for (UpdateEntry& entry : updates_)
        if (!entry.dead && entry.node.get() == node) return &entry;
    return nullptr;
}

const Scheduler::UpdateEntry* Scheduler::findUpdate(const Node* node) const {
    return const_cast<Scheduler*>(this)->findUpdate(node);
}

void Scheduler::unscheduleAllForTarget(const Ref* target) {
    auto it = timersByTarget_.find(target);
    // Killing only sets flags, so the vector being walked does not change.
    if (it != timersByTarget_.end())
        for (Timer* timer : it->second) kill(*timer);
    for (UpdateEntry& entry : updates_)
        if (entry.node.get() == target) {
            entry.dead = true;
            hasDead_ = true;
        }
    compactIfIdle();
}

void Scheduler::unscheduleAll() {
    for (auto& timer : timers_) kill(*timer);
    for (UpdateEntry& entry : updates_) entry.dead = true;
    hasDead_ = true;
    compactIfIdle();
}

void Scheduler::pauseTarget(const Ref* target) {
    auto it = timersByTarget_.find(target);
    if (it != timersByTarget_.end())
        for (Timer* timer : it->second) timer->paused = true;
    for (UpdateEntry& entry : updates_)
        if (entry.node.get() == target) entry.paused = true;
}

// A paused timer is not advanced, so its elapsed time stands still and counting goes on from
// there.
void Scheduler::resumeTarget(const Ref* target) {
    auto it = timersByTarget_.find(target);
    if (it != timersByTarget_.end())
        for (Timer* timer : it->second) timer->paused = false;
    for (UpdateEntry& entry : updates_)
        if (entry.node.get() == target) entry.paused = false;
}

void Scheduler::runOnFrameThread(Task task) {
    if (!task) return;
    std::lock_guard lock(tasksMutex_);
    tasks_.push_back(std::move(task));
}

void Scheduler::runPostedTasks() {
    std::vector<Task> batch;
    {
        std::lock_guard lock(tasksMutex_);
        // Taken under the lock but run without it, because a task may post another and would
        // otherwise lock the same mutex twice.
        batch.swap(tasks_);
    }
    for (Task& task : batch) task();
}

void Scheduler::clearPostedTasks() {
    std::lock_guard lock(tasksMutex_);
    tasks_.clear();
}

void Scheduler::update(float dt) {
    updating_ = true;
    // Entries added during this frame sit past these counts and start in the next frame.
    std::size_t updateCount = updates_.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        // Indexed afresh each time, as a node's update may add entries and move the vector's
        // storage.
        if (updates_[i].dead || updates_[i].paused) continue;
        Node* node = updates_[i].node.get();  // the entry keeps it alive until compaction
        node->update(dt);
    }
    std::size_t timerCount = timers_.size();
    for (std::size_t i = 0; i < timerCount; ++i) {
        Timer* timer = timers_[i].get();
        if (!timer->dead && !timer->paused) advance(*timer, dt);
    }
    updating_ = false;
    compact();
}

void Scheduler::advance(Timer& timer, float dt) {
    timer.elapsed += dt;
    const unsigned generation = timer.generation;
    // A callback can kill, pause or re-schedule its own timer, so this is asked again before every
    // further call.
    auto stillMine = [&] { return !timer.dead && !timer.paused && timer.generation == generation; };
    while (stillMine()) {
        if (timer.inDelay) {
            if (timer.elapsed + kDueSlack < timer.delay) return;
            // Subtracting keeps the remainder for the first interval. With delay 1.0, interval 0.5
            // and 1.6 elapsed, the timer fires with 1.0, then with 0.5, and 0.1 is left.
            timer.elapsed -= timer.delay;
            timer.inDelay = false;
            fire(timer, static_cast<float>(timer.delay));
            // An interval of 0 means once per frame, and this frame's call has just been made.
            if (timer.interval <= 0.0) {
                timer.elapsed = 0.0;
                return;
            }
            continue;
        }
        if (timer.interval <= 0.0) {
            float frame = static_cast<float>(timer.elapsed);
            timer.elapsed = 0.0;
            fire(timer, frame);
            return;
        }
        if (timer.elapsed + kDueSlack < timer.interval) return;
        // May leave elapsed slightly below zero when the slack let it fire early, so the early
        // start is made up in the next period.
        timer.elapsed -= timer.interval;
        fire(timer, static_cast<float>(timer.interval));
    }
}

void Scheduler::fire(Timer& timer, float dt) {
    // With repeat 2, the first and second calls pass the test below; at the third, 3 > 2 kills the
    // timer, and that call is its last.
    ++timer.fired;
    // The last call already counts as unscheduled, so the callback may schedule the same key anew.
    if (!runsForever(timer.repeat) && timer.fired > timer.repeat) kill(timer);
    // Holds the function for the whole call, even if the callback re-schedules its key and
    // replaces timer.callback.
    std::shared_ptr<Callback> callback = timer.callback;
    (*callback)(dt);
}

void Scheduler::kill(Timer& timer) {
    timer.dead = true;
    hasDead_ = true;
}

void Scheduler::compactIfIdle() {
    if (!updating_) compact();
}

void Scheduler::compact() {
    if (!hasDead_) return;
    hasDead_ = false;
    // Releasing a target may destroy it; do that only once our own lists are consistent again.
    std::vector<std::unique_ptr<Timer>> deadTimers;
    // Both lists are released on return, after the containers are in order, so a destructor may
    // unschedule more from there.
    std::vector<UpdateEntry> deadUpdates;
    for (auto& timer : timers_)
        if (timer->dead) {
            auto it = timersByTarget_.find(timer->target.get());
            if (it != timersByTarget_.end()) {
                // Needs the raw pointer, so it runs before the timer is moved out below.
                std::erase(it->second, timer.get());
                if (it->second.empty()) timersByTarget_.erase(it);
            }
            deadTimers.push_back(std::move(timer));
        }
    std::erase_if(timers_, [](const auto& timer) { return !timer; });
    for (auto& entry : updates_)
        if (entry.dead) deadUpdates.push_back(std::move(entry));
    // Moving an entry out leaves its dead flag set, so the emptied ones are still found here.
    std::erase_if(updates_, [](const UpdateEntry& entry) { return entry.dead; });
}

// Leaves out timers that are dead but not yet compacted.
std::size_t Scheduler::timerCount() const {
    return static_cast<std::size_t>(
        std::count_if(timers_.begin(), timers_.end(), [](const auto& timer) { return !timer->dead; }));
}

}  // namespace stage
