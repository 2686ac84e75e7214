#include "file_filters.h"

std::vector<TFileFilter> fileFiltersOf(TRowPicker picker)
{
    switch (picker) {
    case TRowPicker::CursorFile:
        return {{"All files (*.ico;*.cur;*.ani)", "*.ico;*.cur;*.ani"},
                {"Cursor files (*.cur)", "*.cur"},
                {"Animated Cursor files (*.ani)", "*.ani"},
                {"Icons files (*.ico)", "*.ico"}};
    case TRowPicker::WebFile:
        return {{"All files (*.*)", "*.*"},
                {"Web Html files (*.html)", "*.html"},
                {"Web Htm files (*.htm)", "*.Htm"},
                {"Flash files (*.swf)", "*.swf"}};
    case TRowPicker::ClipFile:
        return {{"Video for Windows (*.avi)", "*.avi"}};
    case TRowPicker::MovieFile:
        return {{"Flash (*.swf)", "*.swf"}};
    case TRowPicker::MediaFile:
        return {{"All files (*.*)", "*.*"},
                {"Wave files (*.wav)", "*.wav"},
                {"Midi files (*.mid)", "*.mid"},
                {"Video for Windows (*.avi)", "*.avi"}};
    default:
        return {};
    }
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
