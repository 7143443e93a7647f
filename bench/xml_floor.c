/* The floor of any reader built on expat: parses a drawing with expat, in
 * blocks of 64 KiB, and reads cx, cy and r of every circle element with
 * strtod, doing nothing else with them. dravik --xml is measured against it.
 *
 *     xml_floor DRAWING.svg
 *
 * Prints the number of circles and the sum of their values, so that no
 * work can be left out. */
#include <expat.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

enum { BLOCK_SIZE = 64 * 1024 };

struct Totals {
    long circles;
    double sum;
};

/* Adds cx, cy and r of a circle element to the totals. */
static void XMLCALL on_start(void* data, const XML_Char* name, const XML_Char** attributes) {
    struct Totals* totals = data;
    if (strcmp(name, "circle") != 0) {
        return;
    }
    ++totals->circles;
    for (const XML_Char** pair = attributes; *pair != NULL; pair += 2) {
        const char* key = pair[0];
        if (strcmp(key, "cx") == 0 || strcmp(key, "cy") == 0 || strcmp(key, "r") == 0) {
            totals->sum += strtod(pair[1], NULL);
        }
    }
}

/* Feeds the open file to the parser; returns 0, or 1 after a message. */
static int parse_file(FILE* file, XML_Parser parser) {
    for (;;) {
        void* buffer = XML_GetBuffer(parser, BLOCK_SIZE);
        if (buffer == NULL) {
            fputs("xml_floor: out of memory\n", stderr);
            return 1;
        }
        const size_t size = fread(buffer, 1, BLOCK_SIZE, file);
        if (ferror(file)) {
            perror("xml_floor");
            return 1;
        }
        const int last = size == 0;
        if (XML_ParseBuffer(parser, (int)size, last) != XML_STATUS_OK) {
            fprintf(stderr, "xml_floor: %s at line %lu\n",
                    XML_ErrorString(XML_GetErrorCode(parser)),
                    (unsigned long)XML_GetCurrentLineNumber(parser));
            return 1;
        }
        if (last) {
            return 0;
        }
    }
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fputs("usage: xml_floor DRAWING.svg\n", stderr);
        return 2;
    }
    FILE* file = fopen(argv[1], "rb");
    if (file == NULL) {
        perror(argv[1]);
        return 1;
    }
    struct Totals totals = {0, 0.0};
    XML_Parser parser = XML_ParserCreate(NULL);
    XML_SetUserData(parser, &totals);
    XML_SetStartElementHandler(parser, on_start);
    const int status = parse_file(file, parser);
    XML_ParserFree(parser);
    fclose(file);
    if (status == 0) {
        printf("%ld circles, sum %.17g\n", totals.circles, totals.sum);
    }
    return status;
}
