#pragma once

struct AppContext;
class MainWindow;

// Start-up: the program's folder and the screen size, the settings, the main window with its
// contents, the recent files and the background; the window is shown maximised.
MainWindow *Main(AppContext &context);
