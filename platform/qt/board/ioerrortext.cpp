// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/board/ioerrortext.h"

#include <cerrno>
#include <cstring>

namespace wg::qt {

// Turns an error number into a fixed Japanese sentence, leaving the text null for a number not
// listed, which then gets a general sentence holding the number and the system's description.
QString IoErrorText(int error) {
  const char* text = nullptr;
  switch (error) {
    case ENOSPC:
      text = "ディスクがいっぱいです。";
      break;
    case EDQUOT:
      text = "ディスクの使用量の上限を超えました。";
      break;
    case EACCES:
    case EPERM:
      text = "ここに書き込む権限がありません。";
      break;
    case EROFS:
      text = "読み取り専用の場所です。";
      break;
    case ENOENT:
      text = "フォルダが見つかりません。";
      break;
    case ENOTDIR:
      text = "フォルダの名前の所にフォルダでないものがあります。";
      break;
    case EISDIR:
      text = "同じ名前のフォルダがあります。";
      break;
    case ENAMETOOLONG:
      text = "名前が長すぎます。";
      break;
    case EFBIG:
      text = "ファイルが大きすぎます。";
      break;
    case EIO:
      text = "ディスクの読み書きに失敗しました。";
      break;
    case EMFILE:
    case ENFILE:
      text = "開いているファイルが多すぎます。";
      break;
    default:
      break;
  }
  if (text != nullptr) return QString::fromUtf8(text);
  // The first arg fills %1 with the number and the second %2. strerror answers in the locale's
  // encoding, unlike the UTF-8 literals, hence fromLocal8Bit.
  return QString::fromUtf8("書き込めませんでした（エラー %1: %2）。")
      .arg(error)
      .arg(QString::fromLocal8Bit(std::strerror(error)));
}

}  // namespace wg::qt
