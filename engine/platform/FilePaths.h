// Small helpers on the slash-separated names Files takes.
#pragma once

#include <string>

namespace stage {

enum class TrailingSlash : bool { Dropped, Kept };

// The folder part of a name: "a/b/c.png" gives "a/b" or "a/b/"; a bare name gives "".
inline std::string folderOf(const std::string& name, TrailingSlash slash) {
    std::size_t last = name.find_last_of('/');
    if (last == std::string::npos) return {};
    return name.substr(0, slash == TrailingSlash::Kept ? last + 1 : last);
}

}  // namespace stage
