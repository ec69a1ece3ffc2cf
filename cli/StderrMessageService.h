#pragma once
// Message boxes of the core routines, answered on standard error: one line with the title and
// the prompt separated by a tab, as they stand. A command-line tool does not ring the bell.
#include "platform/MessageService.h"

namespace pw::cli {

class StderrMessageService final : public MessageService {
public:
    // Put in front of every line, e.g. "Zeile 12" in batch mode; empty for none.
    void setContext(const QString& context) { context_ = context; }
    // How many boxes were "shown" since the last reset.
    int count() const { return count_; }
    void reset() { count_ = 0; }

    MsgResult show(const QString& prompt, const QString& title, MsgButtons buttons,
                   MsgIcon icon) override;
    void beep() override {}
    bool isShowing() const override { return false; }

private:
    QString context_;
    int count_ = 0;
};

} // namespace pw::cli
