/*
 * Tests file names and paths against the Joliet limits and turns each breach under a folder into
 * one problem entry.
 */
#include "joliet_names.h"

#include <QDir>
#include <QDirIterator>

QString jolietNameFault(const QString& name)
{
    if (name.size() > JolietNameLimit)
        return QStringLiteral("the name is longer than %1 characters").arg(JolietNameLimit);
    // Control characters are shown as hex, so a tab reads as \x09 rather than breaking the
    // message.
    for (const QChar c : name) {
        // The characters Joliet reserves, and control characters.
        if (c.unicode() < 0x20 || QStringLiteral("*/:;?\\").contains(c))
            return QStringLiteral("the name holds the character '%1'")
                .arg(c.unicode() < 0x20 ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16,
                                                                       QLatin1Char('0'))
                                        : QString(c));
    }
    return {};
}

std::vector<TDiscProblem> checkJolietNames(const QString& folder)
{
    std::vector<TDiscProblem> problems;
    const QDir root(folder);
    // Hidden and system entries are listed too, as they would otherwise go unreported.
    QDirIterator entries(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden |
                                     QDir::System,
                         QDirIterator::Subdirectories);
    QStringList found;
    while (entries.hasNext())
        found += root.relativeFilePath(entries.next());
    // QDirIterator promises no order, so sorting keeps the report stable.
    found.sort();
    for (const QString& path : found) {
        // Only the last component is tested, since parent folders are entries of their own. A name
        // fault hides a path fault.
        QString fault = jolietNameFault(path.section(QLatin1Char('/'), -1));
        if (fault.isEmpty() && path.size() > JolietPathLimit)
            fault = QStringLiteral("the path is longer than %1 characters").arg(JolietPathLimit);
        if (!fault.isEmpty())
            problems.push_back({{}, {}, QStringLiteral("%1: %2 for a disc image").arg(path, fault)});
    }
    return problems;
}
