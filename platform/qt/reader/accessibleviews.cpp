// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/reader/accessibleviews.h"

#include <QAccessible>
#include <QComboBox>

#include "platform/qt/reader/accessiblecanvas.h"
#include "platform/qt/reader/accessiblechoice.h"
#include "platform/qt/reader/accessiblecombo.h"
#include "platform/qt/reader/accessiblenotice.h"
#include "platform/qt/reader/accessibleoption.h"
#include "platform/qt/reader/accessibletextbox.h"
#include "platform/qt/views/comboview.h"
#include "platform/qt/views/optionview.h"

namespace wg::qt {
namespace {

// The factory is asked with Qt's class name, which our views, made without
// the meta-object compiler, share with their Qt bases.
QAccessibleInterface* Make(const QString&, QObject* object) {
  if (auto* box = dynamic_cast<TextBoxView*>(object)) return new AccessibleTextBox(box);
  if (auto* client = dynamic_cast<CanvasClient*>(object)) return new AccessibleCanvas(client);
  if (auto* notice = dynamic_cast<ReaderNotice*>(object)) return new AccessibleNotice(notice);
  if (auto* combo = dynamic_cast<ComboView*>(object)) return new AccessibleCombo(combo);
  if (auto* combo = qobject_cast<QComboBox*>(object); combo != nullptr && !combo->isEditable())
    return new AccessibleChoice(combo);
  if (auto* option = dynamic_cast<OptionView*>(object)) return new AccessibleOption(option);
  // The canvas's border is a pane: as a frame, a reader would take it for a
  // window of its own, inactive, and say nothing of what has the focus in it.
  if (auto* canvas = dynamic_cast<CanvasView*>(object)) return new QAccessibleWidget(canvas, QAccessible::Pane);
  return nullptr;
}

bool Ours(QObject* object) {
  return dynamic_cast<TextBoxView*>(object) != nullptr || dynamic_cast<CanvasClient*>(object) != nullptr ||
         dynamic_cast<ReaderNotice*>(object) != nullptr || dynamic_cast<ComboView*>(object) != nullptr ||
         dynamic_cast<CanvasView*>(object) != nullptr || dynamic_cast<OptionView*>(object) != nullptr;
}

// Whether `iface` is what the factory makes for its object, not what Qt
// made while the object was being built.
bool MadeByUs(QAccessibleInterface* iface) {
  QObject* object = iface->object();
  if (dynamic_cast<TextBoxView*>(object) != nullptr) return dynamic_cast<AccessibleTextBox*>(iface) != nullptr;
  if (dynamic_cast<CanvasClient*>(object) != nullptr) return dynamic_cast<AccessibleCanvas*>(iface) != nullptr;
  if (dynamic_cast<ReaderNotice*>(object) != nullptr) return dynamic_cast<AccessibleNotice*>(iface) != nullptr;
  if (dynamic_cast<ComboView*>(object) != nullptr) return dynamic_cast<AccessibleCombo*>(iface) != nullptr;
  if (dynamic_cast<OptionView*>(object) != nullptr) return dynamic_cast<AccessibleOption*>(iface) != nullptr;
  return iface->role() == QAccessible::Pane;
}

QAccessible::UpdateHandler before = nullptr;

bool TextChange(QAccessible::Event type) {
  return type == QAccessible::TextUpdated || type == QAccessible::TextInserted || type == QAccessible::TextRemoved ||
         type == QAccessible::TextCaretMoved || type == QAccessible::ValueChanged;
}

// The text a box takes from the model changes at every step of a run; what
// a listener hears of the run is the notice's.
void Filter(QAccessibleEvent* event) {
  const auto* box = dynamic_cast<const TextBoxView*>(event->object());
  if (box != nullptr && box->Following() && TextChange(event->type())) return;
  if (before != nullptr) {
    before(event);
    return;
  }
  // Qt's own delivery is what runs with no handler installed.
  QAccessible::installUpdateHandler(nullptr);
  QAccessible::updateAccessibility(event);
  QAccessible::installUpdateHandler(&Filter);
}

}  // namespace

void InstallAccessibleViews() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(&Make);
  before = QAccessible::installUpdateHandler(&Filter);
}

void RenewAccessible(QWidget& root) {
  for (QWidget* widget : root.findChildren<QWidget*>()) {
    if (!Ours(widget)) continue;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    if (iface != nullptr && !MadeByUs(iface)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
  }
}

}  // namespace wg::qt
