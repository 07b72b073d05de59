// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QWidget>

namespace wg {

// "リンク": the page's address with the problem in it, copied to the
// clipboard and shown as a QR code that pupils scan off the projector. The
// page's address is the teacher's, set once and kept in the settings: a
// pupil's tablet cannot open a file on the teacher's disk.
class LinkWindow : public QWidget {
 public:
  explicit LinkWindow(QWidget* parent);

  // Shows the link of a problem file's text, at least `modulePixels`
  // screen pixels a module, and copies it.
  void ShowFor(const QByteArray& file, int modulePixels);

  QString Link() const { return link.text(); }
  QLabel& Code() { return code; }
  QLineEdit& Page() { return page; }

  // Where the page's address is kept.
  static constexpr const char* PageKey = "link/page";

 private:
  void Update();

  QByteArray file;
  int modulePixels = 4;
  QLineEdit page;
  QLabel note;
  QLineEdit link;
  QLabel code;
};

}  // namespace wg
