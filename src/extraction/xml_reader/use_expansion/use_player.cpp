/*
 * Plays a use by walking the log range of its target and handing each entry to the collector, with
 * a stack of cursors in place of recursion. push_target resolves the reference and puts a cursor
 * on the stack, or refuses with a note where one is due; a use met during playback goes through it
 * too, so its target plays before the outer range continues. playing_ holds the log offsets of the
 * uses under way, which is_cycle checks against each new target. Unless playback is stopped,
 * collector_.use_drawn() is called once for every use, whether it drew something or not.
 */
#include "extraction/xml_reader/use_expansion/use_player.h"

#include "extraction/xml_reader/attribute_text.h"
#include "extraction/xml_reader/use_expansion/logged_place.h"
#include "extraction/xml_reader/use_expansion/use_reference.h"

namespace {

// The view points into the cursor's own text, so it holds only while that cursor stays in place.
std::optional<std::string_view> size_text(const auto& size) {
    if (!size.given) {
        return std::nullopt;
    }
    return std::string_view(size.text);
}

}  // namespace

DrawStep UsePlayer::draw_use(const SvgElement& use, const ElementPlace& place,
                             std::optional<ElementLog::Offset> use_offset) {
    if (!push_target(use, place, use_offset)) {
        collector_.use_drawn();
        return DrawStep::GO_ON;
    }
    while (!cursors_.empty()) {
        Cursor& cursor = cursors_.back();
        // The range is played out: the use that opened it is finished, and the cursor below
        // resumes after that use's start entry.
        if (cursor.at == cursor.end) {
            pop_cursor();
            collector_.use_drawn();
            continue;
        }
        // Only the first entry of the range is the element the use names, so only it receives the
        // use's width and height.
        const bool is_target = cursor.at == cursor.begin;
        const ElementLog::Offset offset = cursor.at;
        const ElementLog::Entry entry = library_.log().read(offset, buffer_);
        // Advanced before anything else happens, since push_target below can grow cursors_ and
        // leave this reference dangling.
        cursor.at = entry.next;
        if (entry.kind == ElementLog::EntryKind::AWAITED) {
            continue;
        }
        if (entry.kind == ElementLog::EntryKind::END) {
            collector_.end_element();
            continue;
        }
        // played_ is not reset between calls, so all uses of the drawing share the bound: with a
        // limit of 3, the fourth element is refused. The position kept is that of the outermost
        // use, not of the nested entry.
        if (++played_ > limit_) {
            refusal_line_ = place.line();
            refusal_column_ = place.column();
            return stop(DrawStep::REFUSED);
        }
        const LoggedPlace entry_place(entry.line, entry.column);
        const UseSizes sizes{size_text(cursor.width), size_text(cursor.height)};
        const ElementOrigin origin{offset, true, is_target ? &sizes : nullptr};
        const CollectorStep step = collector_.start_element(entry.element, entry_place, origin);
        if (step == CollectorStep::STOP) {
            return stop(DrawStep::STOPPED);
        }
        if (step == CollectorStep::DRAW_USE && !push_target(entry.element, entry_place, offset)) {
            collector_.use_drawn();
        }
    }
    return DrawStep::GO_ON;
}

// Drops all playback under way, without use_drawn for the uses left open; played_ and the
// refusal's position stay.
DrawStep UsePlayer::stop(DrawStep step) {
    cursors_.clear();
    playing_.clear();
    return step;
}

std::string playback_refusal_text(std::uint64_t limit) {
    return "its uses would draw more than " + std::to_string(limit) +
           " elements: refused as a reference bomb";
}

// Starts playing the use's target; false, after a note if one is due, when
// the use draws nothing.
bool UsePlayer::push_target(const SvgElement& use, const ElementPlace& place,
                            std::optional<ElementLog::Offset> use_offset) {
    const std::optional<std::string_view> href = use.value(SvgAttribute::HREF);
    if (!href) {
        return false;  // a use without a reference draws nothing, as SVG has it
    }
    const std::optional<std::string_view> id = local_reference(*href);
    if (!id) {
        note(place, *href,
             " does not name an element of this drawing (dravik reads no other file); the use "
             "draws nothing");
        return false;
    }
    const ReferenceLibrary::Target target = library_.find(*id);
    if (target.found == ReferenceLibrary::Found::NOT_YET ||
        target.found == ReferenceLibrary::Found::AWAITED) {
        note(place, *href, " names no element of the drawing; the use draws nothing");
        return false;
    }
    // OPEN is a cycle as well: the target has not ended, so the element being read lies inside it.
    if (target.found == ReferenceLibrary::Found::OPEN ||
        is_cycle(target.begin, target.end, use_offset)) {
        note(place, *href,
             " leads back to an element that holds this use (a reference cycle); the use draws "
             "nothing");
        return false;
    }
    if (use_offset) {
        playing_.insert(*use_offset);
    }
    Cursor& cursor = cursors_.emplace_back();
    cursor = {target.begin, target.begin, target.end, use_offset, {}, {}};
    for (auto [name, size] : {std::pair{SvgAttribute::WIDTH, &cursor.width},
                              std::pair{SvgAttribute::HEIGHT, &cursor.height}}) {
        // Copied, because a nested use comes from an entry read through buffer_, which the next
        // read uses again.
        if (const std::optional<std::string_view> value = use.value(name)) {
            size->given = true;
            size->text.assign(value->data(), value->size());
        }
    }
    return true;
}

// A note on the use's reference, written only if the collector wants it,
// since a use that uses play back again and again gives its note once.
void UsePlayer::note(const ElementPlace& place, std::string_view href, std::string_view text) {
    if (collector_.notes_wanted()) {
        collector_.note(place, attribute_text("href", href) + std::string(text));
    }
}

void UsePlayer::pop_cursor() {
    if (const std::optional<ElementLog::Offset> use = cursors_.back().use) {
        // Erases through an iterator to take out one entry; erasing by value would remove every
        // equal offset from the multiset.
        playing_.erase(playing_.find(*use));
    }
    cursors_.pop_back();
}

// True when the target [begin, end) holds the use itself or a use whose
// playback is under way: playing it would play it again without end.
bool UsePlayer::is_cycle(ElementLog::Offset begin, ElementLog::Offset end,
                         std::optional<ElementLog::Offset> use_offset) const {
    if (use_offset && *use_offset >= begin && *use_offset < end) {
        return true;
    }
    // The set is sorted, so the first offset not below begin decides: for a target [100, 300), a
    // playing use at 180 is a cycle, while one at 300 lies outside.
    const auto first = playing_.lower_bound(begin);
    return first != playing_.end() && *first < end;
}
