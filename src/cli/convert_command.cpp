/*
 * Runs the template converter over a folder and prints its progress as text. convertTemplates
 * calls back into TConversionPrinter for phases, groups and files, and returns the totals, from
 * which convertCommand prints a closing line and derives the exit code. The printer carries state
 * between callbacks: a group's name waits until the overall progress step supplies its number.
 */
#include "convert_command.h"

#include <QDir>
#include <QFileInfo>

namespace {

// The same outcome reads differently by direction: Converted is "packed" towards the temp form and
// "expanded" towards text.
QString outcomeText(TFileOutcome outcome, TConversionDirection direction)
{
    const bool packing = direction == TConversionDirection::TextToTemp;
    switch (outcome) {
    case TFileOutcome::Converted:
        return packing ? QStringLiteral("packed") : QStringLiteral("expanded");
    case TFileOutcome::AlreadyInForm:
        return packing ? QStringLiteral("already packed") : QStringLiteral("already text");
    case TFileOutcome::Empty:
        return QStringLiteral("empty, skipped");
    case TFileOutcome::Failed:
        return packing ? QStringLiteral("FAILED, left as it was")
                       : QStringLiteral("FAILED: does not unpack, left as it was");
    }
    return {};
}

// Prints the run as lines: the phase, "[n/m] group" per group, one line per
// file below it.
class TConversionPrinter : public TConversionObserver {
public:
    TConversionPrinter(TConversionDirection direction, QTextStream& out)
        : m_direction(direction)
        , m_out(out)
    {
    }

    void phaseStarted(const QString& label, TPhaseLayout) override { m_out << label << '\n'; }
    // The group's number comes with the overall bar's step that follows.
    void groupStarted(const QString& group) override { m_pendingGroup = group; }
    void overallProgress(int value, int maximum) override
    {
        // Only the first step after a group start prints. With group "Menus" pending,
        // overallProgress(2, 5) writes "  [2/5] Menus" and clears the name, so further steps stay
        // silent until another group starts.
        if (m_pendingGroup.isEmpty())
            return;
        m_out << "  [" << value << '/' << maximum << "] " << m_pendingGroup << '\n';
        m_pendingGroup.clear();
    }
    // Progress within a group is dropped, as fileHandled already gives a line for each file it is
    // told of.
    void currentProgress(int, int) override {}
    void fileHandled(const QString& path, TFileOutcome outcome) override
    {
        m_out << "    " << QFileInfo(path).fileName() << ": " << outcomeText(outcome, m_direction)
              << '\n';
    }

private:
    TConversionDirection m_direction;
    QTextStream& m_out;
    QString m_pendingGroup;
};

} // namespace

std::optional<TConversionDirection> conversionDirectionOption(const QString& option)
{
    if (option == QLatin1String("--to-text"))
        return TConversionDirection::ToText;
    if (option == QLatin1String("--to-temp"))
        return TConversionDirection::TextToTemp;
    return std::nullopt;
}

int convertCommand(TConversionDirection direction, const QString& folder, QTextStream& out,
                   QTextStream& errors)
{
    // Also catches a path that names a file, since isDir() is false for that as well as for a
    // missing entry.
    if (!QFileInfo(folder).isDir()) {
        errors << folder << ": no such folder" << Qt::endl;
        return 1;
    }
    TConversionPrinter printer(direction, out);
    const TConversionSummary summary =
        convertTemplates(QDir(folder).absolutePath(), direction, printer);
    out << summary.converted << " converted, " << summary.alreadyInForm << " already in form, "
        << summary.empty << " empty, " << summary.failed << " failed" << Qt::endl;
    // Empty files and files already in form do not count as failures, so converting the same
    // folder again can still exit with 0.
    return summary.failed > 0 ? 1 : 0;
}
