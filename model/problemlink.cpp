// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/problemlink.h"

#include <string>

#include "model/base64url.h"

namespace wg::model {

ProblemRead ReadProblemLink(std::string_view code) {
  const std::string name(LinkName);
  const auto bytes = DecodeBase64Url(code);
  if (!bytes) return {std::nullopt, name + ": 問題の符号が読めません（base64url で書かれていません）"};
  // The decoded bytes are the whole file, so the size given counts them, not the longer base64url
  // text.
  return ReadProblemBytes(*bytes, bytes->size(), name);
}

std::string ProblemLink(std::string_view page, std::string_view file) {
  // Without a '#', find gives npos and substr keeps the whole page.
  return std::string(page.substr(0, page.find('#'))) + "#problem=" + EncodeBase64Url(file);
}

}  // namespace wg::model
