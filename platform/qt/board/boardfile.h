// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <optional>

class QPrinter;
class QWidget;

namespace wg::qt {

class FormView;

// The kinds of file a board is saved as, told by the name's ending.
enum class BoardFormat { Png, Jpeg, Bmp, Pdf };

// The format a name ends in (.png, .jpg or .jpeg, .bmp, .pdf, in any case),
// or nothing for another ending or none.
std::optional<BoardFormat> FormatOfName(const QString& path);
// `path` itself where its ending names a format; otherwise `path` with
// ".png" added, so that the bytes always match the name.
QString WithFormatSuffix(const QString& path);

// Writes the board to `path` in the format its ending names: a PDF of one A4
// landscape page, or a picture at ratio 2 (PNG, JPEG or BMP). Written to a
// temporary file that replaces `path` only once complete, so a failure
// leaves `path` as it was. Returns why it failed, in Japanese, or an empty
// string; a name that ends in no format is refused.
QString SaveBoard(FormView& board, const QString& path);

// Prints the board on `printer` as set up in the print dialog. Printing to
// a file is written whole, as SaveBoard writes, so that a full disk leaves
// no broken file. Returns why it failed, in Japanese, or an empty string.
QString PrintBoard(QPrinter& printer, FormView& board);

}  // namespace wg::qt
