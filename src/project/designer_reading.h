#pragma once

#include "page_frame.h"
#include "storage/page_record.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QWidget;
class TCustomHintLabel;
class TDesignerPageHost;
class TPageList;
class TStagedObjects;

// Reads a project into the designer's page list: one record, design form
// and tab per page, its objects on the form and in the page's name lists,
// the sub page names, the hint settings; the first page becomes current.
// A malformed or damaged project, a page's object file that does not unpack
// whole included, throws TProjectError before anything is applied.
// Returns the PageNames of the pages whose object file is missing: they open
// empty, and the author is to be told.
QStringList readProjectIntoDesigner(const QString& projectFile, const QString& baseFolder,
                             TPageList& pages, TCustomHintLabel& hintSettings,
                             TDesignerPageHost& host);

// A page template read and checked, not yet on any page: the record and
// window values it gives the page it is loaded into, and its objects.
struct TPageTemplateContent {
    A_CForm record;
    TPageFrame frame;
    std::unique_ptr<TStagedObjects> objects;

    TPageTemplateContent();
    TPageTemplateContent(TPageTemplateContent&&) noexcept;
    TPageTemplateContent& operator=(TPageTemplateContent&&) noexcept;
    ~TPageTemplateContent();
};

// "Load From Template...": what the template makes of the page, which keeps
// its own names. A template that is damaged, lacks its page block or holds
// a malformed key or object throws TProjectError naming `where`.
TPageTemplateContent readPageTemplateFor(const QByteArray& packedTemplate,
                                         const QString& templateGroupFolder,
                                         const QString& baseFolder, const A_CForm& page,
                                         const TPageFrame& frame, const QString& where);

// A new page from a template, under the names the caller gives; appended
// to the page list. Throws as above, before anything is added.
A_CForm& readPageTemplateAsNewPage(const QByteArray& packedTemplate,
                                   const QString& templateGroupFolder, const QString& baseFolder,
                                   const QString& pageName, const QString& tabName,
                                   TPageList& pages, TDesignerPageHost& host, const QString& where);
