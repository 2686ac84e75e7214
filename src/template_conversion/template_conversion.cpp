/*
 * Converts the files of a designer folder phase by phase, in the order conversionPhases lists
 * them, and tells an observer about each step as it happens. One TPhaseRunner serves the whole
 * run, so its counts add up over all phases. A grouped phase goes through the subfolders of its
 * folder, any other through the files directly in it. A file that fails is counted and reported,
 * and the run goes on with the next.
 */
#include "template_conversion.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The listing is complete before the first file is converted, so files that appear in the folder
// meanwhile do not join the loop. A folder that does not exist gives an empty list.
QFileInfoList plainFilesOf(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
}

QFileInfoList groupsOf(const QString& folder)
{
    // Without NoDotAndDotDot the folder itself and its parent would be taken for groups and their
    // files converted too.
    return QDir(folder).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot,
                                      QDir::Name | QDir::IgnoreCase);
}

class TPhaseRunner {
public:
    TPhaseRunner(TConversionDirection direction, TConversionObserver& observer)
        : m_direction(direction)
        , m_observer(observer)
    {
    }

    // The overall bar counts groups and the current bar the files of one group. Each step is
    // reported before its work: with 3 groups the overall bar goes 0, 1, 2, 3 and stands full
    // while the third is still being converted.
    void runTemplatePhase(const TConversionPhase& phase, const QString& folder)
    {
        m_observer.phaseStarted(phase.label, {});
        const QFileInfoList groups = groupsOf(folder);
        const int groupCount = int(groups.size());
        m_observer.overallProgress(0, groupCount);
        for (int g = 0; g < groupCount; ++g) {
            m_observer.groupStarted(groups[g].fileName());
            m_observer.overallProgress(g + 1, groupCount);
            const QFileInfoList files = plainFilesOf(groups[g].filePath());
            const int fileCount = int(files.size());
            m_observer.currentProgress(0, fileCount);
            for (int f = 0; f < fileCount; ++f) {
                m_observer.currentProgress(f + 1, fileCount);
                convert(files[f], phase.groupMark);
            }
        }
    }

    // Here the overall bar counts files. currentProgress is not called, so a current bar left
    // standing keeps the values of the last group before it.
    void runFolderPhase(const TConversionPhase& phase, const QString& folder)
    {
        // Packing hides the bar of the current group as well; expanding
        // leaves it standing.
        const TPhaseLayout layout{false, m_direction == TConversionDirection::ToText};
        m_observer.phaseStarted(phase.label, layout);
        const QFileInfoList files = plainFilesOf(folder);
        const int fileCount = int(files.size());
        m_observer.overallProgress(0, fileCount);
        for (int f = 0; f < fileCount; ++f) {
            m_observer.overallProgress(f + 1, fileCount);
            // The mark is chosen for each file by its name, where a template phase uses one mark
            // for all its files.
            convert(files[f], projectFileMark(files[f].fileName()));
        }
    }

    const TConversionSummary& summary() const { return m_summary; }

private:
    TConversionDirection m_direction;
    TConversionObserver& m_observer;
    TConversionSummary m_summary;

    // Both directions give the same kind of outcome. It is counted before the observer hears of
    // it.
    void convert(const QFileInfo& file, TPlainTextMark mark)
    {
        const TFileOutcome outcome = m_direction == TConversionDirection::TextToTemp
                                         ? packTemplateFile(file.filePath(), mark)
                                         : expandTemplateFile(file.filePath(), mark);
        switch (outcome) {
        case TFileOutcome::Converted:
            ++m_summary.converted;
            break;
        case TFileOutcome::AlreadyInForm:
            ++m_summary.alreadyInForm;
            break;
        case TFileOutcome::Empty:
            ++m_summary.empty;
            break;
        case TFileOutcome::Failed:
            ++m_summary.failed;
            break;
        }
        m_observer.fileHandled(file.filePath(), outcome);
    }
};

} // namespace

QList<TConversionPhase> conversionPhases()
{
    QList<TConversionPhase> phases{
        {QStringLiteral("Pages Template"), QStringLiteral("Option/Pages"), true,
         TPlainTextMark::PageBlock},
        {QStringLiteral("Objects Template"), QStringLiteral("Option/Objects"), true,
         TPlainTextMark::ObjectBlock},
        {QStringLiteral("CDROM Template"), QStringLiteral("CDROM/AutoRunSrc"), false, {}},
    };
    // Example 1 gives the label "Example1 Template" and the folder "Example1/AutoRunSrc". The mark
    // stays at its default, as a phase without groups does not read it.
    for (int example = 1; example <= 7; ++example) {
        const QString name = QStringLiteral("Example") + QString::number(example);
        phases.append(
            {name + QStringLiteral(" Template"), name + QStringLiteral("/AutoRunSrc"), false, {}});
    }
    return phases;
}

TConversionSummary convertTemplates(const QString& designerFolder, TConversionDirection direction,
                                    TConversionObserver& observer)
{
    TPhaseRunner runner(direction, observer);
    const QDir base(designerFolder);
    for (const TConversionPhase& phase : conversionPhases()) {
        // This only joins the paths; if the folder is missing, its phase still starts and reports
        // 0 of 0.
        const QString folder = base.filePath(phase.folder);
        if (phase.grouped)
            runner.runTemplatePhase(phase, folder);
        else
            runner.runFolderPhase(phase, folder);
    }
    return runner.summary();
}
