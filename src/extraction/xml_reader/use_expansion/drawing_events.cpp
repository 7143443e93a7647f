#include "extraction/xml_reader/use_expansion/drawing_events.h"

#include "extraction/xml_reader/use_expansion/logged_place.h"
#include "extraction/xml_reader/use_expansion/use_reference.h"

DrawingEvents::DrawingEvents(std::string_view drawing_name, XmlCircleHandler& handler)
    : finite_(handler, drawing_name, drawn_place_),
      tally_(library_.log()),
      collector_(drawing_name, finite_, tally_, library_.log(), drawn_place_),
      player_(library_, collector_) {}

DrawStep DrawingEvents::start_element(const char* name, const char* const* attributes,
                                      const ElementPlace& place) {
    ++elements_read_;
    const SvgElement element = read_svg_element(name, attributes);
    const std::optional<ElementLog::Offset> library_offset =
        library_.element_started(element, place);
    if (element.kind == ElementKind::USE) {
        wait_for_target(element);
    }
    if (holding_) {
        if (library_offset) {
            held_.append_reference(*library_offset);
        } else {
            held_.append_start(element, place.line(), place.column());
        }
        return DrawStep::GO_ON;
    }
    return draw(element, place, library_offset);
}

DrawStep DrawingEvents::end_element() {
    const std::optional<std::string_view> completed = library_.element_ended();
    if (!holding_) {
        collector_.end_element();
        return DrawStep::GO_ON;
    }
    held_.append_end();
    if (completed) {
        awaited_.erase(std::string(*completed));
    }
    return awaited_.empty() ? draw_held() : DrawStep::GO_ON;
}

DrawStep DrawingEvents::finish() {
    awaited_.clear();
    return holding_ ? draw_held() : DrawStep::GO_ON;
}

// A use that refers to an element not read yet: what follows is held
// until that element has been read to its end.
void DrawingEvents::wait_for_target(const SvgElement& element) {
    const std::optional<std::string_view> href = element.value(SvgAttribute::HREF);
    const std::optional<std::string_view> id = href ? local_reference(*href) : std::nullopt;
    if (!id || library_.find(*id).found != ReferenceLibrary::Found::NOT_YET) {
        return;
    }
    awaited_.emplace(*id);
    holding_ = true;
}

DrawStep DrawingEvents::draw(const SvgElement& element, const ElementPlace& place,
                             std::optional<ElementLog::Offset> library_offset) {
    const CollectorStep step =
        collector_.start_element(element, place, ElementOrigin{library_offset, false, nullptr});
    if (step == CollectorStep::STOP) {
        return DrawStep::STOPPED;
    }
    if (step == CollectorStep::DRAW_USE) {
        return player_.draw_use(element, place, library_offset, elements_read_);
    }
    return DrawStep::GO_ON;
}

// Draws the held events in order, and reads on without holding.
DrawStep DrawingEvents::draw_held() {
    holding_ = false;
    for (ElementLog::Offset at = 0; at < held_.size();) {
        const ElementLog::Entry entry = held_.read(at);
        at = entry.next;
        if (entry.is_end) {
            collector_.end_element();
            continue;
        }
        const ElementLog::Entry start =
            entry.is_reference ? library_.log().read(*entry.library_offset) : entry;
        const LoggedPlace place(start.line, start.column);
        const DrawStep step = draw(start.element, place, entry.library_offset);
        if (step != DrawStep::GO_ON) {
            return step;
        }
    }
    held_.clear();
    return DrawStep::GO_ON;
}
