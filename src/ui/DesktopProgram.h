#pragma once
// The desktop program peilwerk after its QApplication exists: the real services,
// StartMainWindow, and the event loop until the main window has unloaded.
namespace pw {

// What the program sets on its QApplication before the first window: the program icon and
// Qt's German texts.
void SetUpDesktopApplication();

// Returns the program's exit code; 0 also when another instance already runs.
int RunDesktopProgram();

} // namespace pw
