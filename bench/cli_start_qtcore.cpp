// The start-up baseline of quillmere-cli pack that uses Qt: a QtCore-only
// program that reads its input, packs it with zlib and saves the result.
#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <zlib.h>

int main(int argc, char** argv)
{
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    QFile input(arguments[1]);
    if (!input.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray plain = input.readAll();
    uLongf size = compressBound(uLong(plain.size()));
    QByteArray packed(qsizetype(size), Qt::Uninitialized);
    if (compress(reinterpret_cast<Bytef*>(packed.data()), &size,
                 reinterpret_cast<const Bytef*>(plain.constData()), uLong(plain.size())) != Z_OK)
        return 1;
    packed.resize(qsizetype(size));
    QSaveFile output(arguments[2]);
    if (!output.open(QIODevice::WriteOnly) || output.write(packed) != packed.size())
        return 1;
    return output.commit() ? 0 : 1;
}
