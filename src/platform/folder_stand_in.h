#pragma once

#include <QString>

// A folder whose reads are taken, for the rest of the run, from another
// folder where it lies: how a tool that must not change a medium reads what
// a stopped save left under another name (folder_swap.h). Paths that
// resolveStoredPath makes are redirected; letter case is ignored.
void readFolderFrom(const QString& folder, const QString& standIn);

// `path` with a registered folder replaced by its stand-in; `path` itself
// when it is none.
QString standInFor(const QString& path);
