// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/board/atomicwrite.h"

#include <QSaveFile>
#include <cerrno>

#include "platform/qt/board/ioerrortext.h"

namespace wg::qt {
namespace {

// The system's error number where the failing call left one; Qt's own words
// for the file's error only where it did not.
QString Reason(const QSaveFile& file, int error) {
  if (error != 0) return IoErrorText(error);
  return QString::fromUtf8("書き込めませんでした（%1）。").arg(file.errorString());
}

}  // namespace

QString WriteAtomically(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  errno = 0;
  if (!file.open(QIODevice::WriteOnly)) return Reason(file, errno);
  errno = 0;
  if (file.write(bytes) != bytes.size()) {
    const int error = errno;
    file.cancelWriting();
    return Reason(file, error);
  }
  errno = 0;
  if (!file.commit()) return Reason(file, errno);
  return {};
}

}  // namespace wg::qt
