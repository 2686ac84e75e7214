// Rich text: any stream, as bytes and as the text of a stored object, is
// read into a document without a fault, in bounded time and memory.
#include "fuzz_support.h"
#include "richtext/rtf_reader.h"

#include <QTextDocument>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    startFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray stream = fuzzInput(data, size);
    QTextDocument document;
    readRichText(stream, document);
    QTextDocument fromText;
    readRichText(QString::fromUtf8(stream), fromText);
    finishFuzzInput();
    return 0;
}
