#include "dump_command.h"

#include "controls/custom_hint_label.h"
#include "objects/class_registry.h"
#include "player/auto_run_form.h"
#include "player/player_project.h"
#include "platform/stored_path.h"
#include "project/page_block_keys.h"
#include "project/project_error.h"
#include "storage/page_list.h"

#include <QFileInfo>

namespace {

QString shownValue(const TDfmValue& value)
{
    switch (value.kind) {
    case TDfmValue::Kind::Integer:
        return QString::number(value.integer);
    case TDfmValue::Kind::Identifier:
        return value.text;
    case TDfmValue::Kind::String: {
        QString shown = value.text;
        shown.replace(QStringLiteral("\r"), QStringLiteral("\\r"));
        shown.replace(QStringLiteral("\n"), QStringLiteral("\\n"));
        return QStringLiteral("\"%1\"").arg(shown);
    }
    case TDfmValue::Kind::Set:
        return u'[' + value.items.join(u", ") + u']';
    case TDfmValue::Kind::Binary:
        return QStringLiteral("<%1 bytes, %2>")
            .arg(value.bytes.size())
            .arg(QString::fromLatin1(value.bytes.toHex().left(16)));
    case TDfmValue::Kind::List:
        return u'(' + value.items.join(QStringLiteral(" | ")) + u')';
    }
    return {};
}

void dumpProperties(QWidget& component, const QString& indent, QTextStream& out)
{
    const TClassInfo* info = TClassRegistry::instance().of(component);
    if (!info) {
        out << indent << "(" << component.metaObject()->className() << ", not stored)\n";
        return;
    }
    for (const TDfmProperty& property : storedProperties(*info->table, info->target(&component)))
        out << indent << property.path << ": " << shownValue(property.value) << '\n';
}

void dumpPage(const A_CForm& page, TAutoRunForm& window, QTextStream& out)
{
    const TPageFrame frame{window.windowTitle(), window.width(), window.height(),
                           page.BackColor, page.TransparentColor, page.TransparentColorValue};
    out << "page " << page.TabName << '\n';
    for (const QString& line : pageBlockKeyLines(page, frame))
        if (!line.startsWith(QLatin1String(" QuillmereVer")))
            out << "  " << line.trimmed() << '\n';
    if (!window.backImage.Picture.isEmpty())
        out << "  back image: " << window.backImage.Picture.className() << ", "
            << window.backImage.Picture.fileBytes().size() << " bytes\n";
    for (QWidget* object : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const TClassInfo* info = TClassRegistry::instance().of(*object);
        out << "  object " << object->objectName() << ": "
            << (info ? info->className : QString::fromLatin1(object->metaObject()->className()))
            << '\n';
        dumpProperties(*object, QStringLiteral("    "), out);
    }
}

} // namespace

int dumpCommand(const QString& baseFolder, QTextStream& out, QTextStream& errors)
{
    const QString folder = QFileInfo(baseFolder).absoluteFilePath();
    const QString projectFile =
        resolveStoredPath(folder, QStringLiteral("\\AutoRunSrc\\AutoRunSrc.bin"));
    if (!QFileInfo::exists(projectFile)) {
        errors << projectFile << ": there is no project file" << Qt::endl;
        return 1;
    }
    TPageList pages;
    TAutoRunForm mainWindow;
    TCustomHintLabel hintSettings;
    TPlayerProject project(pages, mainWindow, hintSettings, folder);
    try {
        project.read(projectFile);
        out << "hint settings\n";
        dumpProperties(hintSettings, QStringLiteral("  "), out);
        for (int i = 0; i < pages.count(); ++i) {
            A_CForm& page = pages.at(i);
            TAutoRunForm* window = project.materialise(page.PageName, page.TabName);
            if (window)
                dumpPage(window->page, *window, out);
        }
    } catch (const TProjectError& error) {
        out.flush();
        errors << error.message() << Qt::endl;
        return 1;
    }
    return 0;
}
