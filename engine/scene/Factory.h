// The factory convention for creation routines that take arguments: allocate, run the given routine,
// autorelease on success, delete and return nullptr on failure.
#pragma once

#include <new>

namespace stage {

template <class T, class Init>
T* createInitialised(Init&& initialise) {
    T* object = new (std::nothrow) T();
    if (object && initialise(*object)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}

}  // namespace stage
