// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/comboview.h"

#include <QLineEdit>
#include <cmath>

#include "platform/qt/fonts.h"
#include "platform/qt/scaledcombostyle.h"
#include "platform/qt/windowedsync.h"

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

void ComboView::Sync() {
  SyncGeometry(*this, model);
  SyncFont(*this, model.Font());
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
