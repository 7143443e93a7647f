#include "extraction/xml_reader/xml_drawing.h"

#include "extraction/xml_reader/memory_refusal.h"
#include "extraction/xml_reader/undeclared_entities.h"
#include "extraction/xml_reader/use_expansion/drawing_events.h"
#include "extraction/xml_reader/xml_memory_budget.h"

#include <expat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <new>
#include <optional>
#include <string>

namespace {

// The drawing is handed to expat in blocks of this size (or more, for a long
// token), read straight into expat's own buffer, so that memory stays one
// block plus the token being read, whatever the drawing's size.
constexpr int XML_BLOCK_SIZE = 64 * 1024;

class ParserPlace final : public ElementPlace {
  public:
    explicit ParserPlace(XML_Parser parser) : parser_(parser) {}

    [[nodiscard]] std::uint64_t line() const override {
        return XML_GetCurrentLineNumber(parser_);
    }
    [[nodiscard]] std::uint64_t column() const override {
        return XML_GetCurrentColumnNumber(parser_) + 1;
    }

  private:
    XML_Parser parser_;
};

// What the callbacks share. The events draw the circles, uses and all, and
// hand them to the handler through the check that keeps endless values out.
struct ParseState {
    ParseState(XML_Parser parser_in, std::string_view drawing_name, XmlCircleHandler& handler,
               const PlaybackLimits& limits, std::string_view language)
        : parser(parser_in),
          place(parser_in),
          events(drawing_name, handler, limits, language),
          entities(drawing_name, handler) {}

