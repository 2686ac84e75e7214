/*
 * Builds page records with their starting values, one set for new designer pages and one for pages
 * about to be read, and puts a record without a start action in order. A field that a builder does
 * not set keeps its default from A_CForm.
 */
#include "page_record.h"

A_CForm newDesignerPage(const QString& pageName, const QString& tabName)
{
    A_CForm page;
    page.PageName = pageName;
    page.TabName = tabName;
    page.Staytime = 10;
    page.ClickContinue = true;
    page.BackImageStyle = QStringLiteral("Normal");
    page.BackColor = clWhite;
    page.GradualColor = clBlue;
    page.GradualStyle = QStringLiteral("TopBottom");
    page.TransparentColor = false;
    page.TransparentColorValue = clBlack;
    page.StartAction = QStringLiteral("None");
    page.Closeb = QStringLiteral("False");
    page.Selected = true;
    page.FadeIn = true;
    page.FadeInDelay = 10;
    page.FadeInStep = 10;
    page.FadeOut = true;
    page.FadeOutDelay = 10;
    page.FadeOutStep = 10;
    page.FormShape = QStringLiteral("Normal");
    page.NumPoints = 3;
    page.BorderStyle = QStringLiteral("Sizeable");
    return page;
}

A_CForm newReaderPage()
{
    // Stay time, click and fade settings stay zero or false here, unlike in newDesignerPage.
    A_CForm page;
    page.FormShape = QStringLiteral("Normal");
    page.NumPoints = 3;
    page.BorderStyle = QStringLiteral("Single");
    page.Version = QStringLiteral("0");
    return page;
}

void normaliseStartAction(A_CForm& page)
{
    // Any text, "None" included, leaves Files, Parameter and Closeb as they are.
    if (!page.StartAction.isEmpty())
        return;
    page.StartAction = QStringLiteral("None");
    page.Files.clear();
    page.Parameter.clear();
    page.Closeb = QStringLiteral("False");
}
