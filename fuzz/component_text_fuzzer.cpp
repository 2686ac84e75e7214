// Component text: any bytes are either refused with TDfmError or give a
// component whose text, read again, writes the same text.
#include "fuzz_support.h"
#include "objects/component_text.h"
#include "objects/dfm_value.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    startFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::unique_ptr<QWidget> component;
    try {
        component = readComponentText(fuzzInput(data, size));
    } catch (const TDfmError&) {
        return 0;
    }
    const QByteArray written = writeComponentText(*component);
    try {
        const std::unique_ptr<QWidget> again = readComponentText(written);
        if (writeComponentText(*again) != written)
            fuzzFailure("written component text does not read back the same");
    } catch (const TDfmError&) {
        fuzzFailure("written component text is refused");
    }
    component.reset();
    finishFuzzInput();
    return 0;
}
