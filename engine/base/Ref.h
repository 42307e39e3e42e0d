// Intrusive reference counting shared by every engine object, and the autorelease pool drained each frame.
#pragma once

#include <cstddef>
#include <new>
#include <utility>
#include <vector>

namespace stage {

class Ref {
public:
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Drops one reference; the object is deleted when none is left.
    void release();
    // Hands one reference to the current autorelease pool, which releases it when it drains.
    Ref* autorelease();
    unsigned referenceCount() const { return refCount_; }

protected:
    Ref() = default;

private:
    unsigned refCount_ = 1;
};

// Objects autoreleased during a frame; the director drains it at the end of every frame.
class AutoreleasePool {
public:
    static AutoreleasePool& current();
    void add(Ref* object);
    void drain();
    // Drains until empty: objects released by one drain may autorelease others.
    void drainAll();
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    bool draining_ = false;
};

// The factory convention: allocate, run an initialising routine, autorelease on success, delete
// and return nullptr on failure. Each entry point below allocates for itself: classes that hide
// their constructor befriend createAutoreleased.
template <class T, class Init>
T* autoreleaseIfInitialised(T* object, Init&& initialise) {
    if (object && initialise(*object)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

// For creation routines that take arguments of their own.
template <class T, class Init>
T* createInitialised(Init&& initialise) {
    return autoreleaseIfInitialised(new (std::nothrow) T(), std::forward<Init>(initialise));
}

// With init(args...) as the routine.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    return autoreleaseIfInitialised(new (std::nothrow) T(),
                                    [&](T& object) { return object.init(std::forward<Args>(args)...); });
}

// A retaining smart pointer for members that must keep an object alive.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* object) : ptr_(object) { if (ptr_) ptr_->retain(); }  // NOLINT: implicit by design
    RefPtr(const RefPtr& other) : RefPtr(other.ptr_) {}
    RefPtr(RefPtr&& other) noexcept : ptr_(std::exchange(other.ptr_, nullptr)) {}
    ~RefPtr() { if (ptr_) ptr_->release(); }
    RefPtr& operator=(const RefPtr& other) { reset(other.ptr_); return *this; }
    RefPtr& operator=(RefPtr&& other) noexcept {
        if (this != &other) { T* old = std::exchange(ptr_, std::exchange(other.ptr_, nullptr)); if (old) old->release(); }
        return *this;
    }
    RefPtr& operator=(T* object) { reset(object); return *this; }

    void reset(T* object = nullptr) {
        if (object) object->retain();
        T* old = std::exchange(ptr_, object);
        if (old) old->release();
    }
    T* get() const { return ptr_; }
    T* operator->() const { return ptr_; }
    T& operator*() const { return *ptr_; }
    explicit operator bool() const { return ptr_ != nullptr; }
    bool operator==(const T* other) const { return ptr_ == other; }

private:
    T* ptr_ = nullptr;
};

}  // namespace stage
