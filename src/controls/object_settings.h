#pragma once

#include "platform/colour.h"
#include "platform/picture.h"

#include <QHash>
#include <QString>
#include <QVariant>

// Setting groups that many object kinds share.

// A flag and a sound name for mouse enter, leave, press and release; the
// name "None" means no sound.
struct TSoundSettings {
    bool Sound = false;
    QString SoundType = QStringLiteral("None");
    bool SoundOut = false;
    QString SoundOutType = QStringLiteral("None");
    bool SoundDown = false;
    QString SoundDownType = QStringLiteral("None");
    bool SoundUp = false;
    QString SoundUpType = QStringLiteral("None");

    friend bool operator==(const TSoundSettings&, const TSoundSettings&) = default;
};

// What other objects show while the mouse is over this one.
struct TCommentSettings {
    QString CommentText;
    QString CommentViewer;
    TPicture GraphicComment;
    QString GraphicCommentViewer;
};

// The action a click runs.
struct TClickSettings {
    QString ClickAction = QStringLiteral("None");
    QString Files; // stored as ClickFiles by some kinds
    QString Parameter;
    QString StartDirectory;
    bool Close = false;
};

// Flags and a colour carried for the designer and the player.
struct TDesignFlags {
    bool DSound = false;
    bool DDesign = false;
    TColor DColor = clBtnFace;
};

// Place in the agreement or security check and the message when it fails.
struct TFormCheck {
    int TOrder = 0;
    bool NeedCheck = false;
    QString ErrorCaption;
    QString ErrorInformation;
};

// Values of platform properties that are kept for the files' sake without
// being acted on (HelpType, DragKind, ...), by property path.
using TKeptProperties = QHash<QString, QVariant>;
