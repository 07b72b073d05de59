// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/board/boardfile.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageWriter>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>

#include "platform/qt/board/atomicwrite.h"
#include "platform/qt/board/boardpicture.h"
#include "platform/qt/views/formview.h"

namespace wg::qt {
namespace {

// Draws the board completely into memory and only then hands the bytes to WriteAtomically, so a
// drawing that fails never reaches the target path. SaveBoard chooses the drawing by the name's
// ending. PrintBoard shares the PDF drawing when the printer is set to a PDF file, and otherwise
// paints straight onto the printer.
QString CannotDraw() { return QString::fromUtf8("画面を描けませんでした。"); }

// One page of vectors with `layout`, into `bytes`.
bool PdfBytes(FormView& board, const QPageLayout& layout, int resolution, QByteArray& bytes) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  writer.setTitle(board.windowTitle());
  writer.setCreator(QStringLiteral("walkgraph"));
  // Resolution and layout must be set before painting: PaintBoardPage fits the board to the
  // device's size in these units. At 1200 dpi, A4 landscape within 10 mm margins is 277 mm wide,
  // about 13087 units.
  writer.setResolution(resolution);
  writer.setPageLayout(layout);
  return PaintBoardPage(writer, board);
}

bool PictureBytes(FormView& board, const char* format, QByteArray& bytes) {
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  // The format is named here because a buffer has no file name to tell it from.
  QImageWriter writer(&buffer, format);
  return writer.write(BoardImage(board, PictureRatio));
}

}  // namespace

std::optional<BoardFormat> FormatOfName(const QString& path) {
  // Only what follows the last dot counts: "board.v2.PNG" gives "png", while "board.v2" gives "v2"
  // and so no format.
  const QString suffix = QFileInfo(path).suffix().toLower();
  if (suffix == QLatin1String("png")) return BoardFormat::Png;
  if (suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")) return BoardFormat::Jpeg;
  if (suffix == QLatin1String("bmp")) return BoardFormat::Bmp;
  if (suffix == QLatin1String("pdf")) return BoardFormat::Pdf;
  return std::nullopt;
}

QString WithFormatSuffix(const QString& path) {
  return FormatOfName(path) ? path : path + QStringLiteral(".png");
}

QString SaveBoard(FormView& board, const QString& path) {
  const std::optional<BoardFormat> format = FormatOfName(path);
  // Refused before anything is drawn or written.
  if (!format) return QString::fromUtf8("名前の終わりが .png .jpg .jpeg .bmp .pdf のどれでもありません。");
  QByteArray bytes;
  bool drawn = false;
  switch (*format) {
    case BoardFormat::Pdf:
      drawn = PdfBytes(board,
                       QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                   QPageLayout::Millimeter),
                       1200, bytes);
      break;
    case BoardFormat::Png:
      drawn = PictureBytes(board, "png", bytes);
      break;
    case BoardFormat::Jpeg:
      drawn = PictureBytes(board, "jpeg", bytes);
      break;
    case BoardFormat::Bmp:
      drawn = PictureBytes(board, "bmp", bytes);
      break;
  }
  if (!drawn) return CannotDraw();
  return WriteAtomically(path, bytes);
}

QString PrintBoard(QPrinter& printer, FormView& board) {
  const bool toFile = printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
  if (!toFile) return PaintBoardPage(printer, board) ? QString() : QString::fromUtf8("画面を印刷できませんでした。");
  QByteArray bytes;
  // Takes the page and resolution set on the printer, which itself is not painted on here.
  if (!PdfBytes(board, printer.pageLayout(), printer.resolution(), bytes)) return CannotDraw();
  return WriteAtomically(printer.outputFileName(), bytes);
}

}  // namespace wg::qt
