#pragma once

#include "controls/custom_hint_label.h"

#include <QDialog>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QSpinBox;
class TColourBox;
class TCustomhint;

// "Project Options": the project title and the project's hint settings.
// It edits a copy of the settings, so that Cancel or the close box leave the
// project as it was; while it is open the designer's own hints preview the
// settings being edited, and when it closes they go back to the platform's.
class TProjectOptionsForm : public QDialog {
    Q_OBJECT
public:
    explicit TProjectOptionsForm(QWidget* parent = nullptr);
    ~TProjectOptionsForm() override;

    // Fills the dialog from `settings`.
    void load(const TCustomHintLabel& settings);
    // The settings as the dialog left them; what OK stores.
    const TCustomHintLabel& edited() const { return m_edited; }

    // The font dialog, from the sample panel or the "Select Font..." button.
    void chooseHintFont();

    void accept() override;
    void done(int result) override;

private:
    QGroupBox* buildApplicationGroup();
    QGroupBox* buildHintGroup();
    // Every control of the hint group follows the check box.
    void enableHintControls();
    // A control changed: the settings and the preview take it at once.
    void takeLiveChange();
    void showPreview();
    void endPreview();

    TCustomHintLabel m_edited;
    QPointer<TCustomhint> m_preview;

    QLineEdit* m_title = nullptr;
    QGroupBox* m_hintGroup = nullptr;
    QCheckBox* m_useCustomHint = nullptr;
    QComboBox* m_direction = nullptr;
    TColourBox* m_colour = nullptr;
    TColourBox* m_borderColour = nullptr;
    TColourBox* m_shadowColour = nullptr;
    QLabel* m_fontSample = nullptr;
    QSpinBox* m_pauseTime = nullptr;
    QSpinBox* m_hidePauseTime = nullptr;
    QLabel* m_testHint = nullptr;
};

// The direction's text ("UpRight", "UpLeft", "DownRight", "DownLeft"); empty
// for a value outside them.
QString hintDirectionText(int direction);
// Exact comparison; any other text gives the first direction.
int hintDirectionFromText(const QString& text);
