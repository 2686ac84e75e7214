#pragma once

#include "platform/colour.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

// One page of a project. The caption, size and objects of a page are not
// here: they belong to the window that shows it, or to its pending entry
// while the player has not shown it yet.
struct A_CForm {
    QPointer<QWidget> Window; // design form, or the player's page window once shown
    QPointer<QWidget> Tab;    // designer only: the page's tab sheet
    QString PageName;
    QString TabName;
    qint32 Staytime = 0;
    bool ClickContinue = false;
    TColor BackColor = clBlack;
    TColor GradualColor = clBlack;
    QString BackImageStyle;
    QString GradualStyle;
    bool TransparentColor = false;
    TColor TransparentColorValue = clBlack;
    QString StartAction;
    QString Files;
    QString Parameter;
    QString Closeb;
    TColor HintC = clBlack;
    qint32 HintP = 0;
    bool Selected = false;
    bool Shadow = false;
    TColor ShadowColor = clBlack;
    qint32 ShadowXoff = 0;
    qint32 ShadowYoff = 0;
    qint32 ShadowAlpha = 0;
    bool FadeIn = false;
    qint32 FadeInDelay = 0;
    qint32 FadeInStep = 0;
    bool FadeOut = false;
    qint32 FadeOutDelay = 0;
    qint32 FadeOutStep = 0;
    QStringList TextViewerNames;
    QStringList PictureViewerNames;
    QStringList MediaObjectNames;
    QString FormShape;
    qint32 NumPoints = 0;
    QString BorderStyle;
    QString CursorFile;
    QString CursorHint;
    bool CursorShowHint = false;
    QString Version;
};

// A page as the designer creates it: the settings an author starts from.
A_CForm newDesignerPage(const QString& pageName, const QString& tabName);

// A page as the project readers start it, before its stored keys overwrite
// it field by field.
A_CForm newReaderPage();

// A missing start action means "None" with nothing to open and no close.
void normaliseStartAction(A_CForm& page);
