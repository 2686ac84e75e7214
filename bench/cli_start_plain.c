/* The start-up baselines of quillmere-cli pack: a plain C program that
 * packs its input with zlib into its output in one go. */
#include <stdio.h>
#include <stdlib.h>
#include <zlib.h>

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    FILE* in = fopen(argv[1], "rb");
    if (!in)
        return 1;
    unsigned char input[65536];
    const size_t size = fread(input, 1, sizeof input, in);
    fclose(in);
    uLongf packedSize = compressBound(size);
    unsigned char* packed = malloc(packedSize);
    if (!packed || compress(packed, &packedSize, input, size) != Z_OK)
        return 1;
    FILE* out = fopen(argv[2], "wb");
    if (!out || fwrite(packed, 1, packedSize, out) != packedSize || fclose(out) != 0)
        return 1;
    free(packed);
    return 0;
}
