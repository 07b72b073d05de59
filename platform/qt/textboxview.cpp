// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/textboxview.h"

#include "platform/qt/fonts.h"
#include "platform/qt/syncqueue.h"
#include "platform/qt/windowedsync.h"

namespace wg::qt {
namespace {

Qt::Alignment ToQt(Alignment align) {
  switch (align) {
    case Alignment::Right:
      return Qt::AlignRight | Qt::AlignVCenter;
    case Alignment::Center:
      return Qt::AlignHCenter | Qt::AlignVCenter;
    default:
      return Qt::AlignLeft | Qt::AlignVCenter;
  }
}

}  // namespace

TextBoxView::TextBoxView(TextBox& model, QWidget* parent) : QLineEdit(parent), model(model) {
  setObjectName(QString::fromStdString(model.FullName()));
  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, Qt::white);
  palette.setColor(QPalette::Text, Qt::black);
  setPalette(palette);
  setTextMargins(0, 0, 0, 0);
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { this->model.SetText(text.toStdString()); });
  model.SetObserver(this);
  Sync();
}

TextBoxView::~TextBoxView() {
  SyncQueue::Cancel(this);
  model.SetObserver(nullptr);
}

void TextBoxView::ElementChanged(Element&) {
  if (syncPending) return;
  syncPending = true;
  SyncQueue::Later(this, [this] {
    syncPending = false;
    Sync();
  });
}

void TextBoxView::Sync() {
  SyncGeometry(*this, model);
  SyncFont(*this, model.Font());
  setAlignment(ToQt(model.Align()));
  const QString text = QString::fromStdString(model.Text());
  if (this->text() != text) setText(text);
}

}  // namespace wg::qt
