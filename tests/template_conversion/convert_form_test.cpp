/*
 * Drives the conversion window against a temporary designer folder and checks its widgets, its
 * progress display and the files it rewrites. The fixture writes plain-text samples and hands the
 * folder to the form; the tests then find child widgets by object name or caption and convert
 * through convert() or button clicks. Whether a file ended up packed is judged from its first
 * bytes on disk. The unattended test builds a form and folder of its own, because that run takes
 * the folder as an argument and does its work only once the event loop runs.
 */
#include "template_conversion/convert_form.h"

#include "designer_folder.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

class ConvertWindow : public ::testing::Test {
protected:
    // Declared before the form so that it is destroyed after it: the folder is removed only when
    // the form is gone.
    QTemporaryDir m_designer;
    TConvertForm m_form;

    void SetUp() override
    {
        // One page, one object and two project files give the maxima 1, 1 and 2 and the total of 4
        // that LabelsAndBarsFollowTheRun expects.
        writeBytes(m_designer.filePath("Option/Pages/Main Page/001"), sample::pageTemplate);
        writeBytes(m_designer.filePath("Option/Objects/Labels/Label001"), sample::labelBlock);
        writeBytes(m_designer.filePath("CDROM/AutoRunSrc/AutoRunSrc.bin"), sample::projectFile);
        writeBytes(m_designer.filePath("CDROM/AutoRunSrc/MainPage"), sample::labelBlock);
        m_form.setDesignerFolder(m_designer.path());
    }

    // Null when no child has that object name.
    QLabel* label(const QString& name) const { return m_form.findChild<QLabel*>(name); }
    QProgressBar* bar(const QString& name) const { return m_form.findChild<QProgressBar*>(name); }
    QPushButton* button(const QString& caption) const
    {
        for (QPushButton* candidate : m_form.findChildren<QPushButton*>())
            if (candidate->text() == caption)
                return candidate;
        return nullptr;
    }
    bool hasLabelText(const QString& text) const
    {
        for (const QLabel* candidate : m_form.findChildren<QLabel*>())
            if (candidate->text() == text)
                return true;
        return false;
    }
    // The samples begin with an object line or a marker byte.
    bool isPacked(const QString& relative) const
    {
        // Everything that does not start like a sample counts as packed, even an empty file, so
        // ask only about files known to hold a sample.
        const QByteArray bytes = readBytes(m_designer.filePath(relative));
        return !bytes.startsWith("object") && !bytes.startsWith('\xAA');
    }
};

