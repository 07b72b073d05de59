// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "model/problem.h"

// A problem as the editor's form holds it while a teacher types: every
// number a text, as typed ("50/3", "８０"), so that a field half filled in
// stays as it is until it reads.
namespace wg::model {

// Which way a walk goes: on as before, or towards one end.
enum class Way { Keep, Near, Far };

struct LegDraft {
  bool Rest = false;
  // Metres a minute; unused for a rest.
  std::string Speed;
  // A walk's amount is its metres rather than its minutes.
  bool ByMetres = false;
  // A walk's minutes or metres, a rest's minutes.
  std::string Amount;
  Way To = Way::Keep;

  bool operator==(const LegDraft&) const = default;
};

struct WalkerDraft {
  std::string Name;
  End From = End::Near;
  std::string Start;
  std::vector<LegDraft> Legs;

  bool operator==(const WalkerDraft&) const = default;
};

struct ProblemDraft {
  std::string Title;
  std::string Near;
  std::string Far;
  std::string Metres;
  std::string DistanceStep;
  std::string AxisMinutes;
  std::string StopEvery;
  std::string TimeStep;
  std::vector<WalkerDraft> Walkers;

  bool operator==(const ProblemDraft&) const = default;
};

// One field of the form. `Legs` is a walker's list of legs as a whole (an
// arrival beyond the time axis); the leg fields name their leg.
struct DraftField {
  enum Kind {
    None,
    Title,
    Near,
    Far,
    Metres,
    DistanceStep,
    AxisMinutes,
    StopEvery,
    TimeStep,
    Name,
    From,
    Start,
    Legs,
    Speed,
    Amount,
    To
  };
  Kind Of = None;
  int Walker = -1;
  int Leg = -1;

  bool operator==(const DraftField&) const = default;
};

// A plain start: one walker, one leg.
ProblemDraft TemplateDraft();

// The fields of a problem, each number in a text that reads back to the very
// same value: whole or a short decimal where it is one, else a fraction
// ("100/9"); a walk whose minutes are no such number but whose metres are is
// given in metres.
ProblemDraft DraftOf(const Problem& problem);

// The text a field holds, or none where the draft has no such field.
std::string* TextOf(ProblemDraft& draft, const DraftField& field);

// The form's edits, within what a problem holds: one or two walkers, one to
// eight legs each. Each answers whether it changed the draft.
bool AddWalker(ProblemDraft& draft);
bool RemoveWalker(ProblemDraft& draft, int walker);
// A new leg after `leg` (a walk on, as the leg before it goes).
bool AddLeg(ProblemDraft& draft, int walker, int leg);
bool RemoveLeg(ProblemDraft& draft, int walker, int leg);
// Moves a leg one place up (-1) or down (+1).
bool MoveLeg(ProblemDraft& draft, int walker, int leg, int by);

}  // namespace wg::model
