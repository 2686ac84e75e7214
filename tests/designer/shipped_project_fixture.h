#pragma once

#include "designer_fixture.h"

#include "support/recording_dialog_service.h"
#include "support/recording_message_service.h"
#include "support/recording_shell_service.h"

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

    TDesignerFolder m_folder;
    TRecordingMessageService m_messages;
    TRecordingDialogService m_dialogs;
    TRecordingShellService m_shell;
    QString m_base;
    std::unique_ptr<TMainForm> m_form;
};
