// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/qrmodules.h"

#include <qrcodegen.hpp>

namespace wg::model {

std::optional<QrModules> QrCodeOf(const std::string& text) {
  if (text.size() > QrMostBytes) return std::nullopt;
  // Low correction leaves the most room for the file; the library takes a
  // higher level where the code's size allows it.
  const qrcodegen::QrCode code = qrcodegen::QrCode::encodeText(text.c_str(), qrcodegen::QrCode::Ecc::LOW);
  QrModules modules;
  modules.Size = code.getSize();
  modules.Dark.resize(static_cast<std::size_t>(modules.Size * modules.Size));
  for (int y = 0; y < modules.Size; ++y)
    for (int x = 0; x < modules.Size; ++x)
      modules.Dark[static_cast<std::size_t>(y * modules.Size + x)] = code.getModule(x, y);
  return modules;
}

}  // namespace wg::model
