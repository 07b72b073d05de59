// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/boardfile.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QWidget>

#include "platform/qt/boardpicture.h"
#include "platform/qt/formview.h"

namespace wg::qt {
namespace {

// Streams the board straight into a QSaveFile, as a PDF page or a PNG picture, and the target is
// replaced only when commit succeeds. SaveBoard returns an empty string on success.
bool WritePdf(FormView& board, QSaveFile& file) {
  QPdfWriter writer(&file);
  writer.setTitle(board.windowTitle());
  writer.setCreator(QStringLiteral("walkgraph"));
  writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                   QPageLayout::Millimeter));
  return PaintBoardPage(writer, board);
}

}  // namespace

QString SaveBoard(FormView& board, const QString& path) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  const bool pdf = path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
  const bool written = pdf ? WritePdf(board, file) : BoardImage(board, PictureRatio).save(&file, "PNG");
  if (!written) {
    // Read before cancelWriting, which records an error of its own. Drawing or encoding can fail
    // with no file error set; the reason is then empty and the general sentence is returned.
    const QString reason = file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("");
    file.cancelWriting();
    return reason.isEmpty() ? QString::fromUtf8("書き込めませんでした") : reason;
  }
  if (!file.commit()) return file.errorString();
  return {};
}

}  // namespace wg::qt
