#pragma once

#include "extraction/xml_reader/element_place.h"
#include "extraction/xml_reader/xml_circle_handler.h"

#include <string_view>

// Where the XML reader's circles leave it: every circle whose centre or
// radius came out beyond a double (a unit, a nested viewport, a transform or
// their product made it endless or not a number) is handed on as an unknown
// position, with a note that names where it is drawn; all others, and every
// other call, are handed on as they are. So no path of the reader gives the
// position file a value that it could not write.
class FiniteCircleFilter final : public XmlCircleHandler {
  public:
    // `place` tells where the element being read starts, for the note.
    FiniteCircleFilter(XmlCircleHandler& next, std::string_view drawing_name,
                       const ElementPlace& place);

    bool circle(double cx, double cy, double r) override;
    bool unknown_circle() override;
    void note(std::string_view line) override;

  private:
    XmlCircleHandler& next_;
    std::string_view drawing_name_;
    const ElementPlace& place_;
};
