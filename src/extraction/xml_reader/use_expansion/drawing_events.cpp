#include "extraction/xml_reader/use_expansion/drawing_events.h"

#include "extraction/xml_reader/use_expansion/logged_place.h"
#include "extraction/xml_reader/use_expansion/use_reference.h"

namespace {

// What the set of awaited ids takes for an id of this length: its node,
// its bucket and, for a long id, the string's own block.
std::size_t awaited_cost(std::size_t id_length) {
    constexpr std::size_t SHORT_STRING = 15;
    constexpr std::size_t NODE = sizeof(void*) + sizeof(std::string) + sizeof(std::size_t);
    constexpr std::size_t BUCKETS = 2 * sizeof(void*);
    const std::size_t text = id_length > SHORT_STRING ? XmlMemoryBudget::cost_of(id_length + 1) : 0;
    return XmlMemoryBudget::cost_of(NODE) + BUCKETS + text;
}

}  // namespace

DrawingEvents::DrawingEvents(std::string_view drawing_name, XmlCircleHandler& handler,
                             const PlaybackShares& shares)
    : finite_(handler, drawing_name, drawn_place_),
      library_(shares.records),
      tally_(library_.log()),
      collector_(drawing_name, finite_, tally_, library_.log(), drawn_place_),
      player_(library_, collector_, tally_, shares.held),
      held_share_(shares.held),
      held_({MemoryHolder::HELD_EVENTS, shares.held}) {}

DrawingEvents::~DrawingEvents() {
    XmlMemoryBudget::current().give_back(awaited_counted_, MemoryHolder::HELD_EVENTS);
}

DrawStep DrawingEvents::start_element(const char* name, const char* const* attributes,
                                      const ElementPlace& place) {
    library_.wait_again();
    ++elements_read_;
    const SvgElement element = read_svg_element(name, attributes);
    const std::optional<ElementLog::Offset> library_offset =
        library_.element_started(element, place);
    const bool waits = element.kind != ElementKind::USE || wait_for_target(element);
    if (!waits) {
        library_.give_up_waiting();
    }
    if (holding_) {
        if (waits && !library_.full() && hold_start(element, place, library_offset)) {
            return DrawStep::GO_ON;
        }
        const DrawStep step = stop_holding();
        if (step != DrawStep::GO_ON) {
            return step;
        }
    }
    return draw(element, place, library_offset);
}

DrawStep DrawingEvents::end_element() {
    library_.wait_again();
    const std::optional<std::string_view> completed = library_.element_ended();
    if (!holding_) {
        collector_.end_element();
        return DrawStep::GO_ON;
    }
    if (library_.full() || !held_.make_room(ElementLog::END_SIZE)) {
        const DrawStep step = stop_holding();
        if (step != DrawStep::GO_ON) {
            return step;
        }
        collector_.end_element();
        return DrawStep::GO_ON;
    }
    held_.append_end();
    if (completed) {
        if (awaited_.erase(std::string(*completed)) != 0) {
            const std::size_t cost = awaited_cost(completed->size());
            XmlMemoryBudget::current().give_back(cost, MemoryHolder::HELD_EVENTS);
            awaited_counted_ -= cost;
        }
    }
    return awaited_.empty() ? draw_held() : DrawStep::GO_ON;
}

DrawStep DrawingEvents::finish() {
    return holding_ ? draw_held() : DrawStep::GO_ON;
}

// A use that refers to an element not read yet: what follows is held
// until that element has been read to its end. False when the held
// events' share has no room to wait for one more id.
bool DrawingEvents::wait_for_target(const SvgElement& element) {
    const std::optional<std::string_view> href = element.value(SvgAttribute::HREF);
    const std::optional<std::string_view> id = href ? local_reference(*href) : std::nullopt;
    if (!id || library_.find(*id).found != ReferenceLibrary::Found::NOT_YET) {
        return true;
    }
    if (awaited_.find(std::string(*id)) == awaited_.end()) {
        const std::size_t cost = awaited_cost(id->size());
        if (!XmlMemoryBudget::current().take_within_share(cost, MemoryHolder::HELD_EVENTS,
                                                          held_share_)) {
            return false;
        }
        awaited_counted_ += cost;
        awaited_.emplace(*id);
    }
    holding_ = true;
    return true;
}

// Appends the start to the held events; false when their share has no
// room for it.
bool DrawingEvents::hold_start(const SvgElement& element, const ElementPlace& place,
                               std::optional<ElementLog::Offset> library_offset) {
    if (library_offset) {
        if (!held_.make_room(ElementLog::REFERENCE_SIZE)) {
            return false;
        }
        held_.append_reference(*library_offset);
        return true;
    }
    if (!held_.make_room_for_start(element)) {
        return false;
    }
    held_.append_start(element, place.line(), place.column());
    return true;
}

// The held events outgrew their share, or the records theirs: the wait is
// given up, and what was held is drawn now, in order; a use still waiting
// draws nothing, with a note.
DrawStep DrawingEvents::stop_holding() {
    library_.give_up_waiting();
    return draw_held();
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

// Draws the held events in order, gives their memory back, and reads on
// without holding.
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
    held_.release();
    awaited_.clear();
    XmlMemoryBudget::current().give_back(awaited_counted_, MemoryHolder::HELD_EVENTS);
    awaited_counted_ = 0;
    return DrawStep::GO_ON;
}
