// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/comboview.h"

#include <QLineEdit>

#include "platform/qt/fonts.h"
#include "platform/qt/windowedsync.h"

namespace wg::qt {

ComboView::ComboView(ComboBox& model, QWidget* parent) : QComboBox(parent), model(model) {
  setObjectName(QString::fromStdString(model.FullName()));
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
  const QString text = QString::fromStdString(model.Text());
  if (currentText() != text) setEditText(text);
}

}  // namespace wg::qt
