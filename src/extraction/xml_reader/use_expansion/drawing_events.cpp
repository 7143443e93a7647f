/*
 * Feeds a drawing's elements to the collector in document order, either at once or, after a use of
 * an element not read yet, later from the library's log. The state held_from_ decides which: while
 * it is set, starts and ends go to the library alone. Both ways meet in draw(), which hands a use
 * on to the player when the collector asks for it.
 */
#include "extraction/xml_reader/use_expansion/drawing_events.h"

#include "extraction/xml_reader/use_expansion/logged_place.h"
#include "extraction/xml_reader/use_expansion/use_reference.h"

// Members are built from ones declared before them, so their order in the class must stay as it
// is.
DrawingEvents::DrawingEvents(std::string_view drawing_name, XmlCircleHandler& handler,
                             const PlaybackLimits& limits, std::string_view language)
    : finite_(handler, drawing_name, drawn_place_),
      library_(limits),
      tally_(library_.log()),
      collector_(drawing_name, finite_, tally_, library_.log(), drawn_place_, language),
      player_(library_, collector_, limits.played) {}

DrawStep DrawingEvents::start_element(const char* name, const char* const* attributes,
                                      const ElementPlace& place) {
    const SvgElement element = read_svg_element(name, attributes);
    const std::optional<std::string_view> awaited =
        element.kind == ElementKind::USE ? not_read_yet(element) : std::nullopt;
    // The first waiting use fixes where the held part begins; later ones leave it. The size is
    // taken before the library records the use, so the use itself is held too: with waiting uses
    // at offsets 40 and 90, drawing resumes from 40.
    if (awaited && !held_from_) {
        held_from_ = library_.log().size();
    }
    const std::optional<ElementLog::Offset> offset =
        library_.element_started(element, place, held_from_.has_value());
    if (awaited) {
        library_.await(*awaited);
    }
    if (held_from_) {
        return DrawStep::GO_ON;
    }
    return draw(element, place, offset);
}

DrawStep DrawingEvents::end_element() {
    library_.element_ended(held_from_.has_value());
    if (!held_from_) {
        collector_.end_element();
        return DrawStep::GO_ON;
    }
    // Asked after the library has seen this end, since it may be the one that the last wait was
    // for.
    return library_.awaited() == 0 ? draw_held() : DrawStep::GO_ON;
}

DrawStep DrawingEvents::finish() {
    // Ids still awaited here can no longer arrive, so the held part is drawn without them.
    return held_from_ ? draw_held() : DrawStep::GO_ON;
}

// The id a use refers to when no element has started with it and no use
// awaits it yet. A use that names its own id refers to an element open
// (itself): no wait.
std::optional<std::string_view> DrawingEvents::not_read_yet(const SvgElement& use) {
    const std::optional<std::string_view> href = use.value(SvgAttribute::HREF);
    const std::optional<std::string_view> id = href ? local_reference(*href) : std::nullopt;
    if (!id || id == use.value(SvgAttribute::ID) ||
        library_.find(*id).found != ReferenceLibrary::Found::NOT_YET) {
        return std::nullopt;
    }
    return id;
}

DrawStep DrawingEvents::draw(const SvgElement& element, const ElementPlace& place,
                             std::optional<ElementLog::Offset> offset) {
    const CollectorStep step =
        collector_.start_element(element, place, ElementOrigin{offset, false, nullptr});
    if (step == CollectorStep::STOP) {
        return DrawStep::STOPPED;
    }
    if (step == CollectorStep::DRAW_USE) {
        return player_.draw_use(element, place, offset);
    }
    return DrawStep::GO_ON;
}

// Draws the held part of the log in order, and reads on without holding.
DrawStep DrawingEvents::draw_held() {
    ElementLog& log = library_.log();
    const ElementLog::Offset end = log.size();
    ElementLog::Offset at = *held_from_;
    held_from_.reset();
    while (at < end) {
        const ElementLog::Offset offset = at;
        // The entry's element views buffer_, which the next read overwrites, so it must be drawn
        // before the loop goes on.
        const ElementLog::Entry entry = log.read(offset, buffer_);
        at = entry.next;
        if (entry.kind == ElementLog::EntryKind::END) {
            // The remaining kind, the mark of an awaited id, is stepped over.
            collector_.end_element();
        } else if (entry.kind == ElementLog::EntryKind::START) {
            const LoggedPlace place(entry.line, entry.column);
            const DrawStep step = draw(entry.element, place, offset);
            if (step != DrawStep::GO_ON) {
                return step;
            }
        }
    }
    return DrawStep::GO_ON;
}
