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
    std::size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    bool draining_ = false;
};

// The factory convention: allocate, run init(args...), autorelease on success, delete and return
// nullptr on failure.
template <class T, class... Args>
T* createAutoreleased(Args&&... args) {
    T* object = new (std::nothrow) T();
    if (object && object->init(std::forward<Args>(args)...)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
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
