// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

#include "platform/elements/element.h"

namespace wg::qt {

// The style of a combo box laid out at the form's scale: its frame, arrow
// and text field are where the style puts them at the layout's size, scaled.
// The style's marks have one size at every scale: below it the arrow alone
// would take most of the box and leave no room for the text. A click finds
// the part under it from the same boxes.
class ScaledComboStyle : public QProxyStyle {
 public:
  // `element` is the combo box's own and must outlive the style.
  explicit ScaledComboStyle(const Element& element) : element(element) {}

  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                       const QWidget* widget) const override;

 private:
  // The scale the widget is shown at, 1 for anything but a combo box.
  static qreal ScaleFor(ComplexControl control, const QWidget* widget);
  const Element& element;
  // While the control is drawn at the layout's size, the style's own
  // questions about its parts are answered at that size.
  mutable bool drawing = false;
};

}  // namespace wg::qt
