// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// The page's functions for the problem editor (page/editor.js) as the
// program calls them. A field is named by its kind, walker and leg, as the
// editor numbers them; the page builds the form and only reports edits.
namespace wg::web::editor {

// The operations the page queues (the A of an input of kind Editor).
enum Op {
  Open = 0,
  Text = 1,
  From = 2,
  Way = 3,
  Rest = 4,
  ByMetres = 5,
  AddWalker = 6,
  RemoveWalker = 7,
  AddLeg = 8,
  RemoveLeg = 9,
  MoveUp = 10,
  MoveDown = 11,
  FromScreen = 12,
  Template = 13,
  FromFile = 14,
  Save = 15,
  Use = 16,
  Link = 17,
  Close = 18
};

// A draft for the form, sent as its top fields, then each walker followed by
// his legs, then the end, at which the page builds the form anew.
void Top(const std::vector<std::string>& fields);
void Walker(const std::string& name, int from, const std::string& start);
void Leg(bool rest, const std::string& speed, bool byMetres, const std::string& amount, int way);
// The form is complete; the focus goes to the field named, if any.
void Built(int kind, int walker, int leg);

// The fault beside its field (kind 0: below the fields); an empty one takes
// the last away.
void Fault(int kind, int walker, int leg, const std::string& fault);
// Puts the focus on a field.
void Focus(int kind, int walker, int leg);
// A line below the fields.
void Status(const std::string& line);
// Offers the text as a file to download.
void Download(const std::string& name, const std::string& text);
// The page's own address, any fragment dropped.
std::string Address();
// Shows the link, copied to the clipboard, and its QR code: `size` modules
// on a side, row by row, '1' dark; or, with no code, why not.
void ShowLink(const std::string& link, int size, const std::string& modules, const std::string& why = {});
// The editor goes away.
void Closed();

}  // namespace wg::web::editor
