#pragma once

#include "designer_fixture.h"
#include "surface_fixture.h"

#include "design_editing/object_list.h"
#include "design_editing/object_list_entry.h"
#include "design_editors/grid_form.h"
#include "design_surface/design_glass.h"
#include "design_surface/design_pages.h"
#include "design_surface/edit_form.h"
#include "design_surface/object_palette.h"
#include "design_surface/resizer.h"

#include "support/recording_dialog_service.h"
#include "support/recording_message_service.h"
#include "support/recording_shell_service.h"

#include <QComboBox>
#include <QSpinBox>

// The designer started in a folder of its own on a copy of a shipped
// project, with what it tells, asks and opens recorded. The services are
// made before the designer, which finds them when it starts.
class TShippedProjectTest : public ::testing::Test {
protected:
    void SetUp() override { startOn(QStringLiteral("CDROM")); }

    // For fixtures that prepare the folder first. The designer opens its
    // own shipped project unless the settings name another.
    void startOn(const QString& project)
    {
        m_base = m_folder.addShippedProject(project);
        if (project != u"CDROM")
            writeFile(m_folder.settingsFile(),
                      "[Start]\r\nDefaultPath=" + m_base.toUtf8() + "\r\n");
        m_form = startDesigner(m_folder);
    }

    // Option > Grid Size, answered with the two steps.
    void chooseGridSize(int gridX, int gridY)
    {
        m_dialogs.answers.push_back([gridX, gridY](QDialog& dialog) {
            auto& grid = dynamic_cast<TGridForm&>(dialog);
            grid.gridXBox().setValue(gridX);
            grid.gridYBox().setValue(gridY);
            return int(QDialog::Accepted);
        });
        m_form->actions().gridSize->trigger();
    }

    // The object chosen in the object list, which selects it alone and,
    // unlike a click on the page, never snaps it to the grid.
    void chooseInObjectList(const QWidget& object)
    {
        TObjectList& list = m_form->objectList();
        for (int entry = 0; entry < list.box().count(); ++entry)
            if (parseObjectListEntry(list.entryText(entry)).name == object.objectName())
                list.choose(entry);
    }

    TDesignerFolder m_folder;
    TRecordingMessageService m_messages;
    TRecordingDialogService m_dialogs;
    TRecordingShellService m_shell;
    QString m_base;
    std::unique_ptr<TMainForm> m_form;
};

// The same, with the current page's design window and the commands at hand.
class TShippedSurfaceTest : public TShippedProjectTest {
protected:
    TEditForm& current() const { return *m_form->designPages().currentForm(); }
    TResizer& resizer() const { return current().resizer(); }
    TDesignGlass& glass() const { return *current().findChild<TDesignGlass*>(); }
    const TDesignerActions& actions() const { return m_form->actions(); }

    // An object made by a palette click at the point, which leaves it selected.
    QWidget* create(int kind, QPoint at)
    {
        const size_t before = resizer().frames().size();
        m_form->palette().chooseTool(kind);
        click(glass(), at);
        EXPECT_EQ(resizer().frames().size(), before + 1) << "the page is free there";
        return current().selectedObjects().value(0);
    }

    void select(const QList<QWidget*>& objects) { selectObjects(current(), objects); }

    // Every file of the project saved from the first page.
    QMap<QString, QByteArray> save()
    {
        m_form->pageTabs().setCurrentIndex(0);
        EXPECT_TRUE(m_form->save());
        return savedProject(m_base);
    }
};
