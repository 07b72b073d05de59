// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/problemdraft.h"

#include <cmath>
#include <utility>

#include "model/numberfield.h"

namespace wg::model {
namespace {

// An empty field stands for the 0 that leaves the step to the program.
std::string StepField(double step) { return step == 0 ? std::string() : NumberField(step); }

// Carries the way from leg to leg as the reader does: a rest returns before touching it, so the
// walk after a rest is compared with the walk before it.
LegDraft LegOf(const Leg& leg, End& way) {
  LegDraft draft;
  draft.Rest = leg.Rest;
  if (leg.Rest) {
    draft.Amount = NumberField(leg.Minutes);
    return draft;
  }
  draft.Speed = NumberField(leg.Speed);
  draft.To = leg.Towards == way ? Way::Keep : leg.Towards == End::Near ? Way::Near : Way::Far;
  way = leg.Towards;
  // The reader works a walk in metres out as metres / speed: the metres must
  // give back these very minutes.
  const double metres = std::round(leg.Speed * leg.Minutes * 1000) / 1000;
  // 1000 m at 90 a minute lasts 100/9 minutes, no plain number, so the leg is given as 1000 m. The
  // comparison is exact on purpose: if the rounded metres gave other minutes, the minutes are kept
  // instead.
  draft.ByMetres = !IsPlainNumber(leg.Minutes) && IsPlainNumber(metres) && metres / leg.Speed == leg.Minutes;
  draft.Amount = NumberField(draft.ByMetres ? metres : leg.Minutes);
  return draft;
}

}  // namespace

// Holds together as it stands: 1000 m at 50 a minute takes 20 minutes, ends at the far end and
// fits the axis of 30. The grid steps stay empty.
ProblemDraft TemplateDraft() {
  ProblemDraft draft;
  draft.Title = "新しい問題";
  draft.Near = "家";
  draft.Far = "駅";
  draft.Metres = "1000";
  draft.AxisMinutes = "30";
  draft.StopEvery = "5";
  draft.Walkers = {{"Ｐさん", End::Near, "0", {{false, "50", true, "1000", Way::Keep}}}};
  return draft;
}

ProblemDraft DraftOf(const Problem& problem) {
  ProblemDraft draft;
  draft.Title = problem.Title;
  draft.Near = problem.Places[0];
  draft.Far = problem.Places[1];
  draft.Metres = NumberField(problem.Length);
  draft.DistanceStep = StepField(problem.DistanceStep);
  draft.AxisMinutes = NumberField(problem.AxisMinutes);
  draft.StopEvery = NumberField(problem.StopMinutes);
  draft.TimeStep = StepField(problem.TimeStep);
  for (const Walker& walker : problem.Walkers) {
    WalkerDraft w{walker.Name, walker.From, NumberField(walker.Start), {}};
    // A first walk goes away from the end he starts at.
    End way = walker.From == End::Near ? End::Far : End::Near;
    for (const Leg& leg : walker.Legs) w.Legs.push_back(LegOf(leg, way));
    draft.Walkers.push_back(std::move(w));
  }
  return draft;
}

// The pointer leads into the draft and is void once walkers or legs are added, removed or copied
// over. From, To, Legs and None hold no text and give nullptr. Indexes are checked only as far as
// the field needs them, so a title ignores both and a name ignores the leg.
std::string* TextOf(ProblemDraft& draft, const DraftField& field) {
  switch (field.Of) {
    case DraftField::Title: return &draft.Title;
    case DraftField::Near: return &draft.Near;
    case DraftField::Far: return &draft.Far;
    case DraftField::Metres: return &draft.Metres;
    case DraftField::DistanceStep: return &draft.DistanceStep;
    case DraftField::AxisMinutes: return &draft.AxisMinutes;
    case DraftField::StopEvery: return &draft.StopEvery;
    case DraftField::TimeStep: return &draft.TimeStep;
    default: break;
  }
  if (field.Walker < 0 || field.Walker >= static_cast<int>(draft.Walkers.size())) return nullptr;
  WalkerDraft& walker = draft.Walkers[field.Walker];
  if (field.Of == DraftField::Name) return &walker.Name;
  if (field.Of == DraftField::Start) return &walker.Start;
  if (field.Leg < 0 || field.Leg >= static_cast<int>(walker.Legs.size())) return nullptr;
  LegDraft& leg = walker.Legs[field.Leg];
  if (field.Of == DraftField::Speed) return &leg.Speed;
  if (field.Of == DraftField::Amount) return &leg.Amount;
  return nullptr;
}

// The new walker copies the first one's journey and takes whichever of the two stock names differs
// from the first one's. An empty draft has nothing to copy.
bool AddWalker(ProblemDraft& draft) {
  if (draft.Walkers.empty() || draft.Walkers.size() >= static_cast<std::size_t>(MaxWalkers)) return false;
  WalkerDraft second = draft.Walkers.front();
  second.Name = second.Name == "Ｑさん" ? "Ｐさん" : "Ｑさん";
  draft.Walkers.push_back(std::move(second));
  return true;
}

bool RemoveWalker(ProblemDraft& draft, int walker) {
  if (draft.Walkers.size() < 2 || walker < 0 || walker >= static_cast<int>(draft.Walkers.size())) return false;
  draft.Walkers.erase(draft.Walkers.begin() + walker);
  return true;
}

// A leg of -1 puts the new one at the front; the amount is left empty for the teacher.
bool AddLeg(ProblemDraft& draft, int walker, int leg) {
  if (walker < 0 || walker >= static_cast<int>(draft.Walkers.size())) return false;
  std::vector<LegDraft>& legs = draft.Walkers[walker].Legs;
  if (legs.size() >= static_cast<std::size_t>(MaxLegs) || leg < -1 || leg >= static_cast<int>(legs.size()))
    return false;
  LegDraft next;
  // Looks back past rests for the nearest walk: after a walk at 80 and a rest, the new leg gets
  // "80". At the front there is none, and the speed stays empty.
  for (int k = leg; k >= 0; --k) {
    if (!legs[k].Rest) {
      next.Speed = legs[k].Speed;
      break;
    }
  }
  legs.insert(legs.begin() + (leg + 1), next);
  return true;
}

// The last leg cannot go. A later leg with Way::Keep then follows whatever walk now comes before
// it.
bool RemoveLeg(ProblemDraft& draft, int walker, int leg) {
  if (walker < 0 || walker >= static_cast<int>(draft.Walkers.size())) return false;
  std::vector<LegDraft>& legs = draft.Walkers[walker].Legs;
  if (legs.size() < 2 || leg < 0 || leg >= static_cast<int>(legs.size())) return false;
  legs.erase(legs.begin() + leg);
  return true;
}

// Only the places are swapped. Way::Keep depends on the walk before, so a moved leg, or one after
// it, may come to go the other way.
bool MoveLeg(ProblemDraft& draft, int walker, int leg, int by) {
  if (walker < 0 || walker >= static_cast<int>(draft.Walkers.size()) || (by != -1 && by != 1)) return false;
  std::vector<LegDraft>& legs = draft.Walkers[walker].Legs;
  const int to = leg + by;
  if (leg < 0 || to < 0 || leg >= static_cast<int>(legs.size()) || to >= static_cast<int>(legs.size())) return false;
  std::swap(legs[leg], legs[to]);
  return true;
}

}  // namespace wg::model
