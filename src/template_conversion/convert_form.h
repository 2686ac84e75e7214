#pragma once

#include "template_conversion.h"

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

// The window that turns the shipped templates and examples between their
// plain-text and packed forms, showing the phase, the group and two bars
// while it works.
class TConvertForm : public QDialog, private TConversionObserver {
    Q_OBJECT
public:
    explicit TConvertForm(QWidget* parent = nullptr);

    // The folder whose templates and examples the buttons convert.
    void setDesignerFolder(const QString& folder) { m_designerFolder = folder; }
    const QString& designerFolder() const { return m_designerFolder; }

    // Converts every file of the designer folder, showing the progress.
    TConversionSummary convert(TConversionDirection direction);

    // The conversion switch's run: hides both buttons, shows the window and,
    // once the event loop runs, packs every plain-text file of the folder,
    // then reports that it is done.
    void convertUnattended(const QString& designerFolder);

Q_SIGNALS:
    void unattendedRunFinished();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString m_designerFolder;
    QLabel* m_phaseLabel;
    QLabel* m_groupLabel;
    QProgressBar* m_overallBar;
    QLabel* m_currentCaption;
    QProgressBar* m_currentBar;
    QPushButton* m_toTextButton;
    QPushButton* m_textToTempButton;

    void phaseStarted(const QString& label, TPhaseLayout layout) override;
    void groupStarted(const QString& group) override;
    void overallProgress(int value, int maximum) override;
    void currentProgress(int value, int maximum) override;
    void fileHandled(const QString& path, TFileOutcome outcome) override;

    // Lets the window paint what changed while the run holds the thread.
    void showProgress();
};
