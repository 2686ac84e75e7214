#pragma once

// Minimises every window the application shows, as the taskbar button of
// a one-window program would.
void minimiseApplication();
