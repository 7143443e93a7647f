// Entities that no declaration defines, in a drawing whose DTD expat cannot
// see whole (an external subset, or a parameter entity that is not read):
// expat then takes them for declared elsewhere and leaves them out without
// an error, silently in attribute values. Each one gets a note.

#include "support/xml_reading.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using Events = std::vector<std::string>;

// One drawing and the full list of events it must give, notes and circles together, in order.
struct EntityCase {
    std::string_view name;
    std::string drawing;
    Events events;
};

const std::string EXTERNAL = "<?xml version=\"1.0\"?>\n<!DOCTYPE svg SYSTEM \"svg.dtd\">\n";

std::string left_out(std::string_view where, std::string_view entity) {
    return "note drawing.svg:" + std::string(where) + ": the entity &" + std::string(entity) +
           "; has no declaration that dravik reads (part of the DTD is outside the drawing) and "
           "is left out";
}

// The note for a reference inside an attribute value. Its place is where the element's tag starts,
// not the reference, so the attribute's name is given as well.
std::string in_value(std::string_view where, std::string_view attribute, std::string_view entity) {
    return "note drawing.svg:" + std::string(where) + ": " + std::string(attribute) +
           ": the entity &" + std::string(entity) +
           "; has no declaration that dravik reads (part of the DTD is outside the drawing) and "
           "is left out";
}

TEST(UndeclaredEntities, EveryEntityLeftOutGetsANote) {
    // Notes on left-out entities come before the element's own event, in the order in which the
    // references are written: r="&a;&b;3" gives a, then b, and the circle is still drawn with
    // radius 3. A reference is judged by the source and not by the finished value: "2&#38;n;"
    // turns into the text "2&n;" and gets no entity note, only the one about the number. Names are
    // reported in UTF-8 whatever the drawing's encoding, so the byte E8 of ISO-8859-1 shows up as
    // C3 A8.
    const std::vector<EntityCase> cases{
        {"a value of nothing but the entity",
         EXTERNAL + "<svg>\n<circle cx=\"&n;\"/>\n</svg>",
         {in_value("4:1", "cx", "n"),
          "note drawing.svg:4:1: cx=\"\" is not a number dravik can place", "unknown"}},
        {"a value that still reads",
         EXTERNAL + "<svg>\n<circle cx=\"1&n;\" cy='2' r=\"&a;&b;3\"/>\n</svg>",
         {in_value("4:1", "cx", "n"), in_value("4:1", "r", "a"), in_value("4:1", "r", "b"),
          circle_event(1, 2, 3)}},
        {"text",
         EXTERNAL + "<svg>\n<desc>a &m; b</desc><circle cx=\"1\"/>\n</svg>",
         {left_out("4:9", "m"), circle_event(1, 0, 0)}},
        {"a declaration after a parameter entity that is not read",
         "<!DOCTYPE svg [<!ENTITY % p SYSTEM \"p.ent\"> %p; <!ENTITY n \"5\">]>\n"
         "<svg><circle cx=\"2\" cy=\"&n;\"/></svg>",
         {in_value("2:6", "cy", "n"),
          "note drawing.svg:2:6: cy=\"\" is not a number dravik can place", "unknown"}},
        {"declared, predefined and character references",
         "<!DOCTYPE svg SYSTEM \"svg.dtd\" [<!ENTITY n \"5\"><!ENTITY e \"\">]>\n"
         "<svg><circle cx=\"&n;&e;\" cy=\"&#49;&#x32;\" id=\"&lt;&gt;&amp;&apos;&quot;\" "
         "r='\"&n;\"'/>&n;&e;&amp;</svg>",
         {"note drawing.svg:2:6: r=\"\"5\"\" is not a number dravik can place", "unknown"}},
        {"a reference written in a value that is not the entity's",
         EXTERNAL + "<svg><circle cx=\"1\" title=\"&amp;n;\" cy=\"2&#38;n;\"/></svg>",
         {"note drawing.svg:3:6: cy=\"2&n;\" is not a number dravik can place", "unknown"}},
        {"quotes of the other kind inside values",
         EXTERNAL + "<svg><circle title=\"'&n;'\" cx='\"&m;\"'/></svg>",
         {in_value("3:6", "title", "n"), in_value("3:6", "cx", "m"),
          "note drawing.svg:3:6: cx=\"\"\"\" is not a number dravik can place", "unknown"}},
        {"names beyond ASCII, in UTF-8",
         "<!DOCTYPE svg SYSTEM \"svg.dtd\" [<!ENTITY \xC3\xA9 \"5\">]>\n"
         "<svg><circle cx=\"&\xC3\xA9;\" cy=\"&\xC3\xA8;1\"/></svg>",
         {in_value("2:6", "cy", "\xC3\xA8"), circle_event(5, 1, 0)}},
        {"names beyond ASCII, in ISO-8859-1",
         "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
         "<!DOCTYPE svg SYSTEM \"svg.dtd\" [<!ENTITY \xE9 \"5\">]>\n"
         "<svg><circle cx=\"&\xE9;\" cy=\"&\xE8;1\"/></svg>",
         {in_value("3:6", "cy", "\xC3\xA8"), circle_event(5, 1, 0)}},
        // With the whole DTD in the drawing, expat refuses the reference itself.
        {"no note where no entity is left out",
         "<?xml version=\"1.0\" standalone=\"yes\"?>\n<!DOCTYPE svg [<!ENTITY n \"5\">]>\n"
         "<svg><circle cx=\"&n;\"/></svg>",
         {circle_event(5, 0, 0)}},
    };
    for (const EntityCase& row : cases) {
        SCOPED_TRACE(row.name);
        // Reads of 1 and 5 bytes split references, names and tags between two reads; the events
        // must be the same as when the drawing arrives whole.
        for (const std::size_t chunk : {std::size_t{65536}, std::size_t{1}, std::size_t{5}}) {
            const XmlReading reading = read_xml_text(row.drawing, {chunk});
            // A left-out entity is no error: the reading still has to end as DONE.
            EXPECT_EQ(reading.outcome.status, XmlStatus::DONE) << reading.outcome.message;
            EXPECT_EQ(reading.events, row.events);
        }
    }
}

// The drawing's text in UTF-16, the low byte first, with its byte order mark.
std::string utf16_little_end_first(std::string_view utf8_ascii) {
    // The byte order mark has to come first: the drawing's XML declaration names no encoding, so
    // the mark is what tells the parser that this is UTF-16.
    std::string bytes = "\xFF\xFE";
    // Right for ASCII only, where the high byte is zero: "<" becomes 3C 00. A UTF-8 character of
    // several bytes would be torn into separate wrong ones.
    for (const char c : utf8_ascii) {
        bytes += c;
        bytes += '\0';
    }
    return bytes;
}

TEST(UndeclaredEntities, ValuesAreReadInTheDrawingsEncoding) {
    // A search for "&n;" in the raw bytes would fail here, since a zero byte follows each
    // character. The references must be found in the decoded text, and the digits beside them must
    // still give cx = 1 and cy = 2.
    const XmlReading reading = read_xml_text(
        utf16_little_end_first(EXTERNAL + "<svg>\n<circle cx=\"1&n;\" cy=\"&m;2\"/>\n</svg>"));
    EXPECT_EQ(reading.outcome.status, XmlStatus::DONE) << reading.outcome.message;
    EXPECT_EQ(reading.events, (Events{in_value("4:1", "cx", "n"), in_value("4:1", "cy", "m"),
                                      circle_event(1, 2, 0)}));
}

}  // namespace
