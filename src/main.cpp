/*
 * Starts Qt, shows the main window and runs the event loop.
 */
#include <QApplication>

#include "all_windows.h"
#include "platform/files/directories.h"
#include "platform/forms/application.h"

int main(int /*argc*/, char** argv) {
  int name_only = 1;  // there is no command line
  const QApplication application(name_only, argv);
  forms::SetUpApplication(update::kApplicationTitle, files::ProgramFile());

  // Widgets need a living QApplication, so the windows are made after it and destroyed before it.
  AllWindows windows;
  windows.UpdateArea.Show();
  return QApplication::exec();
}
