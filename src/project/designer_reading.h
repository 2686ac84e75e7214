#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

class QWidget;
class TCustomHintLabel;
class TDesignerPageHost;
class TPageList;
struct A_CForm;

// Reads a project into the designer's page list: one record, design form
// and tab per page, its objects on the form and in the page's name lists,
// the sub page names, the hint settings; the first page becomes current.
// A malformed project throws TProjectError before anything is applied.
// Returns the PageNames of the pages whose object file is missing: they open
// empty, and the author is to be told.
QStringList readProjectIntoDesigner(const QString& projectFile, const QString& baseFolder,
                             TPageList& pages, TCustomHintLabel& hintSettings,
                             TDesignerPageHost& host);

// "Load From Template...": the template's first page block and its objects
// onto the current page, which keeps its own names.
void readPageTemplateInto(const QByteArray& packedTemplate, const QString& templateGroupFolder,
                          const QString& baseFolder, A_CForm& page, QWidget& designForm,
                          TDesignerPageHost& host);

// A new page from a template, under the names the caller gives; appended
// to the page list.
A_CForm& readPageTemplateAsNewPage(const QByteArray& packedTemplate,
                                   const QString& templateGroupFolder, const QString& baseFolder,
                                   const QString& pageName, const QString& tabName,
                                   TPageList& pages, TDesignerPageHost& host);
