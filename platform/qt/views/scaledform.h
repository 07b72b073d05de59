// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

namespace wg::qt {

// A widget that shows a layout at a scale of its own, which every view
// inside it takes. The views ask for the scale several times a step, so a
// form is found by comparing a view's parents with the few forms alive,
// far cheaper than a cast through the widgets' hierarchy.
class ScaledForm : public QWidget {
 public:
  ScaledForm();
  ~ScaledForm() override;

  // Window pixels per layout pixel; 1 shows the layout at its own size.
  qreal Scale() const { return scale; }

  // The form that `widget` is or lies in, or nullptr.
  static const ScaledForm* Around(const QWidget& widget);

 protected:
  void KeepScale(qreal value) { scale = value; }

 private:
  qreal scale = 1;
};

}  // namespace wg::qt
