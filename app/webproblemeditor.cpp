// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/webproblemeditor.h"

#include <cstddef>
#include <utility>

#include "model/problemfile.h"
#include "model/problemlink.h"
#include "model/qrmodules.h"
#include "platform/web/editorcalls.h"

namespace wg {
namespace {

using model::DraftField;
namespace editor = web::editor;

// The indices come from the page, so they are checked here, and null means no such leg. The
// pointer goes into the draft's own vector and must not be kept across adding, removing or
// replacing legs.
model::LegDraft* LegOf(model::ProblemDraft& draft, int walker, int leg) {
  if (walker < 0 || walker >= static_cast<int>(draft.Walkers.size())) return nullptr;
  auto& legs = draft.Walkers[walker].Legs;
  if (leg < 0 || leg >= static_cast<int>(legs.size())) return nullptr;
  return &legs[leg];
}

// Where the focus goes for a fault at the field: the field itself, or for a
// walker's legs as a whole, his last leg's amount.
DraftField FocusOf(const model::ProblemDraft& draft, const DraftField& field) {
  // With three legs, a fault on the legs of walker 1 becomes {Amount, 1, 2}.
  if (field.Of == DraftField::Legs && field.Walker >= 0 && field.Walker < static_cast<int>(draft.Walkers.size()))
    return {DraftField::Amount, field.Walker, static_cast<int>(draft.Walkers[field.Walker].Legs.size()) - 1};
  return field;
}

// Order matters: a leg is sent without its walker's number, so it must follow its own walker.
// Built comes last, with the field to focus.
void SendDraft(const model::ProblemDraft& draft, const DraftField& focus) {
  editor::Top({draft.Title, draft.Near, draft.Far, draft.Metres, draft.DistanceStep, draft.AxisMinutes,
               draft.StopEvery, draft.TimeStep});
  for (const model::WalkerDraft& walker : draft.Walkers) {
    editor::Walker(walker.Name, walker.From == model::End::Near ? 0 : 1, walker.Start);
    for (const model::LegDraft& leg : walker.Legs)
      editor::Leg(leg.Rest, leg.Speed, leg.ByMetres, leg.Amount, static_cast<int>(leg.To));
  }
  editor::Built(focus.Of, focus.Walker, focus.Leg);
}

}  // namespace

WebProblemEditor::WebProblemEditor(const Form1& form) : form(form) {}

// The helpers answer through the member `change`: it is emptied here, filled by Changed, Use or
// Close, and moved out at the end. The move leaves the optional engaged, so the reset is needed on
// each call.
std::optional<WebProblemEditor::BoardChange> WebProblemEditor::Handle(const web::page::Input& input) {
  change.reset();
  const int op = static_cast<int>(input.A);
  if (op == editor::Open) {
    Open();
    return std::nullopt;
  }
  if (!open) return std::nullopt;
  const int kind = static_cast<int>(input.B);
  const int w = static_cast<int>(input.C);
  const int k = static_cast<int>(input.D);
  // Any text other than "1" or "2" counts as 0.
  const int choice = input.Text == "1" ? 1 : input.Text == "2" ? 2 : 0;
  switch (op) {
    case editor::Text:
      if (std::string* text = model::TextOf(draft, {static_cast<DraftField::Kind>(kind), w, k})) {
        *text = input.Text;
        // Changed without SendDraft: the form is not built anew while a field is being typed in.
        Changed();
      }
      break;
    case editor::From:
      if (w >= 0 && w < static_cast<int>(draft.Walkers.size())) {
        draft.Walkers[w].From = choice == 0 ? model::End::Near : model::End::Far;
        Changed();
      }
      break;
    case editor::Way:
      if (model::LegDraft* leg = LegOf(draft, w, k)) {
        leg->To = static_cast<model::Way>(choice);
        Changed();
      }
      break;
    case editor::Rest:
      // Choosing what already holds does nothing, which spares the form a rebuild.
      if (model::LegDraft* leg = LegOf(draft, w, k); leg != nullptr && leg->Rest != (choice == 1)) {
        leg->Rest = choice == 1;
        leg->ByMetres = false;
        Edit(true, {DraftField::Amount, w, k});
      }
      break;
    case editor::ByMetres:
      if (model::LegDraft* leg = LegOf(draft, w, k); leg != nullptr && leg->ByMetres != (choice == 1)) {
        leg->ByMetres = choice == 1;
        Edit(true, {DraftField::Amount, w, k});
      }
      break;
    // The model function runs first and tells whether it changed the draft; on false, Edit drops
    // the focus and sends nothing. The focus is given in the numbering after the edit: adding
    // below leg 1 goes to leg 2, removing leg 2 goes to leg 1, and removing leg 0 stays at 0.
    case editor::AddWalker: Edit(model::AddWalker(draft), {DraftField::Name, 1}); break;
    case editor::RemoveWalker: Edit(model::RemoveWalker(draft, w), {DraftField::Name, 0}); break;
    case editor::AddLeg: Edit(model::AddLeg(draft, w, k), {DraftField::Amount, w, k + 1}); break;
    case editor::RemoveLeg: Edit(model::RemoveLeg(draft, w, k), {DraftField::Amount, w, k > 0 ? k - 1 : 0}); break;
    case editor::MoveUp: Edit(model::MoveLeg(draft, w, k, -1), {DraftField::Amount, w, k - 1}); break;
    case editor::MoveDown: Edit(model::MoveLeg(draft, w, k, 1), {DraftField::Amount, w, k + 1}); break;
    // The problem from when the editor opened, not the board's, which may by now be a preview of
    // the draft.
    case editor::FromScreen: StartFrom(model::DraftOf(before ? *before : form.Schedule()->Of())); break;
    case editor::Template: StartFrom(model::TemplateDraft()); break;
    case editor::FromFile: {
      // The file's name, a line of its own, then its text.
      const std::size_t cut = input.Text.find('\n');
      // "a.toml\nxyz" gives the name "a.toml" and the text "xyz". Without a line break the whole
      // input is the name and the text is empty.
      const std::string name = input.Text.substr(0, cut);
      const std::string text = cut == std::string::npos ? std::string() : input.Text.substr(cut + 1);
      const model::ProblemRead read =
          model::ReadProblemBytes(text, static_cast<std::uintmax_t>(input.B), name);
      if (read.Read) {
        StartFrom(model::DraftOf(*read.Read));
      } else {
        // The draft and the board stay as they were.
        editor::Status(read.Fault);
      }
      break;
    }
    case editor::Save: Save(); break;
    case editor::Use: Use(); break;
    case editor::Link: Link(); break;
    case editor::Close: Close(); break;
    default: break;
  }
  return std::move(change);
}

void WebProblemEditor::Open() {
  // A second Open must not run the rest: it would take a preview for the problem to go back to,
  // and discard the draft.
  if (open) {
    editor::Focus(DraftField::Title, -1, -1);
    return;
  }
  open = true;
  before = form.Schedule()->Of();
  // Counting the board's problem as shown keeps an edit that leads to the same problem from asking
  // for a new preview.
  shown = before;
  draft = model::DraftOf(*before);
  // Checked here directly, so that Save, Use and Link have a result to go by before the first
  // edit.
  check = model::CheckDraft(draft);
  faultField = {};
  SendDraft(draft, {DraftField::Title});
  editor::Status("");
}

void WebProblemEditor::StartFrom(const model::ProblemDraft& start, DraftField focus) {
  draft = start;
  // The form is about to be built anew, so no earlier fault is remembered. Changed runs after
  // SendDraft and so sets its fault on the new form.
  faultField = {};
  SendDraft(draft, focus.Of == DraftField::None ? DraftField{DraftField::Title} : focus);
  editor::Status("");
  Changed();
}

void WebProblemEditor::Edit(bool changed, DraftField focus) {
  if (!changed) return;
  faultField = {};
  SendDraft(draft, focus);
  Changed();
}

void WebProblemEditor::Changed() {
  check = model::CheckDraft(draft);
  // The old fault's text is taken away when the fault has gone or moved. If it moves from the
  // title to a leg's amount, the title gets an empty text and then the amount gets the new one; at
  // the same field the text is just replaced.
  if (!(faultField == check.Field) || check.Fault.empty()) {
    editor::Fault(faultField.Of, faultField.Walker, faultField.Leg, "");
  }
  faultField = check.Fault.empty() ? DraftField{} : check.Field;
  if (!check.Fault.empty()) editor::Fault(check.Field.Of, check.Field.Walker, check.Field.Leg, check.Fault);
  // A draft with no sound problem, or with the one already shown, leaves `change` empty, so the
  // board is not touched.
  if (!check.Sound || (shown && *shown == *check.Sound)) return;
  shown = check.Sound;
  change = BoardChange{*check.Sound, true};
}

// Goes by the check of the last edit and moves the focus to the fault, so callers simply return on
// true.
bool WebProblemEditor::Refused() {
  if (check.Sound) return false;
  const DraftField focus = FocusOf(draft, check.Field);
  editor::Focus(focus.Of, focus.Walker, focus.Leg);
  return true;
}

void WebProblemEditor::Save() {
  if (Refused()) return;
  editor::Download(draft.Title + ".toml", model::SavedDraft(draft));
  editor::Status("保存しました: " + draft.Title + ".toml");
}

void WebProblemEditor::Link() {
  if (Refused()) return;
  const std::string link = model::ProblemLink(editor::Address(), model::SavedDraft(draft));
  const std::optional<model::QrModules> code = model::QrCodeOf(link);
  // No code could be made for the link: the link is still shown, with size 0, no modules and a
  // message.
  if (!code) {
    editor::ShowLink(link, 0, "", "この問題はQRコードにするには長すぎます。リンクをコピーして渡してください");
    return;
  }
  std::string modules;
  modules.reserve(code->Dark.size());
  // One character a module: dark, light, dark becomes "101".
  for (const bool dark : code->Dark) modules += dark ? '1' : '0';
  editor::ShowLink(link, code->Size, modules);
}

void WebProblemEditor::Use() {
  if (Refused()) return;
  // Set even if this problem is already shown, since the preview has the graphs and the lesson
  // starts at the initial screen.
  change = BoardChange{*check.Sound, false};
  open = false;
  before.reset();
  shown.reset();
  editor::Closed();
}

// With A on the board at opening and B as the last preview, closing brings A back. If C has been
// opened in the meantime, the board no longer equals B and C stays.
void WebProblemEditor::Close() {
  // Only while the board still shows the editor's problem.
  if (before && shown && !(*shown == *before) && form.Schedule()->Of() == *shown) change = BoardChange{*before, false};
  open = false;
  // Cleared only after `change` has its copy; the next Open takes both afresh from the board.
  before.reset();
  shown.reset();
  editor::Closed();
}

}  // namespace wg
