#pragma once

// Tables of cases as parameterised tests: each row is a test of its own,
// named after its label, so one failing row does not hide the others and
// two rows with one label fail at once.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace parlavo::test {

// Letters and digits stay; a space or a hyphen becomes '_', and any other
// byte its hexadecimal code, so that different labels give different names.
inline std::string RowName(std::string_view label) {
  std::string name;
  for (const unsigned char c : label) {
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      name += static_cast<char>(c);
    } else if (c == ' ' || c == '-') {
      name += '_';
    } else {
      char code[4];
      std::snprintf(code, sizeof code, "x%02X", c);
      name += code;
    }
  }
  return name.empty() ? "empty" : name;
}

// Names each row by its `name` member.
struct ByName {
  template <typename Row>
  std::string operator()(const ::testing::TestParamInfo<Row>& info) const {
    return RowName(info.param.name);
  }
};

}  // namespace parlavo::test
