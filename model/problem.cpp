// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/problem.h"

namespace wg::model {

Problem LakeProblem() {
  Problem p;
  p.Title = "学校からＡ湖まで";
  p.Places = {"学校", "Ａ湖"};
  p.Length = 3200;
  p.AxisMinutes = 60;
  p.StopMinutes = 5;
  p.TimeStep = 10;
  p.DistanceStep = 800;
  Walker walkerP{"Ｐさん", 0, End::Near, {}};
  // Distances must add up to Length: P covers 80 * 30 + 64 * 12.5 = 2400 + 800 = 3200, and Q below
  // 64 * 50 = 3200.
  walkerP.Legs = {{false, 80, End::Far, 30}, {true, 0, End::Far, 7.5}, {false, 64, End::Far, 12.5}};
  Walker walkerQ{"Ｑさん", 0, End::Near, {}};
  walkerQ.Legs = {{false, 64, End::Far, 50}};
  p.Walkers = {walkerP, walkerQ};
  return p;
}

}  // namespace wg::model
