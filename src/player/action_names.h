#pragma once

#include <QString>

// Every action a page start, an object click or a browser command can run.
enum class TActionId {
    None,
    OpenFile,
    VisitWebsite,
    BrowseCdFolder,
    SendEmail,
    PrintFile,
    ShowSubPage,
    ShowMessage,
    PlaySound,
    StopSound,
    StopAllSound,
    Play,
    Stop,
    Pause,
    Previous,
    Next,
    FirstBack,
    LastStep,
    FullScreen,
    Minimize,
    Exit,
    Unknown, // a name the player does not know: runs nothing
};

// The action of a stored name, ignoring letter case; six actions also
// answer to a compact spelling ("OpenFile", "OpenUrl", ...).
TActionId actionIdOf(const QString& name);

// The stored name of an action; empty for Unknown.
QString actionName(TActionId action);

// The action a browser command ("ORDER_OPENFILE", ...) names, ignoring
// letter case; Unknown for a text that is no command, None for "ORDER_NONE".
TActionId browserCommandAction(const QString& command);

// The actions that take a file or folder of the disc as their target.
bool takesDiscPath(TActionId action);
