// "Project Options": the title and hint settings are one undoable change that
// the project file keeps; Cancel and the close box change nothing; while the
// dialog is open the designer's hints preview the settings.
#include "design_support/designer_fixture.h"

#include "controls/application_hints.h"
#include "controls/new_hint_window.h"
#include "design_core/designer_document.h"
#include "design_editors/colour_box.h"
#include "design_editors/project_options_form.h"
#include "objects/custom_hint_label_table.h"
#include "support/recording_dialog_service.h"
#include "support/recording_message_service.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QUndoStack>

namespace {

// As a person picks an entry of a drop-down.
void pick(QComboBox& box, const QString& text)
{
    const int index = box.findText(text);
    // findText gives -1 for a missing entry. The assertion then leaves only this function and the
    // caller runs on, but the test counts as failed.
    ASSERT_GE(index, 0) << text.toStdString();
    box.setCurrentIndex(index);
    // setCurrentIndex emits no activated signal; Qt keeps that for a choice by a person, so it is
    // sent by hand.
    Q_EMIT box.activated(index);
}

// The settings as pairs of path and value, so that two states can be compared with ==. A nested
// path such as A.B is taken or left out by the copied flag of its top entry A. The pairs are
// copies, so a snapshot outlives the designer it came from.
std::vector<std::pair<QString, TDfmValue>> keptSettings(const TCustomHintLabel& settings)
{
    std::vector<std::pair<QString, TDfmValue>> kept;
    for (const TDfmProperty& property : propertySnapshot(customHintLabelTable(), &settings))
        if (customHintLabelTable().find(property.path.section(u'.', 0, 0))->copied)
            kept.emplace_back(property.path, property.value);
    return kept;
}

class ProjectOptions : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_base = m_folder.addShippedProject();
        m_form = startDesigner(m_folder);
    }

    // Refers into the document of the current m_form, so a reference kept across m_form.reset()
    // would dangle; the tests hold on to snapshots from keptSettings instead.
    TCustomHintLabel& settings() const { return m_form->document().hintSettings(); }
    QByteArray projectFile() const { return fileBytes(m_base + "/AutoRunSrc/AutoRunSrc.bin"); }

    // Opens the dialog; `fill` works on it as a person would, `result` ends it.
    void runDialog(std::function<void(QDialog&)> fill, int result = QDialog::Accepted)
    {
        // The dialog's own accept or reject runs, not just a result code, so what the form does on
        // OK or Cancel is tested too.
        m_dialogs.answers.push_back([fill, result](QDialog& dialog) {
            fill(dialog);
            if (result == QDialog::Accepted)
                dialog.accept();
            else
                dialog.reject();
            return dialog.result();
        });
        m_form->actions().projectOptions->trigger();
        // The answer leaves the queue when the dialog takes it, so an empty queue here shows that
        // the action did open the dialog.
        ASSERT_TRUE(m_dialogs.answers.empty());
    }

    static void changeEverything(QDialog& dialog)
    {
        control<QLineEdit>(dialog, "Title").setText(QStringLiteral("A New Title"));
        QCheckBox& use = control<QCheckBox>(dialog, "UseCustomHint");
        // Ticked before the rest, as a person must: while it is clear, the hint controls below are
        // disabled.
        use.setChecked(true);
        pick(control<QComboBox>(dialog, "Direction"), QStringLiteral("DownLeft"));
        pick(control<TColourBox>(dialog, "HintColor"), TColourBox::readableName(clAqua));
        pick(control<TColourBox>(dialog, "HintBorderColor"), TColourBox::readableName(clNavy));
        pick(control<TColourBox>(dialog, "HintShadowColor"), TColourBox::readableName(clBtnFace));
        control<QSpinBox>(dialog, "PauseTime").setValue(1234);
        control<QSpinBox>(dialog, "HidePauseTime").setValue(999999);
    }

    // Members are destroyed from the last to the first, so the designer goes before the recorders
    // and the folder it works with.
    TDesignerFolder m_folder;
    TRecordingMessageService m_messages;
    TRecordingDialogService m_dialogs;
    QString m_base;
    std::unique_ptr<TMainForm> m_form;
};

