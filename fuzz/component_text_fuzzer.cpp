// Component text: any bytes are either refused with TDfmError or give a
// component whose written text reads back to a component that writes the
// same text again. Only the first writing may normalise: a text from
// elsewhere can hold settings that a later property overrides on reading
// (an image's sizing flags and the DisplayStyle after them), which the
// written text then shows once as read.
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
    try {
        const QByteArray written = writeComponentText(*readComponentText(
            writeComponentText(*component)));
        if (writeComponentText(*readComponentText(written)) != written)
            fuzzFailure("written component text does not read back the same");
    } catch (const TDfmError&) {
        fuzzFailure("written component text is refused");
    }
    component.reset();
    finishFuzzInput();
    return 0;
}
