// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/services/captionlayout.h"

#include <algorithm>
#include <optional>

#include "platform/services/layoutwidths.h"

namespace wg {
namespace {

// The runs of other characters between runs of two blanks or more, not yet
// placed nor fitted.
std::vector<CaptionPiece> SpacedPieces(std::u32string_view caption) {
  std::vector<CaptionPiece> spans;
  std::size_t from = 0;
  for (std::size_t at = 0; at < caption.size();) {
    // A single blank stays inside its piece, also at the caption's end: "a b  c" gives the pieces
    // {0, 3} and {5, 1}.
    if (caption[at] != U' ' || at + 1 >= caption.size() || caption[at + 1] != U' ') {
      ++at;
      continue;
    }
    // Leading blanks make no piece, and a caption of nothing but blanks, two or more, leaves the
    // list empty.
    if (at > from) spans.push_back({from, at - from, 0, {}});
    while (at < caption.size() && caption[at] == U' ') ++at;
    from = at;
  }
  if (from < caption.size()) spans.push_back({from, caption.size() - from, 0, {}});
  return spans;
}

}  // namespace

std::u32string Utf32(std::string_view utf8) {
  // Made at its length and filled, which keeps the page's code small.
  const auto length = [&](std::size_t i) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    const std::size_t n = byte < 0x80 ? 1 : byte >> 5 == 0x6 ? 2 : byte >> 4 == 0xE ? 3 : byte >> 3 == 0x1E ? 4 : 0;
    // Zero marks a byte that starts no sequence, or one whose sequence would run past the end.
    return n == 0 || i + n > utf8.size() ? 0 : n;
  };
  std::size_t count = 0;
  // Counts as the filling loop below steps, a bad byte as one character, so `at` never passes the
  // end of `text`.
  for (std::size_t i = 0; i < utf8.size(); ++count) i += std::max<std::size_t>(1, length(i));
  std::u32string text(count, U'\uFFFD');
  std::size_t at = 0;
  for (std::size_t i = 0; i < utf8.size(); ++at) {
    const std::size_t n = length(i);
    // The replacement character already stands here from the fill; a cut-off E3 81 at the end
    // leaves two of them.
    if (n == 0) {
      ++i;
      continue;
    }
    const auto byte = static_cast<unsigned char>(utf8[i]);
    // The mask keeps the lead byte's payload, 0x0F for three bytes: E3 81 82 gives 3, then 0xC1,
    // then U+3042.
    char32_t c = n == 1 ? byte : byte & (0x7F >> n);
    for (std::size_t k = 1; k < n; ++k) c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    text[at] = c;
    i += n;
  }
  return text;
}

std::string Utf8(std::u32string_view text) {
  std::string utf8;
  for (const char32_t c : text) {
    if (c < 0x80) {
      utf8 += static_cast<char>(c);
    } else if (c < 0x800) {
      // The shift binds tighter than the or: U+00E9 gives 0xC0 | 3 and 0x80 | 0x29, the bytes C3
      // A9.
      utf8 += static_cast<char>(0xC0 | c >> 6);
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      utf8 += static_cast<char>(0xE0 | c >> 12);
      utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      utf8 += static_cast<char>(0xF0 | c >> 18);
      utf8 += static_cast<char>(0x80 | (c >> 12 & 0x3F));
      utf8 += static_cast<char>(0x80 | (c >> 6 & 0x3F));
      utf8 += static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return utf8;
}

double LayoutWidth(std::u32string_view text, const FontStyle& font, const FaceMeasure& face) {
  double width = 0;
  std::size_t unknowns = 0;
  for (const char32_t c : text) {
    if (const std::optional<float> advance = LayoutAdvance(c, font)) {
      width += *advance;
    } else {
      ++unknowns;
    }
  }
  // Text the table covers completely never asks the face for a width.
  if (unknowns == 0) return width;
  // What the table lacks is measured together, as the face sets it.
  std::u32string unknown(unknowns, U' ');
  std::size_t at = 0;
  for (const char32_t c : text) {
    if (!LayoutAdvance(c, font)) unknown[at++] = c;
  }
  return width + face.Width(unknown, WholePixels(font), font.Bold, 100);
}

std::vector<CaptionPiece> LayCaption(std::u32string_view caption, const FontStyle& font, double room,
                                     const FaceMeasure& face) {
  const int px = WholePixels(font);
  std::vector<CaptionPiece> pieces = SpacedPieces(caption);
  // Where the face gives each piece the layout's place and width, as the
  // layout's own face does, the caption is drawn whole as it stands.
  bool asLaidOut = pieces.size() < 2 || face.Width(caption, px, font.Bold, 100) <= room;
  for (const CaptionPiece& span : pieces) {
    if (pieces.size() < 2 || !asLaidOut) break;
    const std::u32string_view before = caption.substr(0, span.From);
    const std::u32string_view text = caption.substr(span.From, span.Length);
    // The widths must be exactly equal, for the text before a piece, which sets its place, and for
    // the piece itself; one mismatch splits the caption.
    asLaidOut = face.Width(before, px, font.Bold, 100) == LayoutWidth(before, font, face) &&
                face.Width(text, px, font.Bold, 100) == LayoutWidth(text, font, face);
  }
  if (asLaidOut) {
    // Also grows an empty list to one, so the caller gets a piece even for an empty caption.
    pieces.resize(1);
    pieces[0] = {0, caption.size(), 0, FitCaption(caption, font, room, face)};
    return pieces;
  }
  for (CaptionPiece& piece : pieces) {
    const std::u32string_view text = caption.substr(piece.From, piece.Length);
    const double left = LayoutWidth(caption.substr(0, piece.From), font, face);
    const double width = LayoutWidth(text, font, face);
    // Centred where the layout puts it, and no further right than the room.
    const double centre = left + width / 2;
    // Room on both sides of the centre is limited by the right edge: width 40 centred at 90 in a
    // room of 100 leaves 2 * 10 = 20. A centre beyond the room would give a negative width, hence
    // the floor at zero.
    piece.Font = FitCaption(text, font, std::max(0.0, std::min(width, 2 * (room - centre))), face);
    // Placed by the width as fitted, not the layout's, so a narrowed piece keeps its centre: 18
    // wide around 90 starts at 81.
    piece.Left = centre - face.Width(text, piece.Font.Px, font.Bold, piece.Font.Stretch) / 2;
  }
  return pieces;
}

}  // namespace wg
