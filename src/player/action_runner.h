#pragma once

#include <QString>

class TAutoRunForm;
class THiddenSoundPlayer;

enum class TActionOrigin { PageStart, Click };

// One run of an action: what the page's start, an object's click or a
// browser command asks for.
struct TActionRequest {
    QString action; // the stored action name
    QString target; // Files or ClickFiles
    TActionOrigin origin = TActionOrigin::Click;
    // The page's startSoundPlayer for a page start, its clickSoundPlayer for a click.
    THiddenSoundPlayer* soundPlayer = nullptr;
    QString role = QStringLiteral("Normal"); // ButtomType of buttons
    bool closeFlag = false;
    QString parameter;
};

// Runs the action for the page (or the button role instead, when it is not
// "Normal"). In the designer's preview only tells that actions are off.
void runAction(TAutoRunForm& page, const TActionRequest& request);
