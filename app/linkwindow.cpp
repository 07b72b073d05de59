// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/linkwindow.h"

#include <QClipboard>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSettings>
#include <QUrl>
#include <QVBoxLayout>

#include "model/problemlink.h"
#include "model/qrmodules.h"

namespace wg {
namespace {

// Builds one link from the page's address and a problem file's text, copies it and draws it as a
// QR code. ShowFor() brings the text and the module size, typing in the address field stores a new
// address, and both end in Update(), which works everything out again from the field and the kept
// text. An address that is not http or https leaves link and code empty, with only the note to
// tell why.
QSettings Settings() { return QSettings(QStringLiteral("walkgraph"), QStringLiteral("walkgraph")); }

// Four modules of white around the code, as a scanner needs.
constexpr int QuietModules = 4;

// The quiet zone is part of the picture: 21 modules at 4 pixels give a side of (21 + 8) * 4 = 116,
// and module (0, 0) starts at pixel 16.
QPixmap CodePicture(const model::QrModules& modules, int pixels) {
  const int side = (modules.Size + 2 * QuietModules) * pixels;
  QImage image(side, side, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  for (int y = 0; y < modules.Size; ++y)
    for (int x = 0; x < modules.Size; ++x)
      if (modules.At(x, y))
        painter.fillRect((x + QuietModules) * pixels, (y + QuietModules) * pixels, pixels, pixels, Qt::black);
  return QPixmap::fromImage(image);
}

}  // namespace

LinkWindow::LinkWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle(QStringLiteral("リンク"));
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  layout->addLayout(form);
  page.setAccessibleName(QStringLiteral("ページのアドレス"));
  page.setPlaceholderText(QStringLiteral("https://…/walkgraph.html"));
  form->addRow(QStringLiteral("ページのアドレス"), &page);
  link.setReadOnly(true);
  link.setAccessibleName(QStringLiteral("リンク"));
  form->addRow(QStringLiteral("リンク"), &link);
  note.setWordWrap(true);
  layout->addWidget(&note);
  code.setAlignment(Qt::AlignCenter);
  code.setAccessibleName(QStringLiteral("リンクのQRコード"));
  layout->addWidget(&code, 1);
  auto* buttons = new QHBoxLayout;
  layout->addLayout(buttons);
  buttons->addStretch(1);
  auto* copy = new QPushButton(QStringLiteral("コピー"));
  buttons->addWidget(copy);
  connect(copy, &QPushButton::clicked, this, [this] { QGuiApplication::clipboard()->setText(link.text()); });
  // textEdited comes only from typing, so the setText() in ShowFor() does not write the settings
  // back.
  connect(&page, &QLineEdit::textEdited, this, [this](const QString& address) {
    Settings().setValue(PageKey, address.trimmed());
    Update();
  });
}

void LinkWindow::ShowFor(const QByteArray& text, int pixels) {
  // The stored address is read only while the window is hidden; one already open keeps what its
  // field holds.
  if (!isVisible()) page.setText(Settings().value(PageKey).toString());
  file = text;
  modulePixels = std::max(pixels, 4);
  Update();
  show();
  raise();
  activateWindow();
}

void LinkWindow::Update() {
  const QUrl address(page.text().trimmed());
  // An address typed without its scheme has an empty one and is refused here.
  const bool web = address.isValid() && (address.scheme() == "https" || address.scheme() == "http");
  if (!web) {
    link.clear();
    code.clear();
    note.setText(address.isLocalFile()
                     ? QStringLiteral("ファイルのアドレスは生徒の端末では開けません。ページを置いたサーバーのアドレス（https://…）を入れてください。")
                     : QStringLiteral("生徒が開くページのアドレス（https://…/walkgraph.html）を入れてください。一度入れれば覚えておきます。"));
    return;
  }
  const std::string made = model::ProblemLink(address.toString(QUrl::FullyEncoded).toStdString(), file.toStdString());
  link.setText(QString::fromStdString(made));
  // Shows the start of a long link, not its tail.
  link.setCursorPosition(0);
  QGuiApplication::clipboard()->setText(link.text());
  const std::optional<model::QrModules> modules = model::QrCodeOf(made);
  if (!modules) {
    code.clear();
    // Drops the minimum an earlier code left, which would keep the window large around an empty
    // label.
    code.setMinimumSize(0, 0);
    adjustSize();
    note.setText(QStringLiteral("リンクをコピーしました。この問題はQRコードにするには長すぎます。リンクをそのまま渡してください。"));
    return;
  }
  const QPixmap picture = CodePicture(*modules, modulePixels);
  code.setPixmap(picture);
  // Never cut: a code without its corners or quiet zone does not scan.
  code.setMinimumSize(picture.deviceIndependentSize().toSize());
  // After the new minimum, so that the window grows to hold the whole code.
  adjustSize();
  note.setText(QStringLiteral("リンクをコピーしました。QRコードを生徒の端末で読み取ってください。"));
}

}  // namespace wg
