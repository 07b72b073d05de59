// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/fragmentkeys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace wg {
namespace {

TEST(FragmentKeys, EachKeyWithItsValue) {
  using Want = std::vector<std::pair<const char*, std::optional<std::string>>>;
  const struct {
    const char* fragment;
    Want want;
  } rows[] = {
      {"#problem=dGl0bGU&predict", {{"problem", "dGl0bGU"}, {"predict", ""}, {"editor", std::nullopt}}},
      {"problem=abc", {{"problem", "abc"}}},
      {"", {{"problem", std::nullopt}, {"", std::nullopt}}},
      {"#", {{"problem", std::nullopt}}},
      // Empty pieces are no keys; only the first "=" ends the key.
      {"&&a=1&&b==2&", {{"a", "1"}, {"b", "=2"}, {"", std::nullopt}}},
      {"a=1&a=2", {{"a", "1"}}},
      {"predict&problem=", {{"predict", ""}, {"problem", ""}}},
      // Escapes undone in keys and values; a lone "%" stands for itself.
      {"na%6De=%E5%95%8F%E9%A1%8C&p=100%&q=%4", {{"name", "問題"}, {"p", "100%"}, {"q", "%4"}}},
      {"%3D=%26", {{"=", "&"}}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.fragment);
    const FragmentKeys keys(row.fragment);
    for (const auto& [key, value] : row.want) {
      SCOPED_TRACE(key);
      EXPECT_EQ(keys.Value(key), value);
      EXPECT_EQ(keys.Has(key), value.has_value());
    }
  }
}

}  // namespace
}  // namespace wg
