#pragma once

#include <string_view>

// What the XML reader hands on, circle by circle, in document order.
class XmlCircleHandler {
  public:
    XmlCircleHandler() = default;
    XmlCircleHandler(const XmlCircleHandler&) = delete;
    XmlCircleHandler& operator=(const XmlCircleHandler&) = delete;
    virtual ~XmlCircleHandler() = default;

    // A circle with its centre in the root's user units, cy as drawn (not
    // negated), and its radius as shown. read_xml_drawing hands on only
    // finite values (see finite_circle_filter.h). Returns false to stop
    // reading (the position file failed); the reader then returns STOPPED.
    virtual bool circle(double cx, double cy, double r) = 0;
    // A circle whose position cannot be known (a value that is not a number).
    virtual bool unknown_circle() = 0;
    // A note for standard error: one line, without its line end, such as
    // "drawing.svg:12:5: cx="50%" is not a number dravik can place".
    virtual void note(std::string_view line) = 0;
};
