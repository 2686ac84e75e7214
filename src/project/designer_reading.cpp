/*
 * Brings stored pages into the designer, either a whole project or a single page template. Each
 * path first parses and stages the objects, which is where bad data throws, and only then adds
 * pages through addDesignerPage() and fills their forms through placeObjects(). The host makes the
 * forms and is told of each object, while the page list holds the records. readPageTemplateFor()
 * stops after staging and returns the result, leaving it to the caller to apply it to the page.
 */
#include "designer_reading.h"

#include "controls/custom_hint_label.h"
#include "designer_page_host.h"
#include "hint_settings.h"
#include "objects/class_registry.h"
#include "objects/object_kinds.h"
#include "page_block_keys.h"
#include "page_name_lists.h"
#include "project_error.h"
#include "project_files.h"
#include "project_lines.h"
#include "project_reader.h"
#include "project_text.h"
#include "staged_objects.h"
#include "storage/page_kind.h"
#include "storage/page_list.h"

namespace {

// The template folder also selects the reader: empty means a project page, anything else a page
// template. An empty version counts as not "7", so such objects are upgraded.
TBlockReadSettings designerSettings(const QString& baseFolder, const QString& version,
                                    const QString& templateGroupFolder = {})
{
    TBlockReadSettings settings;
    settings.reader =
        templateGroupFolder.isEmpty() ? TBlockReader::Designer : TBlockReader::PageTemplate;
    settings.pictureFolder = baseFolder;
    settings.upgrade = version != QLatin1String("7");
    settings.templateGroupFolder = templateGroupFolder;
    return settings;
}

void placeObjects(TStagedObjects& staged, A_CForm& page, QWidget& designForm,
                  TDesignerPageHost& host)
{
    // The objects move to the form before the host hears of them, because objectRead() promises an
    // object that is already there.
    staged.moveObjectsTo(designForm);
    if (staged.backImage)
        host.backImageRead(page, *staged.backImage);
    if (staged.icon)
        host.pageIconRead(page, *staged.icon);
    for (QWidget* object : staged.objects) {
        host.objectRead(page, *object);
        // Kinds without a name list on the page give null and are not recorded.
        if (QStringList* names = nameListOf(page, kindOf(*object)))
            names->append(commentNameOf(*object));
    }
}

// The order matters: the record is appended first because the host makes its form for the page in
// the list, and the form has to exist before its frame can be applied. `designForm` is an output,
// set for the placeObjects() call that follows. The new page is left as the current one.
A_CForm& addDesignerPage(TPageList& pages, A_CForm record, const TPageFrame& frame,
                         TDesignerPageHost& host, QWidget*& designForm)
{
    normaliseStartAction(record);
    if (isSubPage(record.TabName))
        pages.subPageNames += record.PageName;
    A_CForm& page = pages.append(std::move(record));
    designForm = &host.createDesignForm(page);
    page.Window = designForm;
    host.applyFrame(page, frame);
    pages.currentPage = &page;
    return page;
}

// A page template: its first page block and the object lines after it.
struct TemplateParts {
    QStringList block;
    QStringList objectLines;
};

TemplateParts templateParts(const QByteArray& packed, const QString& where)
{
    const QStringList lines = unpackWholeLines(packed, where);
    const qsizetype start = lines.indexOf(pageStartMarker());
    const qsizetype end = start < 0 ? -1 : lines.indexOf(pageEndMarker(), start);
    if (end < 0)
        throw TProjectError(QStringLiteral("%1: the page template holds no page").arg(where));
    return {lines.mid(start, end - start + 1), lines.mid(end + 1)};
}

// Matches key names exactly, case included, and keeps the remaining pairs in their order.
TKeyValues keysWithout(const TKeyValues& keys, const QStringList& left)
{
    TKeyValues kept;
    for (const auto& pair : keys)
        if (!left.contains(pair.first))
            kept.append(pair);
    return kept;
}

} // namespace