TEST_F(ProjectOptions, OkIsOneUndoableChangeThatTheProjectFileKeeps)
{
    // Saved once unchanged, so that later differences come from the dialog and not from the
    // designer writing the shipped file in its own way.
    m_form->save();
    const QByteArray savedBefore = projectFile();
    const auto before = keptSettings(settings());

    runDialog(&changeEverything);
    EXPECT_EQ(settings().Caption(), "A New Title");
    EXPECT_TRUE(settings().isEnabled());
    EXPECT_EQ(settings().HintDirection, 3);
    EXPECT_EQ(settings().HintColor, clAqua);
    EXPECT_EQ(settings().HintBorderColor, clNavy);
    EXPECT_EQ(settings().HintShadowColor, clBtnFace);
    EXPECT_EQ(settings().HintPauseTime, 1234);
    EXPECT_EQ(settings().HintHidePauseTime, 999999);
    EXPECT_EQ(m_form->document().undoStack().count(), 1);
    EXPECT_TRUE(m_form->document().isModified());

    m_form->save();
    const QByteArray savedAfter = projectFile();
    const auto after = keptSettings(settings());
    EXPECT_NE(savedAfter, savedBefore);

    // Read back by a designer started anew on the saved project.
    m_form.reset();
    // The old designer is destroyed first; assigning alone would start the new one while the old
    // was still alive.
    m_form = startDesigner(m_folder);
    EXPECT_EQ(keptSettings(settings()), after);
    // The mark makes the freshly loaded document count as changed for the save, which must then
    // give the same bytes: reading and writing lose nothing.
    m_form->document().markModified();
    m_form->save();
    EXPECT_EQ(projectFile(), savedAfter);

    // Undo in the first designer gives back the project as it was saved before.
    m_form.reset();
    m_form = startDesigner(m_folder);
    runDialog([](QDialog& dialog) {
        control<QLineEdit>(dialog, "Title").setText(QStringLiteral("Our Product"));
    });
    m_form->document().undoStack().undo();
    // The undo history ended with the earlier designers, so this undo reaches back to what was
    // loaded, the state in after, and not to the one in before.
    EXPECT_EQ(keptSettings(settings()), after);
    EXPECT_FALSE(m_form->document().isModified());
    EXPECT_NE(keptSettings(settings()), before);
}

TEST_F(ProjectOptions, UndoOfTheChangeSavesTheProjectByteForByte)
{
    m_form->save();
    const QByteArray savedBefore = projectFile();
    runDialog(&changeEverything);
    m_form->document().undoStack().undo();
    // The undo brought the document back to its saved state; the mark makes it count as changed
    // again for the save.
    m_form->document().markModified();
    m_form->save();
    EXPECT_EQ(projectFile(), savedBefore);
    m_form->document().undoStack().redo();
    EXPECT_EQ(settings().Caption(), "A New Title");
}

TEST_F(ProjectOptions, CancelAndTheCloseBoxChangeNothing)
{
    const auto before = keptSettings(settings());
    runDialog(&changeEverything, QDialog::Rejected);
    EXPECT_EQ(keptSettings(settings()), before);

    // Queued by hand, since runDialog ends with accept or reject and here close() has to end the
    // dialog.
    m_dialogs.answers.push_back([](QDialog& dialog) {
        changeEverything(dialog);
        dialog.close();
        return dialog.result();
    });
    m_form->actions().projectOptions->trigger();
    EXPECT_EQ(keptSettings(settings()), before);
    EXPECT_EQ(m_form->document().undoStack().count(), 0);
    EXPECT_FALSE(m_form->document().isModified());
}

TEST_F(ProjectOptions, OkWithoutAChangeLeavesTheProjectUnmodified)
{
    runDialog([](QDialog&) {});
    EXPECT_EQ(m_form->document().undoStack().count(), 0);
    EXPECT_FALSE(m_form->document().isModified());
}

