#include "LineReader.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <poll.h>
#include <unistd.h>

namespace pw::cli {

namespace {

constexpr size_t blockBytes = 64 * 1024;

} // namespace

LineReader::LineReader(int fd, std::function<void()> beforeBlocking, std::string_view separators)
    : fd_(fd), beforeBlocking_(std::move(beforeBlocking)), separators_(separators)
{
    buf_.resize(blockBytes);
}

size_t LineReader::findSeparator(size_t from) const
{
    if (separators_.size() == 1) {
        const void* hit = std::memchr(buf_.data() + from, separators_[0], end_ - from);
        return hit ? static_cast<size_t>(static_cast<const char*>(hit) - buf_.data()) : end_;
    }
    for (size_t i = from; i < end_; ++i)
        if (isSeparator(buf_[i]))
            return i;
    return end_;
}

void LineReader::compact()
{
    if (begin_ > 0) {
        std::memmove(buf_.data(), buf_.data() + begin_, end_ - begin_);
        end_ -= begin_;
        begin_ = 0;
    }
    if (buf_.size() - end_ < blockBytes)
        buf_.resize(end_ + blockBytes);
}

bool LineReader::fill()
{
    if (eof_ || error_ != 0)
        return false;
    compact();
    if (beforeBlocking_) {
        pollfd p{fd_, POLLIN, 0};
        if (::poll(&p, 1, 0) != 1)
            beforeBlocking_();
    }
    for (;;) {
        const ssize_t n = ::read(fd_, buf_.data() + end_, buf_.size() - end_);
        if (n > 0) {
            end_ += static_cast<size_t>(n);
            return true;
        }
        if (n == 0) {
            eof_ = true;
            return false;
        }
        if (errno != EINTR) {
            error_ = errno;
            return false;
        }
    }
}

bool LineReader::next(Line& line)
{
    // The rest of an overlong line, up to its separator, is dropped unread.
    while (skipping_) {
        const size_t sep = findSeparator(begin_);
        if (sep < end_) {
            begin_ = sep + 1;
            skipping_ = false;
        } else {
            begin_ = end_ = 0;
            if (!fill())
                return false;
        }
    }

    size_t scanned = 0;  // bytes after begin_ known to hold no separator
    for (;;) {
        const size_t sep = findSeparator(begin_ + scanned);
        if (sep < end_ || ((eof_ || error_ != 0) && end_ > begin_)) {
            line.text = std::string_view(buf_.data() + begin_, sep - begin_);
            line.overlong = false;
            line.number = ++number_;
            begin_ = sep < end_ ? sep + 1 : end_;
            return true;
        }
        if (end_ - begin_ > maxLineBytes)
            break;
        scanned = end_ - begin_;
        if (!fill() && end_ == begin_)
            return false;
    }

    // An overlong line: its head now, the rest dropped on the next call.
    head_.assign(buf_.data() + begin_, overlongHeadBytes);
    begin_ = end_ = 0;
    skipping_ = true;
    line.text = head_;
    line.overlong = true;
    line.number = ++number_;
    return true;
}

} // namespace pw::cli
