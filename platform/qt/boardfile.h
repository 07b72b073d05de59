// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace wg::qt {

class FormView;

// Writes the board to `path`: a PDF of one A4 landscape page when the name
// ends in .pdf, else a PNG at ratio 2. Written to a temporary file that
// replaces `path` only once complete, so a failure leaves no partial file.
// Returns why it failed, or an empty string.
QString SaveBoard(FormView& board, const QString& path);

}  // namespace wg::qt
