// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace wg::qt {

// Why a file could not be written, said in Japanese from the system's error
// number (`errno`): "ディスクがいっぱいです" for a full disk. A number without
// a sentence of ours is given with the system's own words.
QString IoErrorText(int error);

}  // namespace wg::qt
