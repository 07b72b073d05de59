// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/captionlayout.h"

#include <algorithm>
#include <optional>

#include "platform/layoutwidths.h"

namespace wg {
namespace {

// Lays a caption out so that its widely spaced pieces keep the places the layout's character
// widths give them, whatever face draws them. LayCaption splits the caption with SpacedPieces and
// compares the face's widths with those of LayoutWidth. It then returns either the whole caption
// as one piece or one fitted piece for each span. Utf32 turns UTF-8 into the code points the
// others work on.
struct Span {
  std::size_t From, Length;
};

// The runs of other characters between runs of two blanks or more.
std::vector<Span> SpacedPieces(std::u32string_view caption) {
  // A single blank stays inside its piece: "ab  cd e" gives {0, 2} and {4, 4}.
  std::vector<Span> spans;
  std::size_t from = 0;
  for (std::size_t run = caption.find(U"  "); run != std::u32string_view::npos; run = caption.find(U"  ", from)) {
    if (run > from) spans.push_back({from, run - from});
    from = run;
    while (from < caption.size() && caption[from] == U' ') ++from;
  }
  if (from < caption.size()) spans.push_back({from, caption.size() - from});
  return spans;
}

}  // namespace

std::u32string Utf32(std::string_view utf8) {
  std::u32string text;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = static_cast<unsigned char>(utf8[i]);
    const int length = byte < 0x80 ? 1 : byte >> 5 == 0x6 ? 2 : byte >> 4 == 0xE ? 3 : byte >> 3 == 0x1E ? 4 : 0;
    // A byte that cannot start a sequence, or a sequence cut off by the end of the text, becomes
    // one U+FFFD, and reading resumes at the next byte.
    if (length == 0 || i + length > utf8.size()) {
      text += U'\uFFFD';
      ++i;
      continue;
    }
    // The lead byte keeps its low bits and each further byte adds six: E3 81 82 gives 3, 1 and 2,
    // so 0x3042.
    char32_t c = length == 1 ? byte : byte & (0x7F >> length);
    for (int k = 1; k < length; ++k) c = c << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    text += c;
    i += static_cast<std::size_t>(length);
  }
  return text;
}

double LayoutWidth(std::u32string_view text, const FontSpec& font, const FaceMeasure& face) {
  double width = 0;
  std::u32string unknown;
  for (const char32_t c : text) {
    if (const std::optional<float> advance = LayoutAdvance(c, font)) {
      width += *advance;
    } else {
      unknown += c;
    }
  }
  // Characters without a layout advance are measured by the face together, as one string, wherever
  // they stood in the text.
  if (!unknown.empty()) width += face.Width(unknown, WholePixels(font), font.Bold, 100);
  return width;
}

std::vector<CaptionPiece> LayCaption(std::u32string_view caption, const FontSpec& font, double room,
                                     const FaceMeasure& face) {
  const int px = WholePixels(font);
  const std::vector<Span> spans = SpacedPieces(caption);
  // Where the face gives each piece the layout's place and width, as the
  // layout's own face does, the caption is drawn whole as it stands.
  bool asLaidOut = spans.size() < 2 || face.Width(caption, px, font.Bold, 100) <= room;
  for (const Span& span : spans) {
    if (spans.size() < 2 || !asLaidOut) break;
    const std::u32string_view before = caption.substr(0, span.From);
    const std::u32string_view text = caption.substr(span.From, span.Length);
    asLaidOut = face.Width(before, px, font.Bold, 100) == LayoutWidth(before, font, face) &&
                face.Width(text, px, font.Bold, 100) == LayoutWidth(text, font, face);
  }
  if (asLaidOut) return {{0, caption.size(), 0, FitCaption(caption, font, room, face)}};
  std::vector<CaptionPiece> pieces;
  for (const Span& span : spans) {
    const std::u32string_view text = caption.substr(span.From, span.Length);
    const double left = LayoutWidth(caption.substr(0, span.From), font, face);
    const double width = LayoutWidth(text, font, face);
    // Centred where the layout puts it, and no further right than the room.
    const double centre = left + width / 2;
    // With room 100, left 80 and width 30 the centre is 95, so only 10 fits around it; a centre
    // beyond the room gives 0.
    const double fitted = std::max(0.0, std::min(width, 2 * (room - centre)));
    CaptionPiece piece{span.From, span.Length, 0, FitCaption(text, font, fitted, face)};
    // Measured again in the fitted font, so a narrowed piece keeps its centre.
    piece.Left = centre - face.Width(text, piece.Font.Px, font.Bold, piece.Font.Stretch) / 2;
    pieces.push_back(piece);
  }
  return pieces;
}

}  // namespace wg
