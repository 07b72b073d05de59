// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/webprediction.h"

#include <string>
#include <vector>

#include "model/predictionfile.h"
#include "platform/services/fragmentkeys.h"
#include "platform/web/predictcalls.h"
#include "platform/web/webboard.h"

namespace wg {

WebPrediction::WebPrediction(predict::PredictMode& mode, Form1& form)
    : mode(mode), form(form) {
  web::predict::Limit(model::MaxPredictionBytes);
  // The callback holds `this`, so the object has to stay at its address for as long as the mode
  // may report changes. It covers later changes only, which is why the constructor sends the first
  // state itself.
  mode.OnChanged = [this] { Refresh(); };
  Refresh();
}

void WebPrediction::Act(int action, int walker) {
  // Walk (4) has no case here, so it falls to the default and does nothing, as does an unknown
  // number.
  switch (action) {
    case Toggle:
      mode.Toggle();
      break;
    case Choose:
      if (mode.On()) mode.Choose(walker);
      break;
    case Clear:
      if (mode.On()) mode.Clear();
      break;
    case Check:
      mode.Check();
      break;
    case Save:
      if (mode.On()) SaveChosen();
      break;
    case Open:
      OpenRead();
      break;
    default:
      break;
  }
}

void WebPrediction::FollowLink(std::string_view fragment) {
  if (FragmentKeys(fragment).Has("predict")) mode.Enter();
}

void WebPrediction::Refresh() {
  std::vector<std::string> names;
  // One name for each walker, in the problem's order, so that a name's place is the number
  // mode.Walker() gives.
  for (const model::Walker& walker : form.Schedule()->Of().Walkers) names.push_back(walker.Name + "の予想");
  web::predict::State(mode.On(), names, mode.Walker());
  const PixelBox canvas = web::WebBoard::CanvasClient(form.gamen);
  // Called on every change: while the mode is off or nothing is checked, the page gets an empty
  // list.
  web::predict::Lines(mode.On() && mode.Checked() ? mode.Lines() : std::vector<std::string>{},
                      static_cast<float>(canvas.Left), static_cast<float>(canvas.Top),
                      static_cast<float>(canvas.Width), static_cast<float>(canvas.Height));
}

void WebPrediction::SaveChosen() {
  const model::Problem& problem = form.Schedule()->Of();
  const int walker = mode.Walker();
  web::predict::Download(problem.Walkers[static_cast<std::size_t>(walker)].Name + "の予想.toml",
                         model::PredictionText(problem, walker, mode.PredictionOf(walker)));
}

// Others' predictions are shown in the mode: a file opened outside it
// brings the mode with it.
void WebPrediction::OpenRead() {
  // A file with a fault is reported and passed over, and the ones queued after it are still taken.
  while (auto file = web::predict::Take()) {
    if (!file->Head) {
      web::predict::Fault(file->Name + ": ファイルを読めません");
      continue;
    }
    const model::PredictionRead read = model::ParsePrediction(*file->Head, file->Name, *form.Schedule());
    if (!read.Read) {
      web::predict::Fault(read.Fault);
      continue;
    }
    // Entered only once a file has parsed, so a batch of faulty files leaves the mode off.
    if (!mode.On()) mode.Enter();
    mode.AddOther(read.Walker, *read.Read);
  }
}

}  // namespace wg
