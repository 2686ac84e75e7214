#pragma once

#include "objects/object_kinds.h"

#include <QStringList>

struct A_CForm;
class QWidget;

// The name an object goes by in the page's lists and in actions: its
// CommentName; empty for a control that has none.
QString commentNameOf(const QWidget& object);

// The list of the page's viewer and media names that an object of the kind
// joins under its CommentName: texts, pictures or media objects; null for
// kinds that join none.
QStringList* nameListOf(A_CForm& page, TObjectKind kind);

// The object joins its list; leaving takes out the last equal entry.
void joinNameList(A_CForm& page, TObjectKind kind, const QString& commentName);
void leaveNameList(A_CForm& page, TObjectKind kind, const QString& commentName);
