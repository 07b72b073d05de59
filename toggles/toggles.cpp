// SPDX-License-Identifier: GPL-3.0-or-later
#include "toggles/toggles.h"

namespace wg::toggles {

// Each action runs after its box has taken its new state; unchecking parks
// the toggle's elements at once, checking leaves them to the next step.
void Wire(Form1& form) {
  form.Check1.OnClick = [&form] {
    if (form.Check1.Value() != 0) return;
    form.Park(form.Line3[0]);
    form.Park(form.Line4[0]);
    form.Park(form.Line3[1]);
    form.Park(form.Line4[1]);
  };
  form.Check2.OnClick = [&form] {
    if (form.Check2.Value() == 0) form.Park(form.Line5);
  };
  form.Check3.OnClick = [&form] {
    if (form.Check3.Value() == 0) form.Park(form.Line6);
  };
  // The value boxes also get their initial texts back; the reset leaves them.
  form.Check4.OnClick = [&form] {
    if (form.Check4.Value() != 0) return;
    form.Park(form.Text2);
    form.Text2.SetText("0.0");
  };
  form.Check6.OnClick = [&form] {
    if (form.Check6.Value() != 0) return;
    form.Park(form.Text3);
    form.Text3.SetText("000");
  };
}

}  // namespace wg::toggles
