#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "base/status.h"

namespace parlavo {

// A member's uncompressed size, and its size over its compressed size, that
// no document of text has: a zip bomb is refused before any of it is read.
inline constexpr std::size_t kLargestMember = std::size_t{256} << 20;
inline constexpr std::size_t kLargestRatio = 200;

// The bytes of the member `name` of the zip archive `archive`, at most
// `limit` of them. A damaged or truncated archive, a member missing, a
// member whose size or ratio is absurd (anywhere in the archive) or larger
// than `limit`, fails with the reason.
Status ReadZipMember(std::string_view archive, const std::string& name, std::size_t limit, std::string& bytes);

// The archive with the member `name` replaced by `bytes`; every other member
// keeps its compressed bytes and its place.
Status ReplaceZipMember(std::string_view archive, const std::string& name, std::string_view bytes,
                        std::string& written);

}  // namespace parlavo