TEST_F(ProjectOptions, ClearingUseCustomHintDisablesTheGroupAndKeepsTheOtherValues)
{
    settings().setEnabled(true);
    const auto before = keptSettings(settings());
    runDialog([](QDialog& dialog) {
        control<QCheckBox>(dialog, "UseCustomHint").setChecked(false);
        for (const char* name : {"Direction", "HintColor", "HintBorderColor", "HintShadowColor",
                                 "PauseTime", "HidePauseTime", "FontSample", "SelectFont"})
            EXPECT_FALSE(control<QWidget>(dialog, name).isEnabled()) << name;
        EXPECT_TRUE(control<QWidget>(dialog, "TestHint").toolTip().isEmpty());
    });
    EXPECT_FALSE(settings().isEnabled());
    // The expected state is the old snapshot with just Enabled turned to False, so a change in
    // another kept setting shows up as a difference.
    auto expected = before;
    for (auto& [path, value] : expected)
        if (path == u"Enabled")
            value = TDfmValue::fromIdentifier(QStringLiteral("False"));
    EXPECT_EQ(keptSettings(settings()), expected);
}

TEST(ProjectOptionsForm, ADirectionWithoutTextKeepsTheListsEntryAndOkStoresIt)
{
    TProjectOptionsForm form;
    TCustomHintLabel settings;
    settings.HintDirection = hdUpLeft;
    form.load(settings);
    // The list has no entry for 7, so it stays on UpLeft from the first load, and OK stores what
    // the list shows instead of the 7.
    settings.HintDirection = 7;
    form.load(settings);
    EXPECT_EQ(control<QComboBox>(form, "Direction").currentText(), "UpLeft");
    form.accept();
    EXPECT_EQ(form.edited().HintDirection, hdUpLeft);
}

TEST_F(ProjectOptions, TimesStayWithinZeroAnd999999)
{
    runDialog([](QDialog& dialog) {
        QSpinBox& pause = control<QSpinBox>(dialog, "PauseTime");
        QSpinBox& hidePause = control<QSpinBox>(dialog, "HidePauseTime");
        // The spin boxes clamp at once: -5 becomes 0 and 1000000 becomes 999999, so OK stores
        // values in range.
        pause.setValue(-5);
        hidePause.setValue(1000000);
        EXPECT_EQ(pause.value(), 0);
        EXPECT_EQ(hidePause.value(), 999999);
    });
    EXPECT_EQ(settings().HintPauseTime, 0);
    EXPECT_EQ(settings().HintHidePauseTime, 999999);
}

TEST_F(ProjectOptions, TheDesignersHintsPreviewTheSettingsOnlyWhileTheDialogIsOpen)
{
    // One shared object, so what the dialog changes here would stay for later tests if closing did
    // not put it back.
    TApplicationHints& hints = TApplicationHints::instance();
    runDialog([&hints](QDialog& dialog) {
        control<QCheckBox>(dialog, "UseCustomHint").setChecked(true);
        control<QSpinBox>(dialog, "PauseTime").setValue(777);
        EXPECT_EQ(hints.HintPause, 777);
        EXPECT_NE(dynamic_cast<TNewHint*>(hints.hintWindow()), nullptr);
        EXPECT_EQ(control<QWidget>(dialog, "TestHint").toolTip(), "Test Hint");
        control<QCheckBox>(dialog, "UseCustomHint").setChecked(false);
        EXPECT_EQ(dynamic_cast<TNewHint*>(hints.hintWindow()), nullptr);
        EXPECT_EQ(hints.HintPause, 500);
        // Switched on again so that the dialog closes with OK while the preview is active; the
        // checks below then show that closing ends it.
        control<QCheckBox>(dialog, "UseCustomHint").setChecked(true);
    });
    EXPECT_EQ(dynamic_cast<TNewHint*>(hints.hintWindow()), nullptr);
    EXPECT_EQ(hints.HintPause, 500);
    EXPECT_EQ(hints.HintHidePause, 2000);
}

} // namespace
