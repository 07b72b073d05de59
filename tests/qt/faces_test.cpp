// SPDX-License-Identifier: GPL-3.0-or-later
// The board painted with one set of Japanese faces at a time, as on machines
// with only those font packages installed.
#include <gtest/gtest.h>

#include "tests/qt/facesetup.h"
#include "tests/qt/imagecompare.h"

namespace wg {
namespace {

// A file that fontconfig's cache calls by one face while it holds another is
// the face it holds: the board is painted as where that file was never
// misnamed.
TEST(FaceSetups, AStaleCacheEntryIsTheFaceItsFileHolds) {
  const struct {
    const char* faces;
    const char* same;
  } rows[] = {
      {"stale-mona-ipa,mona", "mona"},   // a real Mona beside a link the cache calls Mona
      {"stale-mona-ipa,ipa", "ipa"},     // no real Mona: the IPA faces
      {"stale-ipa-takao,takao", "takao"},  // a link the cache calls IPA Gothic, holding Takao
      {"stale-ipa-takao", "takao"},        // the same, Takao's folder not listed
  };
  for (const auto& row : rows) {
    for (const char* state : {"initial", "graph"}) {
      SCOPED_TRACE(std::string(row.faces) + " against " + row.same + ", " + state);
      QString why;
      const QImage stale = test::ShotWithFaces(row.faces, state, &why);
      ASSERT_FALSE(stale.isNull()) << why.toStdString();
      const QImage fresh = test::ShotWithFaces(row.same, state, &why);
      ASSERT_FALSE(fresh.isNull()) << why.toStdString();
      EXPECT_EQ(test::DifferingPixels(stale, fresh), 0);
    }
  }
}

}  // namespace
}  // namespace wg
