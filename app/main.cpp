#include <QApplication>

#include "app/behaviour.h"
#include "platform/qt/fonts.h"
#include "platform/qt/formview.h"
#include "platform/qt/qteventpass.h"
#include "platform/steadyticks.h"
#include "stage/form1.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("walkgraph");
  wg::qt::InstallFonts();

  wg::SteadyTicks ticks;
  wg::qt::QtEventPass events(ticks);
  wg::Form1 form(events, ticks);
  wg::WireBehaviour(form);
  form.Load();

  wg::qt::FormView view(form, events, form.FocusOrder());
  view.show();
  // A window closed before the loop starts has ended the program already.
  return events.Ending() ? 0 : QApplication::exec();
}
