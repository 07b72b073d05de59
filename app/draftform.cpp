// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/draftform.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace wg {
namespace {

using model::DraftField;

// Builds the widgets for editing a problem draft and keeps the draft in step with them. Typed text
// and simple choices are written straight into the draft; a change that alters which widgets are
// needed goes through Edit, which changes the draft, rebuilds everything, places the focus and
// then reports. The list of entries ties fields to their widgets and fault labels, and focus,
// renaming and faults all find their widgets through it. Signal handlers keep indices, not
// references into the draft, because its lists can grow, shrink and change order.
QString Q(const std::string& text) { return QString::fromStdString(text); }

QString Ordinal(int walker) { return walker == 0 ? QStringLiteral("１人目（Ｐ、黄色の印）") : QStringLiteral("２人目（Ｑ、赤い印）"); }

// Rest is asked first: a rest is measured in minutes whatever ByMetres says.
QString AmountLabel(const model::LegDraft& leg) {
  if (leg.Rest) return QStringLiteral("休む時間（分）");
  return leg.ByMetres ? QStringLiteral("歩く道のり（m）") : QStringLiteral("歩く時間（分）");
}

}  // namespace

DraftForm::DraftForm(QWidget* parent) : QWidget(parent) {
  // Rebuild puts its content into this layout, so it has to exist before the first Show.
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

// Does not call Changed: a draft set from outside is not reported back as an edit.
void DraftForm::Show(const model::ProblemDraft& shown) {
  draft = shown;
  // The fault belonged to the former draft. If it were kept, a fault on the same field of the new
  // draft would not be passed to FaultCame.
  faultField = {};
  Rebuild();
}

// The label has no parent yet; the caller must put it into a layout, which gives it one.
QLabel* DraftForm::FaultLabel() {
  auto* fault = new QLabel;
  // One line: a label that wraps asks for a height for its width, which a
  // scroll area does not give it.
  fault->setStyleSheet(QStringLiteral("color: #c00000;"));
  fault->hide();
  return fault;
}

// Changed may be left unset; edits then still reach the draft.
void DraftForm::Touched() {
  if (Changed) Changed();
}

// The text is used to fill the box only. The handler finds its string anew from the field at each
// key, since a reference kept from here could dangle once the walkers or legs change.
void DraftForm::AddText(QGridLayout& grid, int row, const QString& label, std::string& text, DraftField field) {
  auto* caption = new QLabel(label);
  auto* edit = new QLineEdit(Q(text));
  edit->setAccessibleName(label);
  caption->setBuddy(edit);
  QLabel* fault = FaultLabel();
  grid.addWidget(caption, row, 0);
  grid.addWidget(edit, row, 1);
  grid.addWidget(fault, row, 2);
  entries.push_back({field, edit, fault});
  // textEdited comes from the user's typing and not from setText, so filling a box does not count
  // as an edit.
  connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& typed) {
    if (std::string* target = model::TextOf(draft, field)) *target = typed.toStdString();
    Touched();
  });
}

