// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/drafttext.h"

#include <cmath>
#include <optional>

#include "model/numberfield.h"
#include "model/tomltext.h"

namespace wg::model {
namespace {

// Characters, as the reader counts columns.
int Width(std::string_view text) {
  int width = 0;
  // A UTF-8 continuation byte has 10 as its top bits and is not counted, so "約5" is two columns
  // although it is four bytes.
  for (char c : text) width += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return width;
}

// Columns a text takes in a fixed-width editor: East Asian wide characters
// take two, so that the comments line up there.
int DisplayWidth(std::string_view text) {
  int width = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The lead byte keeps just its payload bits: for a three-byte character 0x3F >> 2 is 0x0F, the
    // low four. The loop below adds six bits from each further byte and stops at the end of a text
    // cut short.
    char32_t code = length == 1 ? lead : lead & (0x3F >> (length - 1));
    for (std::size_t k = 1; k < length && i + k < text.size(); ++k)
      code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    const bool wide = (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF) ||
                      (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
                      (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
                      (code >= 0xFFE0 && code <= 0xFFE6) || code >= 0x20000;
    width += wide ? 2 : 1;
    i += length;
  }
  return width;
}

// About so many minutes, to a tenth.
std::string AboutMinutes(double minutes) {
  if (IsPlainNumber(minutes)) return NumberField(minutes);
  // 100/9 is no plain number, so it is rounded to 11.1 and shown as "約11.1".
  return "約" + NumberField(std::round(minutes * 10) / 10);
}

// Appends to the text while counting the line and column it has reached, both from 1, so that
// spans and absent keys are noted in the reader's own coordinates. A piece handed to Line or Put
// must hold no line break, or the noted positions fall behind the text.
class Writer {
 public:
  explicit Writer(DraftText& out) : out(out) {}

  void Line(std::string_view text = {}) {
    out.Text += text;
    out.Text += '\n';
    ++line;
    column = 1;
  }

  // Some text on the current line, standing for `field` if it names one.
  void Put(std::string_view text, DraftField field = {}) {
    const int width = Width(text);
    // The span is noted before the column moves on, and its end is one past the last character:
    // three characters put at column 3 give 3 to 6.
    if (field.Of != DraftField::None) out.Spans.push_back({line, column, column + width, field});
    out.Text += text;
    column += width;
  }

  // `key = value`, a comment beside it; for a number left empty, nothing but
  // the note that its table misses it.
  void Key(std::string_view key, const std::optional<std::string>& value, DraftField field,
           std::string_view comment, int tableLine) {
    if (!value) {
      Absent(tableLine, key, field);
      return;
    }
    std::string text = std::string(key) + " = " + *value;
    if (!comment.empty()) {
      // Comments line up where the values are short, as in the shipped files.
      const int pad = 21 - DisplayWidth(text);
      text += std::string(pad > 1 ? static_cast<std::size_t>(pad) : 1, ' ') + "# " + std::string(comment);
    }
    // The comment is part of the span, so a fault at any column of the written line leads to this
    // field.
    Put(text, field);
    Line();
  }

  void Text(std::string_view key, std::string_view value, DraftField field, std::string_view comment = {}) {
    // The value is present even for an empty text, so Key writes it and does not use the line
    // passed as its table's.
    Key(key, TomlString(value), field, comment, line);
  }

  void Absent(int tableLine, std::string_view key, DraftField field) {
    out.Absents.push_back({tableLine, std::string(key), field});
  }

  // The line about to be written. A table's line has to be taken before its header goes out, since
  // Line moves on to the next.
  int At() const { return line; }

 private:
  DraftText& out;
  int line = 1;
  int column = 1;
};

const char* WalkerMark(int walker) { return walker == 0 ? "Ｐ、黄色の印" : "Ｑ、赤い印"; }

void Summary(Writer& w, const Problem& problem) {
  w.Line("# " + CommentText(problem.Title));
  w.Line("#");
  w.Line("# 「問題を作る」で作った問題です。");
  for (const Walker& walker : problem.Walkers) {
    double metres = walker.From == End::Near ? 0 : problem.Length;
    double minutes = walker.Start;
    // Resting legs add to the time alone. From the near end at minute 0, ten minutes at 80 towards
    // the far end and a rest of five give 800 m and minute 15.
    for (const Leg& leg : walker.Legs) {
      minutes += leg.Minutes;
      if (!leg.Rest) metres += (leg.Towards == End::Far ? leg.Speed : -leg.Speed) * leg.Minutes;
    }
    const std::string& from = problem.Places[walker.From == End::Near ? 0 : 1];
    // The sum need not hit an end exactly, so the half of the road it falls in decides which place
    // is named.
    const std::string& at = problem.Places[std::abs(metres) < problem.Length / 2 ? 0 : 1];
    w.Line("# " + CommentText(walker.Name) + "は" + CommentText(from) + "を" + AboutMinutes(walker.Start) +
           "分に出て、" + CommentText(at) + "に" + AboutMinutes(minutes) + "分に着きます。");
  }
}

void LegLine(Writer& w, const ProblemDraft& draft, const LegDraft& leg, int walker, int k) {
  const auto field = [walker, k](DraftField::Kind kind) { return DraftField{kind, walker, k}; };
  w.Put("  ");
  // A fault of the leg as a whole (it misses its minutes, it leaves the
  // road) stands at its brace: told at its amount.
  w.Put("{", field(DraftField::Amount));
  if (leg.Rest) {
    // An empty amount is still written, as an empty string, because the key is what shows this leg
    // to be a rest.
    w.Put(" rest = " + NumberToml(leg.Amount).value_or("\"\"") + " ", field(DraftField::Amount));
  } else {
    const int brace = w.At();
    // The first key written follows a space and later ones a comma, whichever keys are left out:
    // without a speed the leg reads "{ minutes = 5 }".
    std::string sep = " ";
    if (const auto speed = NumberToml(leg.Speed)) {
      w.Put(sep + "walk = " + *speed, field(DraftField::Speed));
      sep = ", ";
    } else {
      w.Absent(brace, "walk", field(DraftField::Speed));
    }
    const char* key = leg.ByMetres ? "metres" : "minutes";
    if (const auto amount = NumberToml(leg.Amount)) {
      w.Put(sep + key + " = " + *amount, field(DraftField::Amount));
      sep = ", ";
    } else {
      // With no amount the text shows nothing of whether metres or minutes were meant, so the lack
      // is noted under "minutes" for both.
      w.Absent(brace, "minutes", field(DraftField::Amount));
    }
    if (leg.To != Way::Keep) {
      w.Put(sep + "to = " + TomlString(leg.To == Way::Near ? draft.Near : draft.Far), field(DraftField::To));
      sep = ", ";
    }
    w.Put(" ");
  }
  // TOML allows a comma after an array's last element, so the last leg needs no special case.
  w.Put("},");
  w.Line();
}

}  // namespace

DraftField DraftText::FieldAt(int line, int column, std::string_view message) const {
  // Absent keys come first because several can share their table's line and have no column of
  // their own. The brackets make the whole key match, so a message about 「stop_every」 does not
  // match "step".
  for (const Absent& absent : Absents)
    if (absent.Line == line && message.find("「" + absent.Key + "」") != std::string_view::npos) return absent.Field;
  for (const Span& span : Spans)
    if (span.Line == line && span.From <= column && column < span.To) return span.Field;
  // A column outside the spans, such as one past the line's end, still leads to the first field
  // written on that line.
  for (const Span& span : Spans)
    if (span.Line == line) return span.Field;
  return {};
}

DraftText ComposeDraft(const ProblemDraft& draft, const Problem* sound) {
  DraftText out;
  Writer w(out);
  if (sound != nullptr) Summary(w, *sound);
  w.Text("title", draft.Title, {DraftField::Title});
  w.Line();
  const int road = w.At();
  w.Line("[road]");
  w.Text("near", draft.Near, {DraftField::Near}, "下の端（0 m）");
  w.Text("far", draft.Far, {DraftField::Far}, "上の端、湖の絵のそば");
  w.Key("metres", NumberToml(draft.Metres), {DraftField::Metres}, "道のり（m）", road);
  w.Key("step", NumberToml(draft.DistanceStep), {DraftField::DistanceStep}, "距離の目盛り（m）", road);
  w.Line();
  const int time = w.At();
  w.Line("[time]");
  w.Key("minutes", NumberToml(draft.AxisMinutes), {DraftField::AxisMinutes}, "時間の軸（分）", time);
  w.Key("stop_every", NumberToml(draft.StopEvery), {DraftField::StopEvery}, "手動で止まる間隔（分）", time);
  w.Key("step", NumberToml(draft.TimeStep), {DraftField::TimeStep}, "時間の目盛り（分）", time);
  for (std::size_t i = 0; i < draft.Walkers.size(); ++i) {
    const WalkerDraft& walker = draft.Walkers[i];
    const int k = static_cast<int>(i);
    w.Line();
    const int table = w.At();
    w.Line(std::string("[[walker]]           # ") + WalkerMark(k));
    w.Text("name", walker.Name, {DraftField::Name, k});
    // The end is written as the place name the draft gives it, the same text as under near or far,
    // so renaming a place carries over to here.
    w.Text("from", walker.From == End::Near ? draft.Near : draft.Far, {DraftField::From, k}, "出発する端");
    w.Key("start", NumberToml(walker.Start), {DraftField::Start, k}, "出発の時刻（分）", table);
    w.Put("legs = [", {DraftField::Legs, k});
    w.Line();
    for (std::size_t leg = 0; leg < walker.Legs.size(); ++leg)
      LegLine(w, draft, walker.Legs[leg], k, static_cast<int>(leg));
    // The closing bracket has a line of its own and gets its own span, so that a fault reported
    // there also finds the legs.
    w.Put("]", {DraftField::Legs, k});
    w.Line();
  }
  return out;
}

}  // namespace wg::model
