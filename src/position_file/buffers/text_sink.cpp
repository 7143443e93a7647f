#include "position_file/buffers/text_sink.h"

void TextSink::write(std::string_view text) {
    if (text.empty()) {
        return;  // its data may be null, which memcpy must not be given
    }
    if (text.size() > buffer_.size() - pending_) {
        flush();
        if (text.size() > buffer_.size()) {
            deliver(text.data(), text.size());
            return;
        }
    }
    std::memcpy(buffer_.data() + pending_, text.data(), text.size());
    pending_ += text.size();
}

void TextSink::flush() {
    if (pending_ > 0) {
        deliver(buffer_.data(), pending_);
        pending_ = 0;
    }
}
