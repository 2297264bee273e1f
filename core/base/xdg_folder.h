#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace parlavo {

// An environment variable's value; none when it is unset.
inline std::optional<std::string> Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::optional<std::string>(value) : std::nullopt;
}

// A base folder by the XDG rule: the variable's folder when it is absolute,
// else `under_home` in an absolute $HOME; empty when neither is. A relative
// folder is ignored, as desktop programs do: it would depend on where a
// program was started.
inline std::filesystem::path XdgFolder(const std::optional<std::string>& variable,
                                       const std::optional<std::string>& home,
                                       const std::filesystem::path& under_home) {
  if (variable && std::filesystem::path(*variable).is_absolute()) return *variable;
  if (home && std::filesystem::path(*home).is_absolute()) return std::filesystem::path(*home) / under_home;
  return {};
}

}  // namespace parlavo
