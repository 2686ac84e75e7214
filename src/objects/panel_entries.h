#pragma once

#include "control_catalogue.h"
#include "enum_field.h"
#include "nested_tables.h"
#include "object_group_entries.h"

#include <QString>

// Entries of the kinds built on TCaptionPanel, and of those built on
// TMediaPanel.

template <class T> void addCaptionPanelEntries(TPropCatalogue<T>& c)
{
    addControlBase(c);
    addCaption(c);
    c.template field<TColor>("Color", &T::Color, colourCodec());
    addEnumField<T, TBevelCut>(c, "BevelOuter", &T::BevelOuter,
                               {"bvNone", "bvLowered", "bvRaised", "bvSpace"});
    c.template nestedField<TFont>("Font", &T::Font, fontTable());
}

template <class T> void addMediaPanelEntries(TPropCatalogue<T>& c)
{
    addCaptionPanelEntries(c);
    addIdentity(c);
    addObjectGroups(c);
    for (const auto& [name, member] :
         {std::pair{"VisibleM", &T::VisibleM}, std::pair{"VisibleL", &T::VisibleL},
          std::pair{"VisibleTV", &T::VisibleTV}, std::pair{"Border", &T::Border}})
        c.template field<bool>(name, member, booleanCodec());
    c.template field<QString>("CaptionBack", &T::CaptionBack, stringCodec(), storedWhenNotEmpty());
}

// A panel kind's write order: the platform's properties of a panel, then
// the kind's own.
inline QString panelOrder(const QString& ownOrder)
{
    return QStringLiteral("Tag, Left, Top, Width, Height, Cursor, Hint, HelpType, HelpKeyword, "
                          "HelpContext, Align, Anchors, BevelOuter, Caption, Color, Constraints, "
                          "Enabled, Font, ParentShowHint, PopupMenu, ShowHint, Visible, ") +
           ownOrder;
}

// A media panel kind's write order: a panel's, its identity and groups, then
// the kind's own.
inline QString mediaPanelOrder(const QString& ownOrder)
{
    return panelOrder(QStringLiteral("CommentName, CursorFile, ") + soundOrder + u", " +
                      commentOrder + u", " + clickFilesOrder + u", " + ownOrder);
}
