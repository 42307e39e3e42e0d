#include "engine/base/Ref.h"

#include <cassert>

namespace stage {

Ref::~Ref() = default;

void Ref::retain() {
    assert(refCount_ > 0 && "retain of a released object");
    ++refCount_;
}

void Ref::release() {
    assert(refCount_ > 0 && "release of a released object");
    if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::current().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::current() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::drain() {
    // Releasing may destroy objects whose destructors autorelease others; those go to the next drain.
    if (draining_) return;
    draining_ = true;
    std::vector<Ref*> batch;
    batch.swap(objects_);
    for (Ref* object : batch) object->release();
    draining_ = false;
}

void AutoreleasePool::drainAll() {
    // From inside a drain, drain() does nothing and the loop would never end.
    if (draining_) return;
    while (!objects_.empty()) drain();
}

}  // namespace stage
