// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace wg::qt {

// Writes `bytes` to a temporary file beside `path` and renames it to `path`
// only once all of it is written and flushed to the disk: on a failure
// `path` is as it was and no temporary file is left. Returns why it failed,
// in Japanese, or an empty string.
QString WriteAtomically(const QString& path, const QByteArray& bytes);

}  // namespace wg::qt
