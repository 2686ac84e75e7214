/*
 * Reads one component file, lists its properties and prints the text it would be saved as. The
 * bytes pass through componentTextOf, which unpacks a container if need be, then readComponentText
 * builds a live widget, and both the listing and the rewrite are made from that widget rather than
 * from the file. With check on, the rewrite is compared with the text that was parsed.
 */
#include "dfm_command.h"

#include "value_display.h"

#include "objects/class_registry.h"
#include "objects/component_text.h"
#include "storage/compressed_stream.h"

#include <QBuffer>
#include <QFile>

namespace {

// A quick sorting test that ignores leading white space and is case-sensitive. It does not
// validate: the parser still decides whether the text is a component.
bool looksLikeText(const QByteArray& bytes)
{
    return bytes.trimmed().startsWith("object");
}

// The component text of the file, unpacking it when it is a container.
std::optional<QByteArray> componentTextOf(const QString& path, QTextStream& errors)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        errors << path << ": cannot be read: " << file.errorString() << Qt::endl;
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    // The bytes are returned untrimmed, so that the later check compares against exactly what the
    // file holds.
    if (looksLikeText(bytes))
        return bytes;
    QBuffer source(&bytes);
    source.open(QIODevice::ReadOnly);
    QBuffer unpacked;
    TDecompressReport report;
    TCompressCtrl().DecompressStream(source, unpacked, report);
    if (!report.complete || !looksLikeText(unpacked.data())) {
        errors << path << ": holds neither component text nor a container of it" << Qt::endl;
        return std::nullopt;
    }
    return unpacked.data();
}

void listComponent(QWidget& component, QTextStream& out)
{
    const TClassInfo* info = TClassRegistry::instance().of(component);
    out << "class: " << info->className << "\nname: " << component.objectName() << '\n';
    for (const TDfmProperty& property : writtenProperties(*info, component))
        out << "  " << property.path << ": " << displayedValue(property.value) << '\n';
}

// Line numbers start at 1. "a\nb" against "a\nc" gives 2. When one text merely continues the
// other, as "a\nb" and "a\nb\n", the two common lines match and the result is 3, the first line
// that only one has. The texts must differ for the result to mean anything.
int firstDifferingLine(const QByteArray& a, const QByteArray& b)
{
    const QList<QByteArray> left = a.split('\n');
    const QList<QByteArray> right = b.split('\n');
    for (qsizetype i = 0; i < std::min(left.size(), right.size()); ++i)
        if (left[i] != right[i])
            return int(i + 1);
    return int(std::min(left.size(), right.size()) + 1);
}

} // namespace

int dfmCommand(const QString& path, bool check, QTextStream& out, QTextStream& errors)
{
    const std::optional<QByteArray> text = componentTextOf(path, errors);
    if (!text)
        return 1;
    std::unique_ptr<QWidget> component;
    try {
        component = readComponentText(*text);
    } catch (const TDfmError& error) {
        errors << path << ": " << error.describe() << Qt::endl;
        return 1;
    }
    listComponent(*component, out);
    const QByteArray rewritten = writeComponentText(*component);
    out << "\n" << QString::fromUtf8(rewritten);
    // Flushed before anything goes to the error stream, so that the listing comes ahead of the
    // message when both reach one terminal.
    out.flush();
    // For a packed file this compares with the unpacked text, not with the container's bytes.
    if (check && rewritten != *text) {
        errors << path << ": the rewrite differs from the input from line "
               << firstDifferingLine(rewritten, *text) << Qt::endl;
        return 1;
    }
    return 0;
}
