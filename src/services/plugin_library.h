#pragma once

#include <QFunctionPointer>
#include <QString>

// Loads the plugin library at `path` for good (its objects may live until
// the process ends) and returns its exported function `entryName`; null,
// with the reason in `whyNot`, when there is no such library or entry.
QFunctionPointer loadPluginEntry(const QString& path, const char* entryName, QString& whyNot);

// Where the plugin called `name` lies when it is in `folder`; its file name
// is the one the plugin's CMakeLists.txt gives it.
QString pluginPath(const QString& folder, const QString& name);
