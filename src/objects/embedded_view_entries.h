#pragma once

#include "control_catalogue.h"
#include "object_group_entries.h"

#include <QString>

// Entries of the controls that show a page or a movie, placeholders or not.

// A browser has no cursor file of its own.
template <class T> void addBrowserEntries(TPropCatalogue<T>& c)
{
    c.template field<bool>("ShowHint", &T::ShowHint, booleanCodec(), storedUnless(false));
    c.template field<QString>("CommentName", &T::CommentName, stringCodec(), storedWhenNotEmpty());
    c.template field<QString>("Files", &T::Files, stringCodec(), storedWhenNotEmpty());
    c.template field<QString>("Style", &T::Style, stringCodec(), storedWhenNotEmpty());
}

template <class T> void addMovieEntries(TPropCatalogue<T>& c)
{
    addIdentity(c);
    c.template field<QString>("Movie", &T::Movie, stringCodec(), storedWhenNotEmpty());
    c.template field<bool>("Loop", &T::Loop, booleanCodec());
}

// The write order of a player control that is not a panel: the platform's
// properties, then the kind's own.
inline QString plainControlOrder(const QString& ownOrder)
{
    return QStringLiteral("Tag, Left, Top, Width, Height, Cursor, Hint, HelpType, HelpKeyword, "
                          "HelpContext, Align, Anchors, Constraints, Enabled, ParentShowHint, "
                          "PopupMenu, ShowHint, Visible, ") +
           ownOrder;
}
