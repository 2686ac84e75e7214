#pragma once

class TMediaBackend;

// The media backend over Qt Multimedia, made on first use; the program
// installs it with installMediaBackend().
TMediaBackend& qtMediaBackend();
