#pragma once

// The commands that read components (everything but pack and unpack), in
// the library quillmere-cli loads for them: a run of one of these starts
// the widget toolkit, which the container commands never load.
#define QUILLMERE_CLI_COMMANDS_ENTRY "quillmereCliCommands"

extern "C" __attribute__((visibility("default"))) int quillmereCliCommands(int argc, char** argv);
