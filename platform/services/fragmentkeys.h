// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wg {

// The keys of a page address's fragment, "#problem=…&predict": pieces
// between "&", each a key with its value after the first "=" (none where
// there is no "="), percent escapes undone in both. Where a key comes
// twice, the first counts.
class FragmentKeys {
 public:
  explicit FragmentKeys(std::string_view fragment);

  bool Has(std::string_view key) const;
  // The key's value: empty where it has none, nothing where it is absent.
  std::optional<std::string> Value(std::string_view key) const;

 private:
  std::vector<std::pair<std::string, std::string>> keys;
};

}  // namespace wg
