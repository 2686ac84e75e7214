/*
 * One table serves three lookups: stored name to action, action to stored name, and browser
 * command to action. Each scans the rows in order and takes the first match, so a new action
 * becomes known to all three through a single row. Text that matches no row gives Unknown, and an
 * id without a row gives an empty name.
 */
#include "action_names.h"

#include <array>

namespace {

struct TActionName {
    const char* name;
    const char* compactName; // null when there is none
    const char* browserCommand;
    TActionId id;
};

// The size is fixed: a row too many does not compile, while a row too few leaves a last entry with
// null names, which sameName never matches.
constexpr std::array<TActionName, 21> actionNames{{
    {"None", nullptr, "ORDER_NONE", TActionId::None},
    {"Open File", "OpenFile", "ORDER_OPENFILE", TActionId::OpenFile},
    {"Visit Website", "OpenUrl", "ORDER_VISITWEBSITE", TActionId::VisitWebsite},
    {"Browse Cd/Folder", "BrowseCd", "ORDER_BROWSECDFOLDER", TActionId::BrowseCdFolder},
    {"Send Email", "SendEmail", "ORDER_SENDEMAIL", TActionId::SendEmail},
    {"Print File", "PrintFile", "ORDER_PRINTFILE", TActionId::PrintFile},
    {"Show SubPage", nullptr, "ORDER_SHOWSUBPAGE", TActionId::ShowSubPage},
    {"Show Message", nullptr, "ORDER_SHOWMESSAGE", TActionId::ShowMessage},
    {"Play Sound", "PlaySound", "ORDER_PLAYSOUND", TActionId::PlaySound},
    {"Stop Sound", nullptr, "ORDER_STOPSOUND", TActionId::StopSound},
    {"StopAll Sound", nullptr, "ORDER_STOPALLSOUND", TActionId::StopAllSound},
    {"Play", nullptr, "ORDER_PLAY", TActionId::Play},
    {"Stop", nullptr, "ORDER_STOP", TActionId::Stop},
    {"Pause", nullptr, "ORDER_PAUSE", TActionId::Pause},
    {"Previous", nullptr, "ORDER_PREVIOUS", TActionId::Previous},
    {"Next", nullptr, "ORDER_NEXT", TActionId::Next},
    {"First/Back", nullptr, "ORDER_FIRSTBACK", TActionId::FirstBack},
    {"Last/Step", nullptr, "ORDER_LASTSTEP", TActionId::LastStep},
    {"Full Screen", nullptr, "ORDER_FULLSCREEN", TActionId::FullScreen},
    {"Minimize", nullptr, "ORDER_MINIMIZE", TActionId::Minimize},
    {"Exit", nullptr, "ORDER_EXIT", TActionId::Exit},
}};

// Null never matches, so rows without a compact name need no test of their own.
bool sameName(const QString& text, const char* name)
{
    return name && text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

TActionId actionIdOf(const QString& name)
{
    for (const TActionName& entry : actionNames)
        if (sameName(name, entry.name) || sameName(name, entry.compactName))
            return entry.id;
    return TActionId::Unknown;
}

QString actionName(TActionId action)
{
    for (const TActionName& entry : actionNames)
        if (entry.id == action)
            return QString::fromLatin1(entry.name);
    return {};
}

TActionId browserCommandAction(const QString& command)
{
    for (const TActionName& entry : actionNames)
        if (sameName(command, entry.browserCommand))
            return entry.id;
    return TActionId::Unknown;
}

bool takesDiscPath(TActionId action)
{
    // This agrees with the action runner, which passes the targets of these four through the
    // session's filePath() but not those of VisitWebsite or SendEmail.
    switch (action) {
    case TActionId::OpenFile:
    case TActionId::BrowseCdFolder:
    case TActionId::PrintFile:
    case TActionId::PlaySound:
        return true;
    default:
        return false;
    }
}
