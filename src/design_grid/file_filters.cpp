#include "file_filters.h"

std::vector<TFileFilter> fileFiltersOfRow(const QString& label, bool browserFileRow)
{
    if (label == u"Cursor")
        return {{"All files (*.ico;*.cur;*.ani)", "*.ico;*.cur;*.ani"},
                {"Cursor files (*.cur)", "*.cur"},
                {"Animated Cursor files (*.ani)", "*.ani"},
                {"Icons files (*.ico)", "*.ico"}};
    if (label == u"File" && browserFileRow)
        return {{"All files (*.*)", "*.*"},
                {"Web Html files (*.html)", "*.html"},
                {"Web Htm files (*.htm)", "*.Htm"},
                {"Flash files (*.swf)", "*.swf"}};
    if (label == u"Avi File")
        return {{"Video for Windows (*.avi)", "*.avi"}};
    if (label == u"Movie")
        return {{"Flash (*.swf)", "*.swf"}};
    if (label == u"FileName")
        return {{"All files (*.*)", "*.*"},
                {"Wave files (*.wav)", "*.wav"},
                {"Midi files (*.mid)", "*.mid"},
                {"Video for Windows (*.avi)", "*.avi"}};
    return {};
}

QStringList qtNameFilters(const std::vector<TFileFilter>& filters)
{
    // Qt reads the patterns from the last brackets, separated by blanks.
    QStringList names;
    for (const TFileFilter& filter : filters) {
        const QString patterns = QString(filter.pattern).replace(u';', u' ');
        const QString shown = filter.description.endsWith(u')')
                                  ? filter.description.left(filter.description.lastIndexOf(u'('))
                                  : filter.description + u' ';
        names.append(shown + u'(' + patterns + u')');
    }
    return names;
}
