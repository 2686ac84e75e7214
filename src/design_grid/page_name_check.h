#pragma once

#include <QString>

class TPageList;
struct A_CForm;

// Another page of the project than `page` has exactly this name.
bool pageNameTaken(const TPageList& pages, const A_CForm& page, const QString& name);

// What the author is told when the name is taken.
QString duplicatePageNameMessage(const QString& name);
