// Text taken from a file, made fit for one log line: a damaged file may hold any bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace stage {

// Control bytes, DEL and bytes that are not UTF-8 come out escaped (\n, \t, \r, \xNN); whole UTF-8
// characters stay. Past `limit` bytes of output the rest is cut and its length noted.
std::string printable(std::string_view text, std::size_t limit = 120);

}  // namespace stage