    XML_Parser parser;
    ParserPlace place;
    DrawingEvents events;
    UndeclaredEntities entities;
    OpenElements open_elements;
    DrawStep step = DrawStep::GO_ON;    // what stopped the parser, if anything did
    bool out_of_memory = false;         // a callback's memory was refused
    std::optional<SpillFailure> spill;  // the uses' temporary file failed
    std::string refusal;                // why the reader refused the drawing, if it did
};

ParseState& state_of(void* user_data) {
    return *static_cast<ParseState*>(user_data);
}

// The start tag being reported, as the drawing holds it; empty when expat
// keeps no context or the tag comes from an entity's text.
std::string_view raw_start_tag(XML_Parser parser) {
    int offset = 0;
    int size = 0;
    const char* const context = XML_GetInputContext(parser, &offset, &size);
    const int length = XML_GetCurrentByteCount(parser);
    if (context == nullptr || length <= 0 || offset < 0 || offset + length > size) {
        return {};
    }
    return {context + offset, static_cast<std::size_t>(length)};
}

// Stops the parser when drawing stopped or was refused.
void take_step(ParseState& state, DrawStep step) {
    if (step != DrawStep::GO_ON) {
        state.step = step;
        XML_StopParser(state.parser, XML_FALSE);
    }
}

// A callback whose memory the budget refused stops the parser.
void stop_out_of_memory(ParseState& state) {
    state.out_of_memory = true;
    XML_StopParser(state.parser, XML_FALSE);
}

// So does one whose uses' temporary file failed.
void stop_spill_failed(ParseState& state, const SpillFailure& failure) {
    state.spill = failure;
    XML_StopParser(state.parser, XML_FALSE);
}

XmlOutcome spill_failed(const SpillFailure& failure) {
    XmlOutcome outcome;
    outcome.status = XmlStatus::SPILL_FAILED;
    outcome.message =
        "what the drawing's uses need beyond memory could not go to a temporary file in " +
        failure.directory + ": " + std::strerror(failure.error);
    return outcome;
}

void XMLCALL on_start(void* user_data, const XML_Char* name, const XML_Char** attributes) {
    ParseState& state = state_of(user_data);
    state.open_elements.start(std::strlen(name));
    try {
        if (state.entities.watches_start_tags()) {
            const std::string_view raw = raw_start_tag(state.parser);
            if (raw.find('&') != std::string_view::npos) {
                state.entities.check_start_tag(raw, state.place);
            }
        }
        take_step(state, state.events.start_element(name, attributes, state.place));
    } catch (const std::bad_alloc&) {
        stop_out_of_memory(state);
    } catch (const SpillFailure& failure) {
        stop_spill_failed(state, failure);
    }
}

void XMLCALL on_end(void* user_data, const XML_Char* name) {
    ParseState& state = state_of(user_data);
    state.open_elements.end(std::strlen(name));
    try {
        take_step(state, state.events.end_element());
    } catch (const std::bad_alloc&) {
        stop_out_of_memory(state);
    } catch (const SpillFailure& failure) {
        stop_spill_failed(state, failure);
    }
}

void XMLCALL on_entity_declaration(void* user_data, const XML_Char* name, int is_parameter_entity,
                                   const XML_Char* /*value*/, int /*value_length*/,
                                   const XML_Char* /*base*/, const XML_Char* /*system_id*/,
                                   const XML_Char* /*public_id*/,
                                   const XML_Char* /*notation_name*/) {
    ParseState& state = state_of(user_data);
    if (is_parameter_entity == 0) {
        try {
            state.entities.declared(name);
        } catch (const std::bad_alloc&) {
            stop_out_of_memory(state);
        }
    }
}

void XMLCALL on_skipped_entity(void* user_data, const XML_Char* name, int is_parameter_entity) {
    ParseState& state = state_of(user_data);
    if (is_parameter_entity == 0) {
        state.entities.skipped_in_text(name, state.place);
    }
}

// expat found part of the DTD outside the drawing; reading goes on.
int XMLCALL on_not_standalone(void* user_data) {
    state_of(user_data).entities.dtd_partly_outside();
    return XML_STATUS_OK;
}

void XMLCALL on_xml_declaration(void* user_data, const XML_Char* /*version*/,
                                const XML_Char* encoding, int /*standalone*/) {
    if (encoding != nullptr) {
        state_of(user_data).entities.encoding(encoding);
    }
}

// A reference to an external entity: refused, never loaded.
int XMLCALL on_external_entity(XML_Parser parser, const XML_Char* /*context*/,
                               const XML_Char* /*base*/, const XML_Char* system_id,
                               const XML_Char* /*public_id*/) {
    ParseState& state = state_of(XML_GetUserData(parser));
    state.refusal = "the drawing refers to the external entity \"";
    state.refusal += system_id;
    state.refusal += "\", which dravik does not load";
    return XML_STATUS_ERROR;
}

void configure(XML_Parser parser, ParseState& state) {
    XML_SetUserData(parser, &state);
    XML_SetElementHandler(parser, on_start, on_end);
    XML_SetExternalEntityRefHandler(parser, on_external_entity);
    XML_SetEntityDeclHandler(parser, on_entity_declaration);
    XML_SetSkippedEntityHandler(parser, on_skipped_entity);
    XML_SetNotStandaloneHandler(parser, on_not_standalone);
    XML_SetXmlDeclHandler(parser, on_xml_declaration);
    XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
}

// The refusal of a drawing that needs more memory than the budget allows,
// with what took it; or than malloc gives, when the budget was not spent.
XmlOutcome too_large(const XmlMemoryBudget& budget, const OpenElements& open_elements) {
    XmlOutcome outcome;
    outcome.status = XmlStatus::TOO_LARGE;
    if (budget.exceeded()) {
        const MemoryHog hog = memory_hog(budget.refusal(), open_elements);
        outcome.message = memory_refusal_message(hog, budget.limit(), open_elements);
    } else {
        outcome.message = "the drawing needs more memory to parse than the system gives";
    }
    return outcome;
}

// What drawing's stop or refusal means.
XmlOutcome drawing_stopped(const ParseState& state) {
    XmlOutcome outcome;
    outcome.status = XmlStatus::STOPPED;
    if (state.step == DrawStep::REFUSED) {
        outcome.status = XmlStatus::TOO_MANY_USED;
        outcome.message = state.events.refusal_text();
        outcome.line = state.events.refusal_line();
        outcome.column = state.events.refusal_column();
    }
    return outcome;
}

// What a failed parse means.
XmlOutcome failure(XML_Parser parser, const ParseState& state, const XmlMemoryBudget& budget) {
    if (state.step != DrawStep::GO_ON) {
        return drawing_stopped(state);
    }
    if (state.spill) {
        return spill_failed(*state.spill);
    }
    const XML_Error error = XML_GetErrorCode(parser);
    if (budget.exceeded() || state.out_of_memory || error == XML_ERROR_NO_MEMORY) {
        return too_large(budget, state.open_elements);
    }
    XmlOutcome outcome;
    outcome.status = XmlStatus::MALFORMED;
    outcome.message = state.refusal.empty() ? XML_ErrorString(error) : state.refusal;
    outcome.line = XML_GetCurrentLineNumber(parser);
    outcome.column = XML_GetCurrentColumnNumber(parser) + 1;
    return outcome;
}

// How much to read next: a block, or half as much as the parser holds
// unparsed when that is more. expat reads a token that is cut by the end of
// the text again from its start with every new block, so a very long token
// read in blocks of a fixed size would cost time that grows with its square;
// growing the read with the token keeps it in proportion to the token's
// length. expat's buffer must hold the whole token and what is read after
// it, and grows by doubling, its old copy held until the new one is filled:
// reading half the token, not all of it, lets the buffer double a step
// later, and so a token of 8 MiB needs a buffer of 16 MiB, not of 32.
int next_read_size(XML_Parser parser, std::uint64_t fed) {
    const XML_Index parsed = XML_GetCurrentByteIndex(parser);
    const std::uint64_t pending = parsed < 0 ? 0 : fed - static_cast<std::uint64_t>(parsed);
    constexpr std::uint64_t LARGEST_READ = std::uint64_t{1} << 30;
    return static_cast<int>(std::clamp<std::uint64_t>(pending / 2, XML_BLOCK_SIZE, LARGEST_READ));
}

// Fills the buffer from the source up to its capacity or the drawing's end,
// so that the blocks expat sees, and with them everything it reports, never
// depend on how much each read of the source returns (expat tells the
// encoding from the first bytes, and a first block of one byte misleads
// it). Returns the size read, or -1 with errno set; `ended` tells whether
// the drawing's end was reached.
std::ptrdiff_t fill_block(ByteSource& source, char* buffer, std::size_t capacity, bool& ended) {
    std::size_t filled = 0;
    while (filled < capacity) {
        const std::ptrdiff_t size = source.read_some(buffer + filled, capacity - filled);
        if (size < 0) {
            return -1;
        }
        if (size == 0) {
            ended = true;
            break;
        }
        filled += static_cast<std::size_t>(size);
    }
    return static_cast<std::ptrdiff_t>(filled);
}

// Feeds the drawing to the parser block by block up to its end.
XmlOutcome parse_blocks(ByteSource& source, XML_Parser parser, ParseState& state,
                        const XmlMemoryBudget& budget) {
    std::uint64_t fed = 0;
    bool ended = false;
    while (!ended) {
        const int capacity = next_read_size(parser, fed);
        void* const buffer = XML_GetBuffer(parser, capacity);
        if (buffer == nullptr) {
            return too_large(budget, state.open_elements);
        }
        const std::ptrdiff_t size = fill_block(source, static_cast<char*>(buffer),
                                               static_cast<std::size_t>(capacity), ended);
        if (size < 0) {
            return XmlOutcome{XmlStatus::READ_FAILED, errno, {}, 0, 0};
        }
        fed += static_cast<std::uint64_t>(size);
        if (XML_ParseBuffer(parser, static_cast<int>(size), ended ? XML_TRUE : XML_FALSE) !=
            XML_STATUS_OK) {
            return failure(parser, state, budget);
        }
    }
    try {
        state.step = state.events.finish();
    } catch (const std::bad_alloc&) {
        return too_large(budget, state.open_elements);
    } catch (const SpillFailure& failure) {
        return spill_failed(failure);
    }
    return state.step == DrawStep::GO_ON ? XmlOutcome{} : drawing_stopped(state);
}

// Frees the parser when the read ends, while its budget is still in force.
class ParserOwner {
  public:
    explicit ParserOwner(XML_Parser parser) : parser_(parser) {}
    ParserOwner(const ParserOwner&) = delete;
    ParserOwner& operator=(const ParserOwner&) = delete;
    ~ParserOwner() {
        XML_ParserFree(parser_);
    }

  private:
    XML_Parser parser_;
};

}  // namespace

XmlOutcome read_xml_drawing(ByteSource& source, std::string_view drawing_name,
                            XmlCircleHandler& handler, std::size_t memory_limit,
                            const PlaybackLimits& limits, std::string_view language) {
    XmlMemoryBudget budget(memory_limit);
    const XML_Char separator[] = {XML_NAMESPACE_SEPARATOR, '\0'};
    XML_Parser parser = XML_ParserCreate_MM(nullptr, XmlMemoryBudget::suite(), separator);
    if (parser == nullptr) {
        return too_large(budget, OpenElements{});
    }
    const ParserOwner owner(parser);
    try {
        ParseState state(parser, drawing_name, handler, limits, language);
        configure(parser, state);
        XmlOutcome outcome = parse_blocks(source, parser, state, budget);
        outcome.left_out = state.events.left_out();
        return outcome;
    } catch (const std::bad_alloc&) {
        return too_large(budget, OpenElements{});  // the reader's first frame did not fit
    }
}
