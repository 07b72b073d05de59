// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <functional>
#include <vector>

#include "model/problemdraft.h"

class QBoxLayout;
class QGridLayout;

namespace wg {

// The editor's form: a field for every key of a problem file, each with its
// label, which is also its accessible name, and room beside it for a fault.
// A walker's legs are rows of their own, added, removed and moved with the
// buttons beside them.
class DraftForm : public QWidget {
 public:
  explicit DraftForm(QWidget* parent = nullptr);

  // Shows a draft in fields made anew.
  void Show(const model::ProblemDraft& draft);
  const model::ProblemDraft& Draft() const { return draft; }

  // Called after every change of the draft, typed or by a button.
  std::function<void()> Changed;

  // Tells a fault beside its field and as its accessible description; an
  // empty fault takes the last one away.
  void ShowFault(const model::DraftField& field, const QString& fault);
  // Called with a fault as it comes to a field: a reader's events for a
  // changed description carry no text, so Orca says nothing of them.
  std::function<void(const QString&)> FaultCame;
  // The field's widget, or nullptr.
  QWidget* FieldWidget(const model::DraftField& field) const;
  // Where the focus goes for a fault at the field: the field itself, or for
  // a walker's legs as a whole, his last leg's amount.
  QWidget* FocusOf(const model::DraftField& field) const;
  // The fault shown beside a field (empty if none).
  QString FaultAt(const model::DraftField& field) const;

 private:
  struct Entry {
    model::DraftField Field;
    QPointer<QWidget> Widget;
    QPointer<QLabel> Fault;
  };

  void Rebuild();
  void TakeTabPlace();
  // A structural edit: the draft changes, the fields are made anew, and the
  // focus goes to `focus`.
  void Edit(const std::function<bool(model::ProblemDraft&)>& edit, model::DraftField focus);
  void AddText(QGridLayout& grid, int row, const QString& label, std::string& text, model::DraftField field);
  void AddWalker(QBoxLayout& column, int walker);
  void AddLeg(QGridLayout& legs, int walker, int leg);
  QLabel* FaultLabel();
  void Touched();

  model::ProblemDraft draft;
  QWidget* content = nullptr;
  std::vector<Entry> entries;
  model::DraftField faultField;
};

}  // namespace wg
