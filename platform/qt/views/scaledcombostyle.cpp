// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/views/scaledcombostyle.h"

#include <QPainter>
#include <QStyleOptionComboBox>

#include "platform/qt/views/scaledcontrol.h"
#include "platform/qt/views/windowedsync.h"

namespace wg::qt {

// Both callers read 1 as the sign to hand the call to the base style unchanged. A call without a
// widget gets it too, having no form to take a scale from.
qreal ScaledComboStyle::ScaleFor(ComplexControl control, const QWidget* widget) {
  return control == CC_ComboBox && widget != nullptr ? LayoutScaleOf(*widget) : 1;
}

void ScaledComboStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const {
  const qreal scale = ScaleFor(control, widget);
  const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
  if (scale == 1 || combo == nullptr) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  // The caller's option stays as it is; the copy gets the layout's box. At scale 1.5 an element of
  // 80 by 20 is drawn as 80 by 20 and the painter spreads it over 120 by 30.
  QStyleOptionComboBox atLayout(*combo);
  atLayout.rect = LayoutSizeRect(element);
  painter->save();
  painter->scale(scale, scale);
  painter->setRenderHint(QPainter::Antialiasing, true);
  // The style may ask subControlRect for its parts while it draws. Boxes already scaled there
  // would be enlarged a second time by the painter.
  drawing = true;
  QProxyStyle::drawComplexControl(control, &atLayout, painter, widget);
  drawing = false;
  painter->restore();
}

QRect ScaledComboStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                       const QWidget* widget) const {
  const qreal scale = ScaleFor(control, widget);
  const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
  if (scale == 1 || combo == nullptr || drawing) return QProxyStyle::subControlRect(control, option, part, widget);
  QStyleOptionComboBox atLayout(*combo);
  atLayout.rect = LayoutSizeRect(element);
  // Outside drawing the answer is in widget pixels: at scale 1.5 a part starting at 60 is reported
  // at 90.
  return ScaledBox(QProxyStyle::subControlRect(control, &atLayout, part, widget), scale);
}

}  // namespace wg::qt
