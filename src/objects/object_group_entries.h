#pragma once

#include "group_catalogues.h"
#include "kind_entries.h"

// Entries that object kinds share, for component classes that hold the
// setting groups under the member names sounds, comments, click and design
// (members of a base class count too).

template <class T> void addObjectGroups(TPropCatalogue<T>& c)
{
    c.template include<TSoundSettings>(soundCatalogue(), &T::sounds);
    c.template include<TCommentSettings>(commentCatalogue(), &T::comments);
    c.template include<TClickSettings>(clickCatalogue(), &T::click);
    c.template include<TDesignFlags>(designCatalogue(), &T::design);
}

// The groups' entries in their usual order, for composing write orders.
inline constexpr char soundOrder[] =
    "Sound, SoundType, SoundOut, SoundOutType, SoundDown, SoundDownType, SoundUp, SoundUpType";
inline constexpr char commentOrder[] =
    "CommentText, CommentViewer, GraphicComment, GraphicCommentViewer";
// The click group with its target stored as "Files" or as "ClickFiles".
inline constexpr char clickOrder[] = "ClickAction, Files, Parameter, StartDirectory, Close";
inline constexpr char clickFilesOrder[] =
    "ClickAction, ClickFiles, Parameter, StartDirectory, Close";