void DraftForm::Rebuild() {
  if (content != nullptr) {
    // Made anew from a button of the old fields: the old ones go once their
    // signal is over.
    content->hide();
    content->deleteLater();
  }
  // The old widgets still exist until the event loop deletes them, and FieldWidget returns the
  // first match: entries left here would lead to the hidden fields.
  entries.clear();
  content = new QWidget(this);
  layout()->addWidget(content);
  auto* column = new QVBoxLayout(content);

  auto* grid = new QGridLayout;
  column->addLayout(grid);
  int row = 0;
  AddText(*grid, row++, QStringLiteral("題名"), draft.Title, {DraftField::Title});
  AddText(*grid, row++, QStringLiteral("下の端の名前（0 m）"), draft.Near, {DraftField::Near});
  AddText(*grid, row++, QStringLiteral("上の端の名前（湖の絵のそば）"), draft.Far, {DraftField::Far});
  AddText(*grid, row++, QStringLiteral("道のり（m）"), draft.Metres, {DraftField::Metres});
  AddText(*grid, row++, QStringLiteral("距離の目盛り（m）"), draft.DistanceStep, {DraftField::DistanceStep});
  AddText(*grid, row++, QStringLiteral("時間の軸（分）"), draft.AxisMinutes, {DraftField::AxisMinutes});
  AddText(*grid, row++, QStringLiteral("手動で止まる間隔（分）"), draft.StopEvery, {DraftField::StopEvery});
  AddText(*grid, row++, QStringLiteral("時間の目盛り（分）"), draft.TimeStep, {DraftField::TimeStep});
  // The cast holds because AddText made a QLineEdit for both of these fields just above.
  for (QWidget* step : {FieldWidget({DraftField::DistanceStep}), FieldWidget({DraftField::TimeStep})})
    static_cast<QLineEdit*>(step)->setPlaceholderText(QStringLiteral("空なら自動"));
  grid->setColumnStretch(2, 1);
  // Names typed into the ends show at once in the choices of each end.
  for (DraftField end : {DraftField{DraftField::Near}, DraftField{DraftField::Far}}) {
    // Connected after the handler in AddText, and Qt runs slots in the order of their connection:
    // the draft already holds the new name when the choices are rewritten.
    connect(static_cast<QLineEdit*>(FieldWidget(end)), &QLineEdit::textEdited, this, [this] {
      for (const Entry& entry : entries) {
        auto* choice = qobject_cast<QComboBox*>(entry.Widget.data());
        // Text boxes and the walker's group box fail the cast. The choices of a leg's kind and of
        // time or distance have no entry, so they are not renamed.
        if (choice == nullptr || choice->count() < 2) continue;
        // The two ends are the last two items in both sorts of choice: From has 2 items, so first
        // is 0; To has 3, so first is 1 and the item for an unchanged direction is left alone.
        const int first = choice->count() - 2;
        choice->setItemText(first, Q(draft.Near) + (entry.Field.Of == DraftField::To ? "へ" : ""));
        choice->setItemText(first + 1, Q(draft.Far) + (entry.Field.Of == DraftField::To ? "へ" : ""));
      }
    });
  }

  for (int w = 0; w < static_cast<int>(draft.Walkers.size()); ++w) AddWalker(*column, w);
  if (draft.Walkers.size() < static_cast<std::size_t>(model::MaxWalkers)) {
    auto* add = new QPushButton(QStringLiteral("２人目を足す"));
    column->addWidget(add, 0, Qt::AlignLeft);
    connect(add, &QPushButton::clicked, this,
            [this] { Edit([](model::ProblemDraft& d) { return model::AddWalker(d); }, {DraftField::Name, 1}); });
  }
  // Takes up the spare height, so that the fields stay together at the top.
  column->addStretch(1);
  // At once, not when the layout gets to it: the focus goes into it next.
  content->show();
  // Comes before Edit sets the focus, and after all the fields have been made, since it walks
  // through them.
  TakeTabPlace();
}

// Widgets made anew join the end of the window's Tab order, after the
// buttons below the form: they take the form's own place.
void DraftForm::TakeTabPlace() {
  if (isWindow()) return;
  // Goes back to the nearest widget that Tab reaches. Arriving at the window means that there is
  // none before the form, and the first field then keeps its place.
  QWidget* before = previousInFocusChain();
  while (before != window() && (before->focusPolicy() & Qt::TabFocus) == 0) before = before->previousInFocusChain();
  for (QWidget* next = content->nextInFocusChain(); content->isAncestorOf(next);) {
    // Read before setTabOrder moves the widget, after which its successor would be a different
    // one.
    QWidget* after = next->nextInFocusChain();
    if ((next->focusPolicy() & Qt::TabFocus) != 0) {
      if (before != window()) QWidget::setTabOrder(before, next);
      before = next;
    }
    next = after;
  }
}

