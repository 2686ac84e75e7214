#pragma once

#include "designer_fixture.h"

#include "designer/design_glass.h"
#include "designer/design_pages.h"
#include "designer/edit_form.h"
#include "designer/grab_controller.h"
#include "designer/grid_size_dialog.h"
#include "designer/object_list.h"
#include "designer/object_list_entry.h"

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
};
