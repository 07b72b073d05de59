// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include <QWidget>

#include "platform/elements/frame.h"
#include "platform/qt/views/windowlesstracker.h"

namespace wg::qt {

// A group box: an etched border with its caption at the top left.
class FrameView : public QWidget, public ElementObserver {
 public:
  FrameView(Frame& model, QWidget* parent);
  ~FrameView() override { model.SetObserver(nullptr); }
  void ElementChanged(Element&) override { Sync(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void Sync();
  qreal CaptionRoom() const;
  Frame& model;
  WindowlessTracker tracker;
};

}  // namespace wg::qt