// The reference to the walker serves during building only, while the list does not change; the
// handlers index the draft again.
void DraftForm::AddWalker(QBoxLayout& column, int w) {
  model::WalkerDraft& walker = draft.Walkers[w];
  auto* box = new QGroupBox(Ordinal(w));
  column.addWidget(box);
  auto* inside = new QVBoxLayout(box);
  auto* grid = new QGridLayout;
  inside->addLayout(grid);
  AddText(*grid, 0, QStringLiteral("名前"), walker.Name, {DraftField::Name, w});

  auto* fromLabel = new QLabel(QStringLiteral("出発する端"));
  auto* from = new QComboBox;
  from->addItems({Q(draft.Near), Q(draft.Far)});
  // Item 0 is the near end and item 1 the far end; the handler below relies on the same order.
  from->setCurrentIndex(walker.From == model::End::Near ? 0 : 1);
  from->setAccessibleName(fromLabel->text());
  fromLabel->setBuddy(from);
  QLabel* fromFault = FaultLabel();
  grid->addWidget(fromLabel, 1, 0);
  grid->addWidget(from, 1, 1);
  grid->addWidget(fromFault, 1, 2);
  entries.push_back({{DraftField::From, w}, from, fromFault});
  // activated is sent for the user's choice and not for setCurrentIndex, so building the box
  // writes nothing back.
  connect(from, qOverload<int>(&QComboBox::activated), this, [this, w](int index) {
    draft.Walkers[w].From = index == 0 ? model::End::Near : model::End::Far;
    Touched();
  });
  AddText(*grid, 2, QStringLiteral("出発の時刻（分）"), walker.Start, {DraftField::Start, w});
  grid->setColumnStretch(2, 1);

  auto* legsFault = FaultLabel();
  // The legs in columns: their kinds, speeds and amounts line up.
  auto* legs = new QGridLayout;
  inside->addLayout(legs);
  for (int k = 0; k < static_cast<int>(walker.Legs.size()); ++k) AddLeg(*legs, w, k);
  // A leg fills columns 0 to 9; the empty column 10 takes the spare width, so that the fields are
  // not pulled apart.
  legs->setColumnStretch(10, 1);
  inside->addWidget(legsFault);
  // A fault of the legs as a whole is tied to the group box; FocusOf leads from there to a field
  // that can be typed in.
  entries.push_back({{DraftField::Legs, w}, box, legsFault});

  auto* buttons = new QHBoxLayout;
  inside->addLayout(buttons);
  if (walker.Legs.size() < static_cast<std::size_t>(model::MaxLegs)) {
    auto* add = new QPushButton(QStringLiteral("区間を足す"));
    buttons->addWidget(add);
    // Fixed when the button is made, which is enough because adding or removing a leg rebuilds the
    // button. With 3 legs last is 2, and the focus goes to the amount of index 3.
    const int last = static_cast<int>(walker.Legs.size()) - 1;
    connect(add, &QPushButton::clicked, this, [this, w, last] {
      Edit([w, last](model::ProblemDraft& d) { return model::AddLeg(d, w, last); }, {DraftField::Amount, w, last + 1});
    });
  }
  // The last walker left cannot be removed. After a removal walker 0 exists in any case, so the
  // focus goes to his name.
  if (draft.Walkers.size() > 1) {
    auto* remove = new QPushButton(QStringLiteral("この人を消す"));
    buttons->addWidget(remove);
    connect(remove, &QPushButton::clicked, this, [this, w] {
      Edit([w](model::ProblemDraft& d) { return model::RemoveWalker(d, w); }, {DraftField::Name, 0});
    });
  }
  buttons->addStretch(1);
}

