// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tests/hardening/qtsession.h"
#include "tests/hardening/stagedscript.h"
#include "tests/hardening/stepspy.h"

namespace wg::test {
namespace {

using playback::RunDriver;
using Stage = StagedScript::Stage;

// How the program is asked to end.
enum class Request { EndButton, Close };

// The stages that bring the window into one situation; the last stage's
// condition is the situation itself, and the request is made there.
using Situation = std::function<std::vector<Stage>(QtSession&)>;

// A manual run at speed 0 yields only at its stops, so the first look that
// finds it at 5.0 minutes with "次" not pressed is inside that stop.
bool AtStopAt550(const QtSession& s) {
  return s.form.StepCounter == 550 && s.form.NextPressed == 0 && s.form.Command6.Enabled();
}

std::vector<Stage> Depth1(QtSession& s) {
  return {
      {[] { return true; }, [&s] { s.form.Combo1.SetText("1"); s.Click(s.form.Command2); }},
      {[&s] { return s.driver->Depth() == 1 && s.form.StepCounter <= 580; }, {}},
  };
}

std::vector<Stage> ManualStop(QtSession& s) {
  return {
      {[] { return true; }, [&s] { s.form.Combo1.SetText("0"); s.Click(s.form.Command4); }},
      {[&s] { return s.driver->Depth() == 1 && AtStopAt550(s); }, {}},
  };
}

std::vector<Stage> Depth3WithAStop(QtSession& s) {
  return {
      {[] { return true; }, [&s] { s.form.Combo1.SetText("1"); s.Click(s.form.Command2); }},
      {[&s] { return s.driver->Depth() == 1; }, [&s] { s.Click(s.form.Command1); }},
      {[&s] { return s.driver->Depth() == 2; }, [&s] { s.form.Combo1.SetText("0"); s.Click(s.form.Command5); }},
      {[&s] { return s.driver->Depth() == 3 && s.driver->ManualRuns() == 1 && AtStopAt550(s); }, {}},
  };
}

// Automatic runs each nested in the first wait of the one before, then a
// manual run as the last level the bound allows, standing at a stop.
std::vector<Stage> AtTheBound(QtSession& s) {
  std::vector<Stage> stages = {{[] { return true; }, [&s] { s.form.Combo1.SetText("1"); }}};
  for (int depth = 0; depth < RunDriver::MaxDepth - 1; ++depth)
    stages.push_back({[&s, depth] { return s.driver->Depth() == depth; }, [&s] { s.Click(s.form.Command1); }});
  stages.push_back({[&s] { return s.driver->Depth() == RunDriver::MaxDepth - 1; },
                    [&s] { s.form.Combo1.SetText("0"); s.Click(s.form.Command4); }});
  stages.push_back({[&s] { return s.driver->Depth() == RunDriver::MaxDepth && AtStopAt550(s); }, {}});
  return stages;
}

struct Row {
  const char* name;
  Situation situation;
  Request request;
  int depth;  // runs in progress when the request is made
};

// "終了" and a close request from every kind of place: the loop returns 0
// within 100 ms of the request, and no run makes a step after it.
TEST(Ending, FromAnywhere) {
  App();
  const Row rows[] = {
      {"終了 in a run's wait", Depth1, Request::EndButton, 1},
      {"close in a run's wait", Depth1, Request::Close, 1},
      {"終了 at a manual stop", ManualStop, Request::EndButton, 1},
      {"close at a manual stop", ManualStop, Request::Close, 1},
      {"終了 three runs deep, at a stop", Depth3WithAStop, Request::EndButton, 3},
      {"close three runs deep, at a stop", Depth3WithAStop, Request::Close, 3},
      {"終了 at the nesting bound, at a stop", AtTheBound, Request::EndButton, RunDriver::MaxDepth},
      {"close at the nesting bound, at a stop", AtTheBound, Request::Close, RunDriver::MaxDepth},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    QtSession s;
    StepSpy spy({&s.form.Text1, &s.form.Shape1[0], &s.form.Shape1[1]});
    QElapsedTimer sinceRequest;
    int depthAtRequest = -1;
    int stepAtRequest = -1;
    bool timedOut = false;

    std::vector<Stage> stages = row.situation(s);
    stages.back().Act = [&] {
      depthAtRequest = s.driver->Depth();
      stepAtRequest = s.form.StepCounter;
      spy.Arm();
      sinceRequest.start();
      if (row.request == Request::EndButton) {
        s.Click(s.form.end);
      } else {
        s.view->close();
      }
    };
    StagedScript script(std::move(stages));
    // A situation never reached must fail the row, not hang the test.
    QTimer::singleShot(30'000, &script, [&] {
      timedOut = true;
      s.events.End();
    });
    script.Start();
    const int status = QApplication::exec();
    const double ms = static_cast<double>(sinceRequest.nsecsElapsed()) / 1e6;

    ASSERT_FALSE(timedOut) << "stuck after " << script.StagesDone() << " stages";
    ASSERT_TRUE(script.Done());
    std::printf("%s: ended %.3f ms after the request, %d runs in progress\n", row.name, ms, depthAtRequest);
    EXPECT_EQ(status, 0);
    EXPECT_LT(ms, 100);
    EXPECT_EQ(depthAtRequest, row.depth);
    EXPECT_EQ(spy.Changes(), 0) << "a run made a step after the request";
    EXPECT_EQ(s.form.StepCounter, stepAtRequest);
    EXPECT_EQ(s.driver->Depth(), 0);
    EXPECT_TRUE(s.events.Ending());
    EXPECT_FALSE(s.view->isVisible());
  }
}

// At the bound, one more run button does nothing on the real loop either: not
// even the reset, so the stop stays where it was.
TEST(Ending, BeyondTheBoundARunButtonDoesNothing) {
  App();
  QtSession s;
  std::vector<Stage> stages = AtTheBound(s);
  int depthAfter = -1;
  int stepAfter = -1;
  std::string clockAfter;
  stages.back().Act = [&] {
    s.Click(s.form.Command2);
    depthAfter = s.driver->Depth();
    stepAfter = s.form.StepCounter;
    clockAfter = s.form.Text1.Text();
    s.Click(s.form.end);
  };
  StagedScript script(std::move(stages));
  QTimer::singleShot(30'000, &script, [&] { s.events.End(); });
  script.Start();
  EXPECT_EQ(QApplication::exec(), 0);
  ASSERT_TRUE(script.Done());
  EXPECT_EQ(depthAfter, RunDriver::MaxDepth);
  EXPECT_EQ(stepAfter, 550);
  EXPECT_EQ(clockAfter, " 5.0");
}

}  // namespace
}  // namespace wg::test
