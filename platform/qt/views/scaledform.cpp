// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/views/scaledform.h"

#include <algorithm>
#include <vector>

namespace wg::qt {
namespace {

std::vector<const QWidget*>& Alive() {
  static std::vector<const QWidget*> forms;
  return forms;
}

}  // namespace

ScaledForm::ScaledForm() { Alive().push_back(this); }

// Runs before QWidget's destructor deletes the children, so a child asking for its form by then no
// longer finds this one.
ScaledForm::~ScaledForm() { std::erase(Alive(), this); }

const ScaledForm* ScaledForm::Around(const QWidget& widget) {
  const std::vector<const QWidget*>& forms = Alive();
  for (const QWidget* at = &widget; at != nullptr; at = at->parentWidget()) {
    // Only ScaledForm's constructor adds to the list, so a match can be cast without a runtime
    // check.
    if (std::find(forms.begin(), forms.end(), at) != forms.end()) return static_cast<const ScaledForm*>(at);
  }
  return nullptr;
}

}  // namespace wg::qt