void DraftForm::AddLeg(QGridLayout& legs, int w, int k) {
  const model::LegDraft& leg = draft.Walkers[w].Legs[k];
  // Each leg takes two rows, its fields and its fault below them: leg 0 has rows 0 and 1, leg 1
  // has rows 2 and 3.
  const int row = 2 * k;
  legs.addWidget(new QLabel(QStringLiteral("区間%1").arg(k + 1)), row, 0);

  auto* kind = new QComboBox;
  kind->addItems({QStringLiteral("歩く"), QStringLiteral("休む")});
  kind->setCurrentIndex(leg.Rest ? 1 : 0);
  kind->setAccessibleName(QStringLiteral("区間%1の種類").arg(k + 1));
  legs.addWidget(kind, row, 1);
  // A rest and a walk show different fields, so this choice goes through Edit and its rebuild.
  connect(kind, qOverload<int>(&QComboBox::activated), this, [this, w, k](int index) {
    Edit(
        [w, k, index](model::ProblemDraft& d) {
          model::LegDraft& changed = d.Walkers[w].Legs[k];
          // Choosing the kind already shown gives false, and Edit then neither rebuilds nor
          // reports a change.
          if (changed.Rest == (index == 1)) return false;
          changed.Rest = index == 1;
          // A rest has no distance, and a leg turned back into a walk starts with minutes. The
          // text of the amount stays as it was.
          changed.ByMetres = false;
          return true;
        },
        {DraftField::Amount, w, k});
  });

  // One label for the leg's speed, amount and direction, whose entries all point to it.
  QLabel* fault = FaultLabel();
  // legs is captured by reference because this runs only while the row is built; the inner handler
  // outlives the call and therefore copies the field.
  const auto addEdit = [this, &legs, row, fault, w, k](const QString& label, const std::string& text,
                                                     DraftField::Kind of, int column, bool captionShown) {
    if (captionShown) legs.addWidget(new QLabel(label), row, column - 1);
    auto* edit = new QLineEdit(Q(text));
    edit->setAccessibleName(label);
    edit->setMaximumWidth(90);
    legs.addWidget(edit, row, column);
    const DraftField field{of, w, k};
    entries.push_back({field, edit, fault});
    connect(edit, &QLineEdit::textEdited, this, [this, field](const QString& typed) {
      if (std::string* target = model::TextOf(draft, field)) *target = typed.toStdString();
      Touched();
    });
  };
  if (leg.Rest) {
    // Column 5 with its caption in 4, where a walk has its choice of time or distance, so that the
    // amounts of both kinds line up.
    addEdit(AmountLabel(leg), leg.Amount, DraftField::Amount, 5, true);
  } else {
    addEdit(QStringLiteral("速さ（m/分）"), leg.Speed, DraftField::Speed, 3, true);
    auto* by = new QComboBox;
    by->addItems({QStringLiteral("歩く時間（分）"), QStringLiteral("歩く道のり（m）")});
    by->setCurrentIndex(leg.ByMetres ? 1 : 0);
    by->setAccessibleName(QStringLiteral("時間か道のりか"));
    legs.addWidget(by, row, 4);
    connect(by, qOverload<int>(&QComboBox::activated), this, [this, w, k](int index) {
      Edit(
          [w, k, index](model::ProblemDraft& d) {
            if (d.Walkers[w].Legs[k].ByMetres == (index == 1)) return false;
            d.Walkers[w].Legs[k].ByMetres = index == 1;
            return true;
          },
          {DraftField::Amount, w, k});
    });
    // The choice in column 4 already reads as the caption, so none is shown; the label still
    // serves as the accessible name.
    addEdit(AmountLabel(leg), leg.Amount, DraftField::Amount, 5, false);
    auto* way = new QComboBox;
    way->addItems({QStringLiteral("向きはそのまま"), Q(draft.Near) + "へ", Q(draft.Far) + "へ"});
    // The items must stand in the order of the values of model::Way: the index is cast from it
    // here and back to it in the handler.
    way->setCurrentIndex(static_cast<int>(leg.To));
    way->setAccessibleName(QStringLiteral("向き"));
    legs.addWidget(way, row, 6);
    entries.push_back({{DraftField::To, w, k}, way, fault});
    connect(way, qOverload<int>(&QComboBox::activated), this, [this, w, k](int index) {
      // The direction changes no other widget, so it is written directly without a rebuild.
      draft.Walkers[w].Legs[k].To = static_cast<model::Way>(index);
      Touched();
    });
  }

  const int count = static_cast<int>(draft.Walkers[w].Legs.size());
  int column = 7;
  const auto button = [this, &legs, row, &column](const QString& text, const QString& name, bool enabled,
                                                  std::function<void()> action) {
    auto* b = new QPushButton(text);
    b->setAccessibleName(name);
    b->setEnabled(enabled);
    b->setMaximumWidth(48);
    legs.addWidget(b, row, column++);
    connect(b, &QPushButton::clicked, this, std::move(action));
  };
  // The focus follows the moved leg: from index 2 it goes to index 1. The first leg's button is
  // disabled, so -1 is not asked for.
  button(QStringLiteral("↑"), QStringLiteral("区間%1を上へ").arg(k + 1), k > 0, [this, w, k] {
    Edit([w, k](model::ProblemDraft& d) { return model::MoveLeg(d, w, k, -1); }, {DraftField::Amount, w, k - 1});
  });
  button(QStringLiteral("↓"), QStringLiteral("区間%1を下へ").arg(k + 1), k + 1 < count, [this, w, k] {
    Edit([w, k](model::ProblemDraft& d) { return model::MoveLeg(d, w, k, 1); }, {DraftField::Amount, w, k + 1});
  });
  button(QStringLiteral("消す"), QStringLiteral("区間%1を消す").arg(k + 1), count > 1, [this, w, k] {
    // The focus goes to the leg before the removed one, or to the new first leg: removing index 2
    // gives 1, removing index 0 gives 0. A single leg cannot be removed.
    Edit([w, k](model::ProblemDraft& d) { return model::RemoveLeg(d, w, k); },
         {DraftField::Amount, w, k > 0 ? k - 1 : 0});
  });
  legs.addWidget(fault, row + 1, 1, 1, 9);
}

