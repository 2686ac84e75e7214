#pragma once

#include "design_core/design_context.h"
#include "design_core/designer_document.h"
#include "design_core/designer_settings.h"
#include "design_grid/property_grid.h"
#include "design_grid/value_pickers.h"
#include "design_surface/edit_form.h"
#include "objects/object_factory.h"
#include "objects/object_kinds.h"

#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A project of one or more pages with design windows, and a grid over it,
// as the designer sets them up, without the main window.
class TGridProject : public TPageWindowOwner {
public:
    explicit TGridProject(const QString& baseFolder = QStringLiteral("/base"))
        : document(baseFolder, *this)
    {
        context.settings = &settings;
        grid.setDocument(&document);
        mainPage = &addPage(QStringLiteral("Main Page"), QStringLiteral("MainPage"));
    }

    ~TGridProject() override { grid.setDocument(nullptr); }

    A_CForm& addPage(const QString& name, const QString& tabName)
    {
        A_CForm& page = document.pages().append(newDesignerPage(name, tabName));
        page.Window = new TEditForm(page, context);
        return page;
    }

    // A new object of the kind on the page, as the palette makes it.
    QWidget& addObject(TObjectKind kind, A_CForm* page = nullptr)
    {
        A_CForm& on = page ? *page : *mainPage;
        QWidget* object = factory.create(kind, QPoint(16, 24), *on.Window);
        return *object;
    }

    void pageFreed(A_CForm& page) override { delete page.Window.data(); }

    // Before the document: the design windows use them until they go with it.
    TDesignerSettings settings;
    TDesignContext context;
    TDesignerDocument document;
    TObjectFactory factory;
    TPropertyGrid grid;
    A_CForm* mainPage = nullptr;
};

// A grid project in a base folder of its own with the grid's value pickers,
// for tests that work a row's "..." button.
class TGridPickerTest : public ::testing::Test {
protected:
    TGridPickerTest()
        : m_project(m_base.path())
        , m_pickers(m_project.grid)
    {
    }

    // A new object of the kind, shown in the grid.
    QWidget& show(TObjectKind kind)
    {
        QWidget& object = m_project.addObject(kind);
        m_project.grid.showObject(object, *m_project.mainPage);
        return object;
    }

    void press(const char* label) { m_project.grid.pressEditButton(m_project.grid.rowOf(label)); }
    QString value(const char* label) { return m_project.grid.valueAt(m_project.grid.rowOf(label)); }

    QTemporaryDir m_base;
    TGridProject m_project;
    TValuePickers m_pickers;
};

// The sheet as readable lines: label | value | cell, with the pick list of
// the list cells (long lists by their first entries and their length).
inline QStringList readableSheet(const std::vector<TSheetRow>& rows)
{
    static const char* const kinds[] = {"text",   "choice",          "choice or typed",
                                        "dialog", "dialog or typed", "read-only"};
    QStringList lines;
    for (const TSheetRow& row : rows) {
        QString cell = QLatin1String(kinds[static_cast<int>(row.kind)]);
        if (!row.pickList.isEmpty()) {
            const QStringList shown =
                row.pickList.size() > 8 ? row.pickList.mid(0, 3) : row.pickList;
            cell += u": " + shown.join(QStringLiteral(", "));
            if (row.pickList.size() > 8)
                cell += QStringLiteral(" ... (%1 entries)").arg(row.pickList.size());
        }
        lines.append(row.label + u" | " + row.value + u" | " + cell);
    }
    return lines;
}
