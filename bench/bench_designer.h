#pragma once

#include "designer/main_form.h"
#include "generated_project.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

// The real designer started from a folder of its own, with a small start
// project so that the start does not wait in the new-project wizard.
class TBenchDesigner {
public:
    TBenchDesigner()
    {
        QFile executable(m_folder.filePath(QStringLiteral("Quillmere")));
        executable.open(QIODevice::WriteOnly);
        executable.close();
        TDesignerStart start;
        start.executablePath = executable.fileName();
        start.showSplash = false;
        TGeneratedProject(1, 1).writeTo(m_folder.filePath(QStringLiteral("CDROM")));
        m_form = std::make_unique<TMainForm>(start);
        m_form->show();
    }

    TMainForm& form() const { return *m_form; }

private:
    QTemporaryDir m_folder;
    std::unique_ptr<TMainForm> m_form;
};
