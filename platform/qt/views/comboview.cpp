// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/views/comboview.h"

#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <cmath>

#include "platform/qt/fonts/fonts.h"
#include "platform/qt/views/scaledcombostyle.h"
#include "platform/qt/views/windowedsync.h"

namespace wg::qt {

ComboView::ComboView(ComboBox& model, QWidget* parent) : QComboBox(parent), model(model) {
  setObjectName(QString::fromStdString(model.FullName()));
  auto* scaled = new ScaledComboStyle(model);
  scaled->setParent(this);
  setStyle(scaled);
  setEditable(true);
  setInsertPolicy(QComboBox::NoInsert);
  // What is typed is the delay: completing "1" to the item "10" would make it
  // another one.
  setCompleter(nullptr);
  for (const std::string& item : model.Items()) addItem(QString::fromStdString(item));
  connect(this, &QComboBox::editTextChanged, this,
          [this](const QString& text) { this->model.SetText(text.toStdString()); });
  model.SetObserver(this);
  Sync();
}

// The width of the text field at the layout's size, within the line edit's
// own margins of two pixels: a text wider than that would scroll in the
// field.
qreal ComboView::TextRoom() const {
  QStyleOptionComboBox option;
  initStyleOption(&option);
  const qreal field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this).width();
  return field / LayoutScaleOf(*this) - 2 * 2;
}

void ComboView::Sync() {
  SyncGeometry(*this, model);
  SyncFont(*this, model.Font(), QString::fromStdString(model.Text()), TextRoom());
  // The text field keeps two pixels of margin on either side at every
  // scale; scaled down, its text would no longer fit. The left margin is
  // scaled as the rest, the right one is room for the cursor only.
  const qreal scale = LayoutScaleOf(*this);
  const QMargins margins = scale < 1 ? QMargins(static_cast<int>(std::floor(2 * scale)) - 2, 0, -2, 0) : QMargins();
  if (lineEdit()->textMargins() != margins) lineEdit()->setTextMargins(margins);
  const QString text = QString::fromStdString(model.Text());
  if (currentText() != text) setEditText(text);
}

}  // namespace wg::qt