TEST_F(ConvertWindow, ShowsItsLabelsBarsAndButtonsAndStaysOnTop)
{
    EXPECT_EQ(m_form.windowTitle(), "Convert Template");
    EXPECT_TRUE(m_form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    ASSERT_TRUE(label("Label1"));
    ASSERT_TRUE(label("Label2"));
    EXPECT_EQ(label("Label1")->text(), "Label1");
    EXPECT_EQ(label("Label2")->text(), "Label2");
    EXPECT_TRUE(hasLabelText("All:"));
    EXPECT_TRUE(hasLabelText("Current:"));
    EXPECT_TRUE(bar("AllBar"));
    EXPECT_TRUE(bar("CurrentBar"));
    EXPECT_TRUE(button("To Text"));
    EXPECT_TRUE(button("Text To Temp"));
}

TEST_F(ConvertWindow, LabelsAndBarsFollowTheRun)
{
    QStringList overallSteps;
    // The label and the maximum are read at the moment the value changes, so an entry such as
    // "CDROM Template 1/2" proves that both were set before the bar moved.
    QObject::connect(bar("AllBar"), &QProgressBar::valueChanged, [&](int value) {
        overallSteps << QStringLiteral("%1 %2/%3")
                            .arg(label("Label1")->text())
                            .arg(value)
                            .arg(bar("AllBar")->maximum());
    });
    QStringList currentSteps;
    QObject::connect(bar("CurrentBar"), &QProgressBar::valueChanged, [&](int value) {
        currentSteps << QStringLiteral("%1 %2/%3")
                            .arg(label("Label2")->text())
                            .arg(value)
                            .arg(bar("CurrentBar")->maximum());
    });
    // Children of a window that is not shown report isVisible() as false, so without this the
    // later check that CurrentBar is visible could not pass.
    m_form.show();

    const TConversionSummary summary = m_form.convert(TConversionDirection::TextToTemp);
    EXPECT_EQ(summary.converted, 4);
    EXPECT_TRUE(overallSteps.contains("Pages Template 1/1"));
    EXPECT_TRUE(overallSteps.contains("Objects Template 1/1"));
    EXPECT_TRUE(overallSteps.contains("CDROM Template 1/2"));
    EXPECT_TRUE(overallSteps.contains("CDROM Template 2/2"));
    EXPECT_LT(overallSteps.indexOf("Pages Template 1/1"),
              overallSteps.indexOf("CDROM Template 2/2"));
    EXPECT_TRUE(currentSteps.contains("Main Page 1/1"));
    EXPECT_TRUE(currentSteps.contains("Labels 1/1"));
    // The last phase leaves its label standing. Packing shows neither group nor current bar in a
    // folder phase, so both are hidden at the end.
    EXPECT_EQ(label("Label1")->text(), "Example7 Template");
    EXPECT_FALSE(label("Label2")->isVisible());
    EXPECT_FALSE(bar("CurrentBar")->isVisible());
    EXPECT_TRUE(isPacked("CDROM/AutoRunSrc/MainPage"));

    // Expanding keeps the current bar in folder phases and hides only the group label.
    m_form.convert(TConversionDirection::ToText);
    EXPECT_FALSE(label("Label2")->isVisible());
    EXPECT_TRUE(bar("CurrentBar")->isVisible());
    EXPECT_FALSE(isPacked("CDROM/AutoRunSrc/MainPage"));
}

TEST_F(ConvertWindow, ButtonsConvertTheDesignerFolder)
{
    m_form.show();
    button("Text To Temp")->click();
    EXPECT_TRUE(isPacked("Option/Pages/Main Page/001"));
    EXPECT_TRUE(isPacked("Option/Objects/Labels/Label001"));
    // click() does nothing on a disabled button, so this step also needs the first run to have
    // enabled the buttons again.
    button("To Text")->click();
    EXPECT_FALSE(isPacked("Option/Pages/Main Page/001"));
    EXPECT_FALSE(isPacked("Option/Objects/Labels/Label001"));
    EXPECT_TRUE(button("To Text")->isEnabled());
    EXPECT_TRUE(button("Text To Temp")->isEnabled());
}

TEST(UnattendedConversion, HidesTheButtonsPacksOnceTheLoopRunsAndReportsTheEnd)
{
    QTemporaryDir designer;
    writeBytes(designer.filePath("Example2/AutoRunSrc/AutoRunSrc.bin"), sample::projectFile);
    TConvertForm form;
    // Set up before the run is started, so that the signal cannot be missed.
    QSignalSpy finished(&form, &TConvertForm::unattendedRunFinished);

    form.convertUnattended(designer.path());
    EXPECT_TRUE(form.isVisible());
    for (const QPushButton* button : form.findChildren<QPushButton*>())
        EXPECT_FALSE(button->isVisible()) << button->text().toStdString();
    EXPECT_EQ(form.designerFolder(), designer.path());
    // Still plain: the call has only shown the window and taken the folder, and packing waits for
    // the event loop.
    EXPECT_EQ(readBytes(designer.filePath("Example2/AutoRunSrc/AutoRunSrc.bin")),
              sample::projectFile);

    // wait() runs the event loop and returns false if no signal comes within 60 seconds.
    ASSERT_TRUE(finished.wait(60000));
    EXPECT_EQ(unpacked(readBytes(designer.filePath("Example2/AutoRunSrc/AutoRunSrc.bin"))),
              withCrLf(sample::projectFile));
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect centres are whole pixels, so rounding may put the window one pixel off in each
    // direction.
    EXPECT_LE((form.frameGeometry().center() - desktop.center()).manhattanLength(), 2);
}

} // namespace