QStringList readProjectIntoDesigner(const QString& projectFile, const QString& baseFolder,
                                    TPageList& pages, TCustomHintLabel& hintSettings,
                                    TDesignerPageHost& host)
{
    TProjectContent content = readProjectFile(projectFile, baseFolder);
    // The objects of all pages are staged before the first page is added, so that an error in the
    // last page still leaves the list and the host untouched. staged[i] belongs to
    // content.pages[i], which the second loop relies on.
    std::vector<std::unique_ptr<TStagedObjects>> staged;
    for (const TReadPage& page : content.pages) {
        staged.push_back(std::make_unique<TStagedObjects>());
        readStagedObjectText(
            objectTextOf(page.objectData, page.objectFileMissing, page.record.TabName),
            designerSettings(baseFolder, page.record.Version),
            QStringLiteral("%1, objects").arg(page.record.TabName), *staged.back());
    }
    if (content.hintSettings)
        copyHintSettings(*content.hintSettings, hintSettings);
    for (size_t i = 0; i < content.pages.size(); ++i) {
        QWidget* designForm = nullptr;
        // The record is passed as a copy, since its PageName is read again below for the list of
        // pages without an object file.
        A_CForm& page = addDesignerPage(pages, content.pages[i].record, content.pages[i].frame,
                                        host, designForm);
        placeObjects(*staged[i], page, *designForm, host);
    }
    // The first tab becomes the active one.
    for (int i = 0; i < pages.count(); ++i)
        pages.at(i).Selected = i == 0;
    // addDesignerPage() left the last page current, so this is set back to match the selected tab.
    pages.currentPage = pages.count() > 0 ? &pages.at(0) : nullptr;
    QStringList withoutObjectFile;
    for (const TReadPage& page : content.pages)
        if (page.objectFileMissing)
            withoutObjectFile += page.record.PageName;
    return withoutObjectFile;
}

// Defined here because destroying the staged objects needs the full type of TStagedObjects, which
// this file includes.
TPageTemplateContent::TPageTemplateContent() = default;
TPageTemplateContent::TPageTemplateContent(TPageTemplateContent&&) noexcept = default;
TPageTemplateContent& TPageTemplateContent::operator=(TPageTemplateContent&&) noexcept = default;
TPageTemplateContent::~TPageTemplateContent() = default;

// Starts from the existing page and frame, resets a few fields to defaults and lets the template's
// keys override them. PageName and TabName are left out of the keys, so the page keeps its
// identity. Neither the page list nor the host is touched.
TPageTemplateContent readPageTemplateFor(const QByteArray& packedTemplate,
                                         const QString& templateGroupFolder,
                                         const QString& baseFolder, const A_CForm& page,
                                         const TPageFrame& frame, const QString& where)
{
    const TemplateParts parts = templateParts(packedTemplate, where);
    TPageTemplateContent content;
    content.record = page;
    content.record.FormShape = QStringLiteral("Normal");
    content.record.NumPoints = 3;
    content.record.BorderStyle = QStringLiteral("Single");
    // Stands unless the template's keys set another version; with "0" the objects are upgraded.
    content.record.Version = QStringLiteral("0");
    content.frame = frame;
    applyPageKeys(keysWithout(keyValuesOf(parts.block), {"PageName", "TabName"}), content.record,
                  content.frame, where);
    content.objects = std::make_unique<TStagedObjects>();
    readStagedObjects(parts.objectLines,
                      designerSettings(baseFolder, content.record.Version, templateGroupFolder),
                      where + QStringLiteral(", objects"), *content.objects);
    return content;
}

// Unlike readPageTemplateFor(), this begins with a fresh record and adds the page to the list
// itself. The names come from the caller, and the template's version and transparency keys are
// dropped.
A_CForm& readPageTemplateAsNewPage(const QByteArray& packedTemplate,
                                   const QString& templateGroupFolder, const QString& baseFolder,
                                   const QString& pageName, const QString& tabName,
                                   TPageList& pages, TDesignerPageHost& host, const QString& where)
{
    const TemplateParts parts = templateParts(packedTemplate, where);
    TKeyValues keys =
        keysWithout(keyValuesOf(parts.block), {"PageName", "TabName", "TransparentColor",
                                               "TransparentColorValue", "QuillmereVer"});
    // Renamed before applyPageKeys() runs, so that a border stored under this key is read as
    // BorderStyle.
    for (auto& pair : keys)
        if (pair.first == QLatin1String("FormBorderStyle"))
            pair.first = QStringLiteral("BorderStyle");
    A_CForm record = newReaderPage();
    record.Version.clear();
    TPageFrame frame;
    applyPageKeys(keys, record, frame, where);
    record.PageName = pageName;
    record.TabName = tabName;
    TStagedObjects staged;
    // The version passed is empty, so the objects of a new page are upgraded whatever the template
    // says. Reading them before the page is added means that a malformed template leaves no
    // half-made page behind.
    readStagedObjects(parts.objectLines, designerSettings(baseFolder, {}, templateGroupFolder),
                      where + QStringLiteral(", objects"), staged);
    QWidget* designForm = nullptr;
    A_CForm& page = addDesignerPage(pages, std::move(record), frame, host, designForm);
    placeObjects(staged, page, *designForm, host);
    return page;
}