// The report comes last, so that a listener which calls ShowFault finds the new widgets.
// faultField outlasts the rebuild: a fault still on the same field is shown on its new label
// without another call of FaultCame.
void DraftForm::Edit(const std::function<bool(model::ProblemDraft&)>& edit, DraftField focus) {
  if (!edit(draft)) return;
  Rebuild();
  if (QWidget* widget = FieldWidget(focus)) widget->setFocus(Qt::OtherFocusReason);
  Touched();
}

// Null where the field is not shown, such as the speed of a resting leg; callers must check.
QWidget* DraftForm::FieldWidget(const DraftField& field) const {
  for (const Entry& entry : entries)
    if (entry.Field == field) return entry.Widget;
  return nullptr;
}

// Legs leads to the amount of the walker's last leg, index 2 of 3, since rests and walks both have
// that field. A walker index out of range falls through to the plain lookup.
QWidget* DraftForm::FocusOf(const DraftField& field) const {
  if (field.Of == DraftField::Legs && field.Walker >= 0 && field.Walker < static_cast<int>(draft.Walkers.size()))
    return FieldWidget({DraftField::Amount, field.Walker, static_cast<int>(draft.Walkers[field.Walker].Legs.size()) - 1});
  return FieldWidget(field);
}

// The text is read from the label, so after a rebuild it is empty until ShowFault fills the new
// label.
QString DraftForm::FaultAt(const DraftField& field) const {
  for (const Entry& entry : entries)
    if (entry.Field == field && entry.Fault != nullptr && faultField == field) return entry.Fault->text();
  return {};
}

void DraftForm::ShowFault(const DraftField& field, const QString& fault) {
  // The old fault is cleared before the new one is shown. A leg's fields share a label, so when a
  // fault moves from speed to amount the other order would hide the text just set.
  for (const Entry& entry : entries) {
    if (entry.Field == faultField && entry.Widget != nullptr) entry.Widget->setAccessibleDescription({});
    if (entry.Field == faultField && entry.Fault != nullptr) entry.Fault->hide();
  }
  // A fault of the legs was also described on the field that FocusOf gives, which the loop above
  // does not reach.
  if (QWidget* focus = FocusOf(faultField)) focus->setAccessibleDescription({});
  // Told once as it comes to a field, not again at each key that rewords it.
  if (!fault.isEmpty() && !(faultField == field) && FaultCame) FaultCame(fault);
  // A default field stands for no fault, so the same fault coming back later is told again.
  faultField = fault.isEmpty() ? DraftField{} : field;
  if (fault.isEmpty()) return;
  for (const Entry& entry : entries) {
    if (!(entry.Field == field)) continue;
    if (entry.Widget != nullptr) entry.Widget->setAccessibleDescription(fault);
    if (entry.Fault != nullptr) {
      entry.Fault->setText(fault);
      entry.Fault->show();
    }
  }
  // A walker's legs as a whole are faulted on his box: the field that takes
  // the focus for it says the fault too.
  if (QWidget* focus = FocusOf(field)) focus->setAccessibleDescription(fault);
}

}  // namespace wg
