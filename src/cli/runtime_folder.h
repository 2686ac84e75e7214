#pragma once

// Gives the window system a private runtime folder when the session names
// none (XDG_RUNTIME_DIR unset, as in a plain shell or a build job): the
// per-user folder under the temporary folder that Qt would fall back to,
// but chosen before Qt starts, so that a command-line run prints no warning
// about it. A folder of that name that is not ours and private is left
// alone, and Qt then decides as it would have.
void provideRuntimeFolder();
