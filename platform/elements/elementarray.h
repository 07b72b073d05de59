// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cassert>
#include <memory>
#include <string>
#include <vector>

namespace wg {

// The members of one element array: one name, told apart by index. The
// members may lie in different containers.
template <typename T>
class ElementArray {
 public:
  ElementArray(std::string name, int count) : name(std::move(name)) {
    for (int i = 0; i < count; ++i) Create(i);
  }

  const std::string& Name() const { return name; }
  int Count() const { return static_cast<int>(members.size()); }
  bool Has(int index) const { return index >= 0 && index < Count() && members[index] != nullptr; }

  T& operator[](int index) {
    assert(Has(index));
    return *members[index];
  }
  const T& operator[](int index) const {
    assert(Has(index));
    return *members[index];
  }

  // A new member with the given index; it is placed and shown by the caller.
  T& Create(int index) {
    if (index >= Count()) members.resize(index + 1);
    assert(members[index] == nullptr);
    members[index] = std::make_unique<T>(name, index);
    return *members[index];
  }

 private:
  std::string name;
  std::vector<std::unique_ptr<T>> members;
};

}  // namespace wg
