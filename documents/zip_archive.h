#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
// With `absent`, a member missing is no fault: *absent says so.
Status ReadZipMember(std::string_view archive, const std::string& name, std::size_t limit, std::string& bytes,
                     bool* absent = nullptr);

// The names of the archive's members, in their order.
Status ZipMemberNames(std::string_view archive, std::vector<std::string>& names);

// The archive with each member named replaced by its bytes; every other
// member keeps its compressed bytes and its place.
using ZipMembers = std::vector<std::pair<std::string, std::string>>;
Status ReplaceZipMembers(std::string_view archive, const ZipMembers& members, std::string& written);

}  // namespace parlavo
