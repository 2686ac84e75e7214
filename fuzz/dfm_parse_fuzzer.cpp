// Component text parsed into its object tree alone, without making any
// control: the tokens, quoted runs, continued strings, sets, collections and
// the nesting of objects. Any bytes are either parsed or refused with
// TDfmError; run with a large -max_len so that deep nesting is reachable.
#include "fuzz_support.h"
#include "objects/dfm_text_reader.h"
#include "objects/dfm_value.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    startFuzzApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    try {
        readDfmText(fuzzInput(data, size));
    } catch (const TDfmError&) {
    }
    return 0;
}
