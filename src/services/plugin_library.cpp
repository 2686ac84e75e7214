/*
 * Resolves exported functions of plugin libraries and builds their paths: "media" in "/opt/app"
 * gives "/opt/app/quillmere-media.so".
 */
#include "plugin_library.h"

#include <QDir>
#include <QLibrary>

QFunctionPointer loadPluginEntry(const QString& path, const char* entryName, QString& whyNot)
{
    QLibrary plugin(path);
    // Destroying a QLibrary does not unload it, so the function stays callable after `plugin` is
    // gone.
    const QFunctionPointer entry = plugin.resolve(entryName);
    if (!entry)
        whyNot = plugin.errorString();
    return entry;
}

QString pluginPath(const QString& folder, const QString& name)
{
    return QDir(folder).filePath(QStringLiteral("quillmere-%1.so").arg(name));
}
