// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace wg::test {

// The board as walkgraph-shot paints it in `state` ("initial" or "graph"),
// with fontconfig shown only the faces `faces` (scripts/withfaces.sh names
// them), of the problem in the file `problem` where one is given. A null
// image where the shot failed; `why` then says what it said.
inline QImage ShotWithFaces(const QString& faces, const QString& state, QString* why = nullptr,
                            const QString& problem = {}) {
  QTemporaryDir out;
  const QString png = out.filePath("board.png");
  QProcess child;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("XDG_RUNTIME_DIR", out.path());
  child.setProcessEnvironment(env);
  QStringList arguments{WALKGRAPH_WITHFACES, faces, "--", WALKGRAPH_SHOT};
  if (!problem.isEmpty()) arguments << "--problem" << problem;
  child.start("bash", arguments << png << state);
  const bool ended = child.waitForFinished(60000);
  if (!ended) child.kill();
  if (why != nullptr) *why = QString::fromLocal8Bit(child.readAllStandardError());
  if (!ended || child.exitCode() != 0) return {};
  return QImage(png).convertToFormat(QImage::Format_RGB32);
}

}  // namespace wg::test
