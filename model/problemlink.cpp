// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/problemlink.h"

#include <qrcodegen.hpp>

namespace wg::model {

std::string Base64Url(std::string_view bytes) {
  static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string text;
  std::size_t i = 0;
  for (; i + 2 < bytes.size(); i += 3) {
    const unsigned group = static_cast<unsigned char>(bytes[i]) << 16 | static_cast<unsigned char>(bytes[i + 1]) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
    for (int shift : {18, 12, 6, 0}) text += Alphabet[(group >> shift) & 63];
  }
  const std::size_t left = bytes.size() - i;
  if (left > 0) {
    unsigned group = static_cast<unsigned char>(bytes[i]) << 16;
    if (left == 2) group |= static_cast<unsigned char>(bytes[i + 1]) << 8;
    text += Alphabet[(group >> 18) & 63];
    text += Alphabet[(group >> 12) & 63];
    if (left == 2) text += Alphabet[(group >> 6) & 63];
  }
  return text;
}

std::string ProblemLink(std::string_view page, std::string_view file) {
  return std::string(page.substr(0, page.find('#'))) + "#problem=" + Base64Url(file);
}

QrModules QrCodeOf(const std::string& text) {
  // Low correction leaves the most room for the file; a larger level is
  // taken where the code's size allows it.
  const qrcodegen::QrCode code = qrcodegen::QrCode::encodeText(text.c_str(), qrcodegen::QrCode::Ecc::LOW);
  QrModules modules;
  modules.Size = code.getSize();
  modules.Dark.resize(static_cast<std::size_t>(modules.Size * modules.Size));
  for (int y = 0; y < modules.Size; ++y)
    for (int x = 0; x < modules.Size; ++x) modules.Dark[static_cast<std::size_t>(y * modules.Size + x)] = code.getModule(x, y);
  return modules;
}

}  // namespace wg::model
